#include "lanternova/comms/webden/webden_sides.h"

#include "kvl/foundation/archive/archive_format.h"
#include "kvl/foundation/archive/archive_reader.h"
#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/record_files.h"
#include "lanternova/data/store/backup_sets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <span>

namespace {

// The most of a record file that is read from the copy: the largest files of records are a few megabytes.
constexpr qint64 RecordFileLimit = qint64(256) << 20;

// The names of an index in the folder (the pack's own where it is empty), with the kind of member, as the box lists
// them. Nothing when the index cannot be read or its order is broken: nothing is said, and nothing is marked damaged.
template <class Index>
std::optional<QStringList> NamesIn(RecordFile file, const QString& folder, const char* kind)
{
    Index index;
    RecordPlace place = PlaceOf(file, 0, folder);
    place.marksDamaged = place.tell = false;
    if (!ReadRecord(file, place, std::as_writable_bytes(std::span(&index, 1))) || !index.CheckLinks() ||
        !index.AfterRead())
        return std::nullopt;
    QStringList names;
    for (const int number : index.Records())
        names << Format("%s (%s)", index.FormatName(number).simplified(), kind);
    return names;
}

// Those of a that b lacks, as often as a holds them more often.
QStringList Lacking(QStringList a, const QStringList& b)
{
    for (const QString& name : b)
        a.removeOne(name);
    a.sort(Qt::CaseInsensitive);
    return a;
}

// Records that differ, whole records of the file's size, where one file holds a record that the other lacks too.
int DifferingRecords(const QByteArray& a, const QByteArray& b, qsizetype size)
{
    int differing = 0;
    for (qsizetype at = 0; at < std::max(a.size(), b.size()); at += size)
        if (a.mid(at, size) != b.mid(at, size))
            ++differing;
    return differing;
}

QString Listed(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << OutsideText(name, 60);
    // A long list is cut, with the count of the rest.
    if (quoted.size() > 12)
        return quoted.first(12).join("; ") + Format("; and %d more", quoted.size() - 12);
    return quoted.join("; ");
}

} // namespace

QString WebdenSides::Words() const
{
    QStringList words;
    if (!siteOnly.isEmpty())
        words << "On the Webden site only: " + Listed(siteOnly) + ".";
    if (!hereOnly.isEmpty())
        words << "On this computer only: " + Listed(hereOnly) + ".";
    if (words.isEmpty())
        words << "Both hold the same scouts and adults.";
    if (otherRecords > 0)
        words << Format("Besides, %d other %s.", otherRecords, otherRecords == 1 ? "record differs" : "records differ");
    return words.join("\n");
}

std::optional<WebdenSides> CompareWithSiteCopy(const QString& dataFile)
{
    const Decryption decryption =
        DecryptContent(dataFile, GenerateFullPassword(Preferences.encryptionPassword.encoded.Text()), true);
    if (!decryption)
        return std::nullopt;
    // The plain copy and the records read from it lie in a folder of their own beside the copy, for as long as they
    // are read.
    const QString folder = dataFile + ".sides";
    const QString plain = JoinPath(folder, "plain");
    const auto removeFolder = qScopeGuard([&] { QDir(folder).removeRecursively(); });
    QDir(folder).removeRecursively();
    QFile file(plain);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(decryption.plain) != decryption.plain.size() || !file.flush())
        return std::nullopt;
    file.close();
    const std::optional<BackupNote> note = BackupNote::Of(plain);
    if (!note)
        return std::nullopt;

    WebdenSides sides;
    for (std::size_t at = 0; at < std::size(RecordFiles); ++at) {
        const RecordFileInfo& info = RecordFiles[at];
        if (!info.InSet(DataSet::Active))
            continue;
        const QString local = BuildPath(info.name, {}, DataSet::Active);
        QString entry;
        for (const QString& name : note->sizes.keys())
            if (QFileInfo(name).fileName().compare(QFileInfo(local).fileName(), Qt::CaseInsensitive) == 0)
                entry = name;
        const std::optional<QByteArray> site = entry.isEmpty()
                                                   ? std::optional(QByteArray())
                                                   : ReadArchiveEntry(plain, ArchiveHeaderSize, entry, RecordFileLimit);
        QFile ours(local);
        const QByteArray mine = ours.open(QIODevice::ReadOnly) ? ours.readAll() : QByteArray();
        if (!site)
            return std::nullopt;
        const RecordFile kind = RecordFile(at);
        if (kind == RecordFile::ScoutIndex || kind == RecordFile::AdultIndex) {
            QFile copy(JoinPath(folder, QFileInfo(local).fileName()));
            if (!copy.open(QIODevice::WriteOnly) || copy.write(*site) != site->size() || !copy.flush())
                return std::nullopt;
            continue;
        }
        sides.otherRecords += DifferingRecords(*site, mine, qsizetype(info.size));
    }
    const std::optional<QStringList> siteScouts = NamesIn<SCOUT_INDEX>(RecordFile::ScoutIndex, folder, "scout"),
                                     siteAdults = NamesIn<ADULT_INDEX>(RecordFile::AdultIndex, folder, "adult"),
                                     scouts = NamesIn<SCOUT_INDEX>(RecordFile::ScoutIndex, {}, "scout"),
                                     adults = NamesIn<ADULT_INDEX>(RecordFile::AdultIndex, {}, "adult");
    if (!siteScouts || !siteAdults || !scouts || !adults)
        return std::nullopt;
    sides.siteOnly = Lacking(*siteScouts + *siteAdults, *scouts + *adults);
    sides.hereOnly = Lacking(*scouts + *adults, *siteScouts + *siteAdults);
    return sides;
}
