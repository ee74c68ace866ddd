#include "kvl/services/disc_image.h"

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

constexpr int PollMs = 50;
constexpr int BasicProfile = 0;

// The two libraries take their texts as char*.
char Never[] = "NEVER";
char Sorry[] = "SORRY";
char Nothing[] = "";

template <auto Release>
auto Owned(auto* pointer)
{
    const auto release = [](decltype(pointer) owned) { Release(owned); };
    return std::unique_ptr<std::remove_pointer_t<decltype(pointer)>, decltype(release)>(pointer);
}

bool AddToImage(IsoImage* image, const QString& discPath, const QString& source)
{
    QStringList folders = discPath.split('/');
    const QByteArray name = QFile::encodeName(folders.takeLast());
    IsoDir* parent = iso_image_get_root(image);
    for (const QString& folder : folders) {
        IsoNode* existing = nullptr;
        if (iso_image_dir_get_node(image, parent, QFile::encodeName(folder), &existing, 0) != 1) {
            if (iso_image_add_new_dir(image, parent, QFile::encodeName(folder), &parent) < 0)
                return false;
        } else if (iso_node_get_type(existing) == LIBISO_DIR) {
            parent = reinterpret_cast<IsoDir*>(existing);
        } else {
            return false;
        }
    }
    return iso_tree_add_new_node(image, parent, name, QFile::encodeName(source), nullptr) >= 0;
}

// The image is made while it is written. Null when it cannot be.
burn::burn_source* ImageSource(const QString& label, const DiscLayout& layout)
{
    IsoImage* image = nullptr;
    IsoWriteOpts* options = nullptr;
    const auto release = qScopeGuard([&] {
        if (options)
            iso_write_opts_free(options);
        if (image)
            iso_image_unref(image);
    });
    if (iso_image_new(label.toLatin1(), &image) < 0 || iso_write_opts_new(&options, BasicProfile) < 0)
        return nullptr;
    iso_tree_set_follow_symlinks(image, 1);
    for (const auto& [discPath, source] : layout)
        if (!AddToImage(image, discPath, source))
            return nullptr;
    iso_write_opts_set_iso_level(options, 2);
    iso_write_opts_set_joliet(options, 1);
    // It is one type in C, but libisofs declares it outside libburn's namespace.
    ::burn_source* source = nullptr;
    return iso_image_create_burn_source(image, options, &source) < 0 ? nullptr
                                                                     : reinterpret_cast<burn::burn_source*>(source);
}

// A file that cannot be read is filled up with zeros, and only a message tells of it.
bool ImageHadTrouble()
{
    int code = 0;
    int image = 0;
    char text[ISO_MSGS_MESSAGE_LEN];
    char severity[80];
    return iso_obtain_msgs(Sorry, &code, &image, text, severity) == 1;
}

DiscResult Burn(burn_drive* drive, burn::burn_source* source, const std::function<void(int)>& progress)
{
    const auto disc = Owned<burn_disc_free>(burn_disc_create());
    const auto session = Owned<burn_session_free>(burn_session_create());
    const auto track = Owned<burn_track_free>(burn_track_create());
    const auto options = Owned<burn_write_opts_free>(burn_write_opts_new(drive));
    if (!disc || !session || !track || !options)
        return DiscResult::Failed;
    constexpr int readAheadPadding = 300 * 1024; // without it, drives cannot read the end of a CD
    burn_track_define_data(track.get(), 0, readAheadPadding, 1, BURN_MODE1);
    if (burn_track_set_source(track.get(), source) != BURN_SOURCE_OK ||
        !burn_session_add_track(session.get(), track.get(), BURN_POS_END) ||
        !burn_disc_add_session(disc.get(), session.get(), BURN_POS_END))
        return DiscResult::Failed;
    burn_write_opts_set_underrun_proof(options.get(), 1);
    if (source->get_size(source) + readAheadPadding > burn_disc_available_space(drive, options.get()))
        return DiscResult::TooLarge;
    char reasons[BURN_REASONS_LEN];
    if (burn_write_opts_auto_write_type(options.get(), disc.get(), reasons, 0) == BURN_WRITE_NONE)
        return DiscResult::Failed;

    burn_disc_write(options.get(), disc.get());
    for (burn_progress state{}; burn_drive_get_status(drive, &state) != BURN_DRIVE_IDLE; QThread::msleep(PollMs))
        progress(state.sectors > 0 ? int(100LL * state.sector / state.sectors) : 0);
    if (burn_drive_wrote_well(drive))
        return ImageHadTrouble() ? DiscResult::Failed : DiscResult::Written;
    // After a failure the writing thread goes on using the drive for half a second, although it reports it idle.
    QThread::sleep(1);
    return DiscResult::Failed;
}

DiscResult WriteTo(burn_drive* drive, const QString& label, const DiscLayout& layout,
                   const std::function<void(int)>& progress)
{
    for (; burn_drive_get_status(drive, nullptr) != BURN_DRIVE_IDLE || burn_disc_get_status(drive) == BURN_DISC_UNREADY;
         QThread::msleep(PollMs))
        progress(0);
    if (const burn_disc_status status = burn_disc_get_status(drive); status != BURN_DISC_BLANK)
        return status == BURN_DISC_EMPTY ? DiscResult::NoDisc : DiscResult::NotBlank;
    const auto source = Owned<burn_source_free>(ImageSource(label, layout));
    return source ? Burn(drive, source.get(), progress) : DiscResult::Failed;
}

} // namespace

DiscResult WriteDisc(const QString& drive, const QString& label, const DiscLayout& layout,
                     const std::function<void(int)>& progress)
{
    // It is never finished, because nothing tells when its writing thread has ended.
    if (!burn_initialize())
        return DiscResult::Failed;
    constexpr int keepLocale = 1;
    if (iso_init_with_flag(keepLocale) < 0)
        return DiscResult::Failed;
    const auto endIso = qScopeGuard(iso_finish);
    burn_msgs_set_severities(Never, Never, Nothing);
    iso_set_msgs_severities(Sorry, Never, Nothing);

    burn_drive_info* drives = nullptr;
    if (QByteArray address = QFile::encodeName(drive); burn_drive_scan_and_grab(&drives, address.data(), 1) <= 0)
        return DiscResult::NoDrive;
    const DiscResult result = WriteTo(drives->drive, label, layout, progress);
    burn_drive_release(drives->drive, result == DiscResult::Written);
    burn_drive_info_free(drives);
    return result;
}
