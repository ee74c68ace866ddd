/*
 * Builds an ISO 9660 image from a list of files with libisofs and writes it to a disc with
 * libburn, both loaded on first use. WriteDisc checks and starts the libraries, grabs the drive
 * and passes it to WriteTo, which waits for the disc and requires a blank one; Burn then writes
 * while the image is still being produced. The caller's thread waits through it all, and the
 * progress function is called at each poll. Messages that libisofs queued on the way decide at the
 * end whether a well written disc counts as written.
 */
#include "kvl/services/disc_image.h"

#include "kvl/platform/late_library.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringList>
#include <QThread>

#include <cstdint>
#include <memory>

#include <libburn/libburn.h>
#include <libisofs/libisofs.h>

using namespace burn;

namespace {

// The two libraries of the disc writer are opened when a disc is first written, not with the program: with the three
// that they bring they took a part of every start's memory, and few evenings write a disc.
struct IsoLibrary : LateLibrary {
    LATE_FUNCTION(image_get_root, iso_image_get_root);
    LATE_FUNCTION(image_dir_get_node, iso_image_dir_get_node);
    LATE_FUNCTION(image_add_new_dir, iso_image_add_new_dir);
    LATE_FUNCTION(node_get_type, iso_node_get_type);
    LATE_FUNCTION(tree_add_new_node, iso_tree_add_new_node);
    LATE_FUNCTION(write_opts_free, iso_write_opts_free);
    LATE_FUNCTION(image_unref, iso_image_unref);
    LATE_FUNCTION(image_new, iso_image_new);
    LATE_FUNCTION(write_opts_new, iso_write_opts_new);
    LATE_FUNCTION(tree_set_follow_symlinks, iso_tree_set_follow_symlinks);
    LATE_FUNCTION(write_opts_set_iso_level, iso_write_opts_set_iso_level);
    LATE_FUNCTION(write_opts_set_joliet, iso_write_opts_set_joliet);
    LATE_FUNCTION(image_create_burn_source, iso_image_create_burn_source);
    LATE_FUNCTION(obtain_msgs, iso_obtain_msgs);
    LATE_FUNCTION(init_with_flag, iso_init_with_flag);
    LATE_FUNCTION(finish, iso_finish);
    LATE_FUNCTION(set_msgs_severities, iso_set_msgs_severities);

    IsoLibrary() : LateLibrary(ISOFS_SONAME) {}
};

struct BurnLibrary : LateLibrary {
    LATE_FUNCTION(disc_free, burn_disc_free);
    LATE_FUNCTION(disc_create, burn_disc_create);
    LATE_FUNCTION(session_free, burn_session_free);
    LATE_FUNCTION(session_create, burn_session_create);
    LATE_FUNCTION(track_free, burn_track_free);
    LATE_FUNCTION(track_create, burn_track_create);
    LATE_FUNCTION(write_opts_free, burn_write_opts_free);
    LATE_FUNCTION(write_opts_new, burn_write_opts_new);
    LATE_FUNCTION(track_define_data, burn_track_define_data);
    LATE_FUNCTION(track_set_source, burn_track_set_source);
    LATE_FUNCTION(session_add_track, burn_session_add_track);
    LATE_FUNCTION(disc_add_session, burn_disc_add_session);
    LATE_FUNCTION(write_opts_set_underrun_proof, burn_write_opts_set_underrun_proof);
    LATE_FUNCTION(disc_available_space, burn_disc_available_space);
    LATE_FUNCTION(write_opts_auto_write_type, burn_write_opts_auto_write_type);
    LATE_FUNCTION(disc_write, burn_disc_write);
    LATE_FUNCTION(drive_get_status, burn_drive_get_status);
    LATE_FUNCTION(drive_wrote_well, burn_drive_wrote_well);
    LATE_FUNCTION(disc_get_status, burn_disc_get_status);
    LATE_FUNCTION(source_free, burn_source_free);
    LATE_FUNCTION(initialize, burn_initialize);
    LATE_FUNCTION(msgs_set_severities, burn_msgs_set_severities);
    LATE_FUNCTION(drive_scan_and_grab, burn_drive_scan_and_grab);
    LATE_FUNCTION(drive_release, burn_drive_release);
    LATE_FUNCTION(drive_info_free, burn_drive_info_free);

