#include "lanternova/comms/webden/webden_commit.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/crypto.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <QUuid>

#include <limits>

namespace {

constexpr char Heading[] = "Lanternova Webden commit";
constexpr char PackSetting[] = "Webden/Pack";
// The marks of the commit that this leader downloaded last, and of the one that he uploaded last.
constexpr char DownloadedSetting[] = "Webden/SiteCommit";
constexpr char UploadedSetting[] = "Webden/OwnCommit";
// The commit whose pack this computer holds, downloaded or uploaded last ("pack number date own by", own "u" or "d",
// date "-" when unknown): an older one on the site is asked about. It stays when the leader keeps his own pack over an
// older copy of the site, which the downloaded mark then names.
constexpr char HeldSetting[] = "Webden/HeldCommit";
// The highest number of the pack that this leader has known, "pack number": his uploads go above it.
constexpr char HighestSetting[] = "Webden/HighestCommit";
constexpr char DateForm[] = "yyyyMMddHHmm";
// A number that cannot grow makes no commit; one whose next could not be read is not grown, nor remembered.
constexpr qint64 LastNumber = std::numeric_limits<qint64>::max();
bool CanGrow(qint64 number)
{
    return number > 0 && number < LastNumber - 1;
}

QByteArray Check(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16);
}

// Whether two stamps of a file (see CWebden::Stamp) tell another upload: by what both of them know, so that a server
// that gives the time or the size only at times is not taken for a change.
bool StampsDiffer(const QString& before, const QString& now)
{
    const QStringList a = before.split(' '), b = now.split(' ');
    if (a.size() != 2 || b.size() != 2)
        return false;
    for (int i = 0; i < 2; ++i)
        if (a[i] != "-1" && b[i] != "-1" && a[i] != b[i])
            return true;
    return false;
}

// The salt of a file that the backup encrypts, in hex; empty for another.
QByteArray SaltOf(const QString& name, const QString& path)
{
    const std::vector<BackupSet> sets = DatabaseBackupSets(false);
    const bool encrypted = std::ranges::any_of(sets, [&](const BackupSet& set) {
        return set.Encrypted() && set.FileName().compare(name, Qt::CaseInsensitive) == 0;
    });
    QFile file(path);
    if (!encrypted || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(SealSaltSize);
    return salt.size() == SealSaltSize ? salt.toHex() : QByteArray();
}

bool IsName(const QString& text)
{
    return !text.isEmpty() && !text.contains(' ') && !text.contains('\n');
}

// The number of a commit of the pack, from a setting that begins with its pack and number; 0 for another pack's.
qint64 NumberOf(const QString& setting, const QString& pack)
{
    const QString value = Setting(setting);
    const qint64 number = value.section(' ', 1, 1).toLongLong();
    return value.section(' ', 0, 0) == pack && CanGrow(number) ? number : 0;
}

// This computer holds the pack of the commit, and has known its number.
QList<std::pair<QString, QString>> Held(const WebdenCommit& commit, bool own)
{
    const qint64 highest = std::max(NumberOf(HighestSetting, commit.pack), CanGrow(commit.number) ? commit.number : 0);
    return {{HeldSetting, QString("%1 %2 %3 %4 %5")
                              .arg(commit.pack)
                              .arg(commit.number)
                              .arg(commit.date.isEmpty() ? "-" : commit.date, own ? "u" : "d", commit.by)
                              .trimmed()},
            {HighestSetting, commit.pack + ' ' + QString::number(highest)},
            {PackSetting, commit.pack}};
}

QString DateWords(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QDateTime local = when.toLocalTime();
    return Format(" on %s at %s", CDate8(local.toString("yyyyMMdd")).Display(),
                  QLocale::c().toString(local.time(), "h:mm AP"));
}

QDateTime CommitDate(const QString& date)
{
    QDateTime when = QDateTime::fromString(date, DateForm);
    when.setTimeZone(QTimeZone::utc());
    return when;
}

} // namespace

