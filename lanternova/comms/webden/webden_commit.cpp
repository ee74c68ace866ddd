#include "lanternova/comms/webden/webden_commit.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/crypto.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/store/backup_sets.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUuid>

namespace {

constexpr char Heading[] = "Lanternova Webden commit";
constexpr char PackSetting[] = "Webden/Pack";
// The marks of the commit that this leader downloaded last, and of the one that he uploaded last.
constexpr char DownloadedSetting[] = "Webden/SiteCommit";
constexpr char UploadedSetting[] = "Webden/OwnCommit";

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
        else if (words.first() == "File" && words.size() == 4)
            commit.files.push_back({QString::fromLatin1(words[1]), words[2].toLongLong(), words[3]});
        else if (words.first() == "Salt" && words.size() == 3 && words[2].size() == 2 * SealSaltSize)
            salts.emplace_back(QString::fromLatin1(words[1]), words[2]);
    }
    for (WebdenCommitFile& file : commit.files)
        for (const auto& [name, salt] : salts)
            if (file.name.compare(name, Qt::CaseInsensitive) == 0)
                file.salt = salt;
    const bool whole = IsName(commit.pack) && commit.number > 0 && IsName(commit.backup) && !commit.files.empty() &&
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
        StoreSetting(PackSetting, pack);
    }
    return pack;
}

void RememberDownloadedCommit(const std::optional<WebdenCommit>& commit, const std::pair<QString, QString>& stamp)
{
    QList<std::pair<QString, QString>> values{stamp, {DownloadedSetting, commit ? commit->Mark() : QString()}};
    if (commit)
        values.append({PackSetting, commit->pack});
    StoreSettings(values);
}

bool WebdenUploadedSince(const WEBDEN_STATUS& status, const QString& downloadedStamp,
                         const std::function<QString()>& stampNow)
{
    if (const std::optional<WebdenCommit> commit = WebdenCommit::Of(status)) {
        const QString mark = commit->Mark();
        return mark != Setting(DownloadedSetting) && mark != Setting(UploadedSetting);
    }
    return !downloadedStamp.isEmpty() && StampsDiffer(downloadedStamp, stampNow());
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
    const std::optional<WebdenCommit> before = WebdenCommit::Of(site.Status());
    WebdenCommit commit{
        .pack = before ? before->pack : WebdenPack(), .number = before ? before->number + 1 : 1, .backup = backup};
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
    StoreSetting(UploadedSetting, commit.Mark());
    if (!site.WriteCommit(commit.Text()))
        return std::nullopt;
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

void RememberUploadedCommit(const WebdenCommit& commit, const std::pair<QString, QString>& stamp)
{
    StoreSettings({stamp, {DownloadedSetting, commit.Mark()}, {PackSetting, commit.pack}});
}