    BurnLibrary() : LateLibrary(BURN_SONAME) {}
};

// The library is opened on the first call, and the same object serves every later one.
const IsoLibrary& Iso()
{
    static const IsoLibrary library;
    return library;
}

const BurnLibrary& Burner()
{
    static const BurnLibrary library;
    return library;
}

constexpr int PollMs = 50;
constexpr int BasicProfile = 0;

// The two libraries take their texts as char*.
char Never[] = "NEVER";
char Sorry[] = "SORRY";
char Nothing[] = "";

// Pairs a library object with the function that frees it. A null pointer is not passed to that
// function, so a failed creation can be held too.
template <class Object>
auto Owned(Object* pointer, void (*release)(Object*))
{
    return std::unique_ptr<Object, void (*)(Object*)>(pointer, release);
}

// Walks discPath from the root: for a/b/c.txt it finds or adds a, then b inside it, and puts the
// file there under the name c.txt.
bool AddToImage(IsoImage* image, const QString& discPath, const QString& source)
{
    QStringList folders = discPath.split('/');
    const QByteArray name = QFile::encodeName(folders.takeLast());
    IsoDir* parent = Iso().image_get_root(image);
    for (const QString& folder : folders) {
        IsoNode* existing = nullptr;
        // A result of 1 means that the name exists. Otherwise the folder is added, and parent then
        // points at the new one.
        if (Iso().image_dir_get_node(image, parent, QFile::encodeName(folder), &existing, 0) != 1) {
            if (Iso().image_add_new_dir(image, parent, QFile::encodeName(folder), &parent) < 0)
                return false;
        } else if (Iso().node_get_type(existing) == LIBISO_DIR) {
            parent = reinterpret_cast<IsoDir*>(existing);
        } else {
            // A file already has the name that this path needs for a folder.
            return false;
        }
    }
    return Iso().tree_add_new_node(image, parent, name, QFile::encodeName(source), nullptr) >= 0;
}

// The image is made while it is written. Null when it cannot be.
burn::burn_source* ImageSource(const QString& label, const DiscLayout& layout)
{
    IsoImage* image = nullptr;
    IsoWriteOpts* options = nullptr;
    // Frees both on every way out, also after success, because the finished source keeps what it
    // needs of them.
    const auto release = qScopeGuard([&] {
        if (options)
            Iso().write_opts_free(options);
        if (image)
            Iso().image_unref(image);
    });
    if (Iso().image_new(label.toLatin1(), &image) < 0 || Iso().write_opts_new(&options, BasicProfile) < 0)
        return nullptr;
    Iso().tree_set_follow_symlinks(image, 1);
    for (const auto& [discPath, source] : layout)
        if (!AddToImage(image, discPath, source))
            return nullptr;
    // Level 2 allows names of up to 31 characters; the Joliet tree beside it holds longer ones and
    // Unicode.
    Iso().write_opts_set_iso_level(options, 2);
    Iso().write_opts_set_joliet(options, 1);
    // It is one type in C, but libisofs declares it outside libburn's namespace.
    ::burn_source* source = nullptr;
    return Iso().image_create_burn_source(image, options, &source) < 0 ? nullptr
                                                                       : reinterpret_cast<burn::burn_source*>(source);
}

// A file that cannot be read is filled up with zeros, and only a message tells of it.
bool ImageHadTrouble()
{
    // Takes one waiting message of severity SORRY or worse, and 1 says that there was one.
    // WriteDisc must have set the queue to keep these, or a file that could not be read would pass
    // unnoticed.
    int code = 0;
    int image = 0;
    char text[ISO_MSGS_MESSAGE_LEN];
    char severity[80];
    return Iso().obtain_msgs(Sorry, &code, &image, text, severity) == 1;
}

DiscResult Burn(burn_drive* drive, burn::burn_source* source, const std::function<void(int)>& progress)
{
    // These are released in reverse order, options and track first and the disc last, while source
    // belongs to WriteTo and outlives them.
    const auto disc = Owned(Burner().disc_create(), Burner().disc_free);
    const auto session = Owned(Burner().session_create(), Burner().session_free);
    const auto track = Owned(Burner().track_create(), Burner().track_free);
    const auto options = Owned(Burner().write_opts_new(drive), Burner().write_opts_free);
    if (!disc || !session || !track || !options)
        return DiscResult::Failed;
    constexpr int readAheadPadding = 300 * 1024; // without it, drives cannot read the end of a CD
    Burner().track_define_data(track.get(), 0, readAheadPadding, 1, BURN_MODE1);
    if (Burner().track_set_source(track.get(), source) != BURN_SOURCE_OK ||
        !Burner().session_add_track(session.get(), track.get(), BURN_POS_END) ||
        !Burner().disc_add_session(disc.get(), session.get(), BURN_POS_END))
        return DiscResult::Failed;
    Burner().write_opts_set_underrun_proof(options.get(), 1);
    // The padding takes up space as well, so it counts against what is free.
    if (source->get_size(source) + readAheadPadding > Burner().disc_available_space(drive, options.get()))
        return DiscResult::TooLarge;
    char reasons[BURN_REASONS_LEN];
    // Picks a way of writing that suits the drive and this disc; without one there is nothing to
    // start.
    if (Burner().write_opts_auto_write_type(options.get(), disc.get(), reasons, 0) == BURN_WRITE_NONE)
        return DiscResult::Failed;

    // Only starts the writing, which goes on in a thread of libburn; the loop below waits until
    // the drive is idle.
    Burner().disc_write(options.get(), disc.get());
    // Sector 90 of 360 gives 25. A total of 0 must not be divided by, and 100LL keeps the product
    // from overflowing an int.
    for (burn_progress state{}; Burner().drive_get_status(drive, &state) != BURN_DRIVE_IDLE; QThread::msleep(PollMs))
        progress(state.sectors > 0 ? int(100LL * state.sector / state.sectors) : 0);
    // A disc that was written well still fails if a source file could not be read, since zeros may
    // stand in its place.
    if (Burner().drive_wrote_well(drive))
        return ImageHadTrouble() ? DiscResult::Failed : DiscResult::Written;
    // After a failure the writing thread goes on using the drive for half a second, although it reports it idle.
    QThread::sleep(1);
    return DiscResult::Failed;
}

DiscResult WriteTo(burn_drive* drive, const QString& label, const DiscLayout& layout,
                   const std::function<void(int)>& progress)
{
    // Waits without a time limit until the drive has settled; progress(0) lets the caller keep its
    // window alive meanwhile.
    for (; Burner().drive_get_status(drive, nullptr) != BURN_DRIVE_IDLE ||
           Burner().disc_get_status(drive) == BURN_DISC_UNREADY;
         QThread::msleep(PollMs))
        progress(0);
    // libburn also reports overwritable media as blank, so a rewritable DVD can pass here with its
    // old content.
    if (const burn_disc_status status = Burner().disc_get_status(drive); status != BURN_DISC_BLANK)
        return status == BURN_DISC_EMPTY ? DiscResult::NoDisc : DiscResult::NotBlank;
    const auto source = Owned(ImageSource(label, layout), Burner().source_free);
    return source ? Burn(drive, source.get(), progress) : DiscResult::Failed;
}

} // namespace