const WebdenCommitFile* WebdenCommit::File(const QString& name) const
{
    const auto found = std::ranges::find_if(
        files, [&](const WebdenCommitFile& file) { return file.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == files.end() ? nullptr : &*found;
}

QString WebdenCommit::Mark() const
{
    return pack + ' ' + QString::number(number) + ' ' + backup;
}

QByteArray WebdenCommit::Text() const
{
    QByteArray text = QByteArray(Heading) + "\nPack " + pack.toLatin1() + "\nNumber " + QByteArray::number(number) +
                      "\nBackup " + backup.toLatin1() + '\n';
    if (!by.isEmpty())
        text += "By " + by.toLatin1() + '\n';
    if (!date.isEmpty())
        text += "Date " + date.toLatin1() + '\n';
    for (const WebdenCommitFile& file : files)
        text += "File " + file.name.toLatin1() + ' ' + QByteArray::number(file.size) + ' ' + file.digest + '\n';
    // A line of its own, which a reader that does not know it passes over.
    for (const WebdenCommitFile& file : files)
        if (!file.salt.isEmpty())
            text += "Salt " + file.name.toLatin1() + ' ' + file.salt + '\n';
    return text + "Check " + Check(text) + '\n';
}

std::optional<WebdenCommit> WebdenCommit::Parse(const QByteArray& text)
{
    const qsizetype check = text.lastIndexOf("Check ");
    if (!text.startsWith(Heading) || check < 0 || text.mid(check + 6, 16) != Check(text.left(check)))
        return std::nullopt;
    WebdenCommit commit;
    std::vector<std::pair<QString, QByteArray>> salts;
    for (const QByteArray& line : text.left(check).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        const QString rest = QString::fromLatin1(line.mid(words.first().size() + 1));
        if (words.first() == "Pack")
            commit.pack = rest;
        else if (words.first() == "Number")
            commit.number = rest.toLongLong();
        else if (words.first() == "Backup")
            commit.backup = rest;
        else if (words.first() == "By")
            commit.by = rest;
        else if (words.first() == "Date" && CommitDate(rest).isValid())
            commit.date = rest;
        else if (words.first() == "File" && words.size() == 4)
            commit.files.push_back({QString::fromLatin1(words[1]), words[2].toLongLong(), words[3]});
        else if (words.first() == "Salt" && words.size() == 3 && words[2].size() == 2 * SealSaltSize)
            salts.emplace_back(QString::fromLatin1(words[1]), words[2]);
    }
    for (WebdenCommitFile& file : commit.files)
        for (const auto& [name, salt] : salts)
            if (file.name.compare(name, Qt::CaseInsensitive) == 0)
                file.salt = salt;
    const bool whole = IsName(commit.pack) && commit.number > 0 && commit.number < LastNumber &&
                       IsName(commit.backup) && !commit.files.empty() &&
                       std::ranges::all_of(commit.files, [](const WebdenCommitFile& file) {
                           return IsName(file.name) && file.size > 0 && file.digest.size() == 64;
                       });
    return whole ? std::optional(commit) : std::nullopt;
}

std::optional<WebdenCommit> WebdenCommit::Of(const WEBDEN_STATUS& status)
{
    const QByteArray text(status.commit, qsizetype(strnlen(status.commit, sizeof(status.commit))));
    return text.isEmpty() ? std::nullopt : Parse(text);
}

bool WebdenCommitDamaged(const WEBDEN_STATUS& status)
{
    return status.commit[0] != 0 && !WebdenCommit::Of(status);
}

bool WebdenCommitUnreadable(const WebdenSite& site, const QStringList& listed)
{
    return WebdenStatusListed(listed) && site.StatusKnown() && WebdenCommitDamaged(site.Status());
}

qint64 HighestKnownCommit(const QString& pack)
{
    return std::max(
        {NumberOf(DownloadedSetting, pack), NumberOf(UploadedSetting, pack), NumberOf(HighestSetting, pack)});
}

bool OfAnotherPack(const WebdenCommit& commit)
{
    const QString pack = Setting(PackSetting);
    return !pack.isEmpty() && pack != commit.pack;
}

bool OlderThanHeld(const WebdenCommit& commit)
{
    return commit.pack == Setting(PackSetting) && commit.number < HeldCommit(commit.pack);
}

qint64 HeldCommit(const QString& pack)
{
    // Settings of an earlier build hold only the marks.
    if (Setting(HeldSetting).isEmpty())
        return std::max(NumberOf(DownloadedSetting, pack), NumberOf(UploadedSetting, pack));
    return NumberOf(HeldSetting, pack);
}

QString WebdenCommitLines(const WebdenCommit& commit, const QString& serverStamp)
{
    // A commit of an earlier build has no date: the server's time of the data file then stands for it.
    QDateTime when = CommitDate(commit.date);
    if (const qint64 written = serverStamp.section(' ', 0, 0).toLongLong(); !when.isValid() && written > 0)
        when = QDateTime::fromSecsSinceEpoch(written);
    const QString by = commit.by.isEmpty() ? QString() : " by " + OutsideText(commit.by, 40);
    return Format("upload number %d%s%s", commit.number, by, DateWords(when));
}

QString KnownCommitLines()
{
    const QString newest = Setting(HeldSetting), pack = Setting(PackSetting);
    const qint64 number = HeldCommit(pack);
    if (number == 0)
        return {};
    if (NumberOf(HeldSetting, pack) != number)
        return Format("upload number %d", number);
    const QString by = newest.section(' ', 4);
    const QString when = DateWords(CommitDate(newest.section(' ', 2, 2)));
    if (newest.section(' ', 3, 3) == "u")
        return Format("upload number %d, which you uploaded%s", number, when);
    return Format("upload number %d%s%s, which you downloaded", number,
                  by.isEmpty() ? QString() : " by " + OutsideText(by, 40), when);
}

QByteArray WebdenFileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

bool WebdenStatusListed(const QStringList& listed)
{
    return listed.contains(WebdenStatusFile, Qt::CaseInsensitive) ||
           listed.contains(QString(WebdenStatusFile) + ".new") || listed.contains(QString(WebdenStatusFile) + ".old");
}

std::optional<WebdenCommit> ReadWebdenCommit(WebdenSite& site, const QStringList& listed)
{
    if (!WebdenStatusListed(listed) || !site.ReadStatus())
        return std::nullopt;
    return WebdenCommit::Of(site.Status());
}

WebdenCommittedCopies FindCommittedBackup(WebdenSite& site, const QStringList& listed, const WebdenCommit& commit,
                                          bool photos)
{
    WebdenCommittedCopies found;
    const WebdenSetOnSite onSite(listed, WebdenSiteSet());
    for (const QString& name : WebdenSiteSet()) {
        const QString local = JoinPath(CWebden::TempFolder(), name);
        QFile::remove(local);
        const WebdenCommitFile* file = commit.File(name);
        const bool photo = name.contains("Photo");
        if (!file || (photo && !photos))
            continue;
        // The file under its own name first: on a site in order it is the one.
        for (const QString& copy : onSite.Copies(name, false)) {
            if (!site.Download(name, {}, copy)) {
                found.backup.failed = name;
                return found;
            }
            if (QFileInfo(local).size() == file->size && WebdenFileDigest(local) == file->digest) {
                found.backup.copies[name] = copy;
                break;
            }
        }
        if (found.backup.copies.contains(name))
            continue;
        QFile::remove(local);
        // The site's own photo file, which is not as it was uploaded, goes to the restore, which tells what became of
        // its photos; the records come in any case.
        if (photo && onSite.Has(name)) {
            if (!site.Download(name)) {
                found.backup.failed = name;
                return found;
            }
            found.backup.copies[name] = name;
        } else if (photo) {
            found.leftOut << name;
        } else {
            // Nothing of this backup is taken without its records.
            for (const QString& taken : found.backup.copies.keys())
                QFile::remove(JoinPath(CWebden::TempFolder(), taken));
            found.backup.copies.clear();
            found.missing = name;
            return found;
        }
    }
    return found;
}

QString WebdenPhotosLeftOver(const QStringList& listed, const WebdenCommit& commit)
{
    QStringList left;
    for (const QString& name : WebdenSiteSet())
        if (name.contains("Photo") && !commit.File(name) && listed.contains(name, Qt::CaseInsensitive))
            left << name;
    if (left.isEmpty())
        return {};
    return QString("The photos on the Webden site (%1) were uploaded with an earlier backup of the database than the "
                   "one uploaded last, so they have not been brought over, and the photos on this computer are as "
                   "they were.\n\nTo share the current photos, upload them at the next exit.")
        .arg(left.join(", "));
}

QString WebdenPack(bool makeNew)
{
    QString pack = Setting(PackSetting);
    if (makeNew || pack.isEmpty()) {
        pack = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!StoreSetting(PackSetting, pack))
            return {};
    }
    return pack;
}

QString WebdenNotesUnwritten()
{
    return Format(
        "Unable to write to %s, where this computer keeps which uploads of the Webden database it knows. Until "
        "it can, an opening or an exit may take this computer's own uploads for another leader's: please "
        "make room on the disk, or see that the program folder can be written to.",
        SettingsPath());
}

bool RememberDownloadedCommit(const std::optional<WebdenCommit>& commit, const std::pair<QString, QString>& stamp)
{
    QList<std::pair<QString, QString>> values{stamp, {DownloadedSetting, commit ? commit->Mark() : QString()}};
    // A site without a whole commit leaves this computer holding no commit's pack: a commit that comes later is no
    // older copy, whatever its number.
    if (commit)
        values.append(Held(*commit, false));
    else
        values.append({HeldSetting, Setting(PackSetting) + " 0"});
    return StoreSettings(values);
}

bool WebdenUploadedSince(const WEBDEN_STATUS& status, const QString& downloadedStamp,
                         const std::function<QString()>& stampNow)
{
    const bool stampChanged = !downloadedStamp.isEmpty() && StampsDiffer(downloadedStamp, stampNow());
    if (const std::optional<WebdenCommit> commit = WebdenCommit::Of(status)) {
        const QString mark = commit->Mark();
        if (mark == Setting(DownloadedSetting))
            // The commit that he downloaded, over a data file that has changed since: a program that keeps no commit
            // has uploaded. His own upload, even a killed one, has a commit of its own.
            return stampChanged;
        return mark != Setting(UploadedSetting);
    }
    return stampChanged;
}

std::optional<WebdenCommit> CommitWebdenUpload(WebdenSite& site, const QStringList& staged, const QString& backup)
{
    // The record as the site holds it now: its lock stays whoever's it is, for another may have taken it while the
    // files went up, and the number follows the commit there.
    const std::optional<QStringList> listed = site.List();
    if (!listed || (WebdenStatusListed(*listed) && !site.ReadStatus())) {
        site.Say("Unable to read the lock record of the Webden site, so this upload has not been put in place.",
                 "Webden Data Upload", true);
        return std::nullopt;
    }
    // Above every number that this leader knows, too: after an older copy was put back, or a damaged or missing
    // commit, no later reader takes this upload for an older one. A number that cannot grow is a damaged commit.
    const std::optional<WebdenCommit> read = WebdenCommit::Of(site.Status());
    const bool damaged = WebdenCommitDamaged(site.Status()) || (read && !CanGrow(read->number));
    const std::optional<WebdenCommit> before = damaged ? std::nullopt : read;
    const QString pack = read ? read->pack : WebdenPack();
    if (pack.isEmpty()) {
        site.Say(WebdenNotesUnwritten(), "Webden Data Upload", true);
        return std::nullopt;
    }
    WebdenCommit commit{.pack = pack,
                        .number = std::max(before ? before->number : 0, HighestKnownCommit(pack)) + 1,
                        .backup = backup,
                        .by = Preferences.webden.contactName.Text().simplified(),
                        .date = QDateTime::currentDateTimeUtc().toString(DateForm)};
    for (const QString& name : staged) {
        const QString local = JoinPath(CWebden::TempFolder(), name);
        commit.files.push_back({name, QFileInfo(local).size(), WebdenFileDigest(local), SaltOf(name, local)});
    }
    if (!WebdenCommit::Parse(commit.Text())) {
        site.Say("The files of this upload could not be read back from this computer to be named on the Webden site.",
                 "Webden Data Upload", true);
        return std::nullopt;
    }
    // Known as this leader's own before it is on the site: an exit killed after the write does not take its own upload
    // for another's.
    if (!StoreSetting(UploadedSetting, commit.Mark())) {
        site.Say(WebdenNotesUnwritten(), "Webden Data Upload", true);
        return std::nullopt;
    }
    if (!site.WriteCommit(commit.Text()))
        return std::nullopt;
    if (damaged)
        site.Say(Format("The commit record of the Webden database on the FTP site (in status.kvl) was damaged: this "
                        "upload has written a good one in its place, as upload number %d.",
                        commit.number),
                 "Webden Data Upload");
    return commit;
}

QList<QByteArray> WebdenCommit::Salts() const
{
    QList<QByteArray> salts;
    for (const WebdenCommitFile& file : files)
        if (!file.salt.isEmpty())
            salts << QByteArray::fromHex(file.salt);
    return salts;
}

bool RememberUploadedCommit(const WebdenCommit& commit, const std::pair<QString, QString>& stamp)
{
    return StoreSettings(QList<std::pair<QString, QString>>{stamp, {DownloadedSetting, commit.Mark()}} +
                         Held(commit, true));
}

bool RememberPassedOverCommit(const WebdenCommit& commit, const std::pair<QString, QString>& stamp)
{
    return StoreSettings({stamp, {DownloadedSetting, commit.Mark()}});
}