QString DiscWriterProblem()
{
    // The second library is opened only when the first is there. An empty text means no problem.
    return Iso() ? Burner().Problem() : Iso().Problem();
}

DiscResult WriteDisc(const QString& drive, const QString& label, const DiscLayout& layout,
                     const std::function<void(int)>& progress)
{
    if (!DiscWriterProblem().isEmpty())
        return DiscResult::Failed;
    // It is never finished, because nothing tells when its writing thread has ended.
    if (!Burner().initialize())
        return DiscResult::Failed;
    constexpr int keepLocale = 1;
    if (Iso().init_with_flag(keepLocale) < 0)
        return DiscResult::Failed;
    // Runs on every return from here on, after WriteTo has let go of its source.
    const auto endIso = qScopeGuard(Iso().finish);
    // Messages of libburn are dropped, while libisofs queues those from SORRY up for
    // ImageHadTrouble; neither prints any.
    Burner().msgs_set_severities(Never, Never, Nothing);
    Iso().set_msgs_severities(Sorry, Never, Nothing);

    burn_drive_info* drives = nullptr;
    // The library takes a char*, hence the modifiable copy in address. The 1 asks it to load the
    // tray, and a result of 0 or less means that no drive was grabbed.
    if (QByteArray address = QFile::encodeName(drive); Burner().drive_scan_and_grab(&drives, address.data(), 1) <= 0)
        return DiscResult::NoDrive;
    const DiscResult result = WriteTo(drives->drive, label, layout, progress);
    // The drive is released before its info is freed, and ejected only after a successful write.
    Burner().drive_release(drives->drive, result == DiscResult::Written);
    Burner().drive_info_free(drives);
    return result;
}
