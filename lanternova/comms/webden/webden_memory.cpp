#include "lanternova/comms/webden/webden_memory.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/settings.h"

#include <QUuid>

#include <limits>

namespace {

constexpr char PackSetting[] = "Webden/Pack";
constexpr char DownloadedSetting[] = "Webden/SiteCommit";
constexpr char UploadedSetting[] = "Webden/OwnCommit";
// The upload that the pack on this computer stands on: "pack number date own by", own "u" or "d", date "-" when
// unknown. Earlier builds read it too.
constexpr char HeldSetting[] = "Webden/HeldCommit";
// Its identity and whole lineage, "identity ancestor ...": empty where this computer knows no line of the pack, and
// "-" for the identity where it holds no known upload but knows the line of the one that it gave up.
constexpr char LineageSetting[] = "Webden/HeldUpload";
// Those of the lineage that were written over, and the number of an earlier build's upload in it (see WebdenCommit).
constexpr char OverSetting[] = "Webden/HeldOver";
constexpr char EarlierSetting[] = "Webden/HeldEarlier";
// The site's upload that the leader kept his pack over, "identity ancestor ...".
constexpr char PassedOverSetting[] = "Webden/PassedOver";
// The highest number of the pack that this leader has known, "pack number".
constexpr char HighestSetting[] = "Webden/HighestCommit";
constexpr char StampSetting[] = "Webden/SiteDataStamp";
// The take of the lock that may have left a part of it, "server folder name email".
constexpr char LockLeftSetting[] = "Webden/LockLeft";

const char* NoteSetting(WebdenLockNote note)
{
    return note == WebdenLockNote::RecordOnly ? "Webden/RecordOnlyLock" : "Webden/FreedLockAside";
}

// A number at the commit's limit is not counted on: the next upload could not go above it.
bool CanGrow(qint64 number)
{
    return number > 0 && number < std::numeric_limits<qint64>::max() - 1;
}

// The number of a commit of the pack, from a setting that begins with its pack and number; 0 for another pack's.
qint64 NumberOf(const QString& value, const QString& pack)
{
    const qint64 number = value.section(' ', 1, 1).toLongLong();
    return value.section(' ', 0, 0) == pack && CanGrow(number) ? number : 0;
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

// The pack on this computer stands on the commit, whose whole line the note may name; a pack given up for it goes into
// the line as written over.
QList<std::pair<QString, QString>> Held(const WebdenCommit& commit, bool own, const WebdenMemory& memory,
                                        const WebdenDownloadLine& download = {})
{
    WebdenSide side{{}, commit.lineage, commit.over};
    if (download.note) {
        const WebdenLine joined = WebdenLineJoined({commit.lineage, commit.over}, download.note->line);
        side = {{}, joined.lineage, joined.over};
    }
    std::vector<WebdenSide> givenUp;
    if (download.givenUp && memory.pack == commit.pack)
        givenUp.push_back(memory.Side());
    const WebdenLine line = WebdenLineOf(side, givenUp);
    const qint64 earlier = std::max(commit.earlier, commit.id.isEmpty() ? commit.number : 0);
    const qint64 highest =
        std::max(memory.pack == commit.pack ? memory.highest : 0, CanGrow(commit.number) ? commit.number : 0);
    return {{HeldSetting, QString("%1 %2 %3 %4 %5")
                              .arg(commit.pack)
                              .arg(commit.number)
                              .arg(commit.date.isEmpty() ? "-" : commit.date, own ? "u" : "d", commit.by)
                              .trimmed()},
            {LineageSetting, (QStringList{commit.Identity()} + line.lineage).join(' ')},
            {OverSetting, line.over.join(' ')},
            {EarlierSetting, earlier > 0 ? QString::number(earlier) : QString()},
            {PassedOverSetting, QString()},
            {HighestSetting, commit.pack + ' ' + QString::number(highest)},
            {PackSetting, commit.pack}};
}

} // namespace

WebdenMemory WebdenMemory::Read()
{
    WebdenMemory memory;
    memory.pack = Setting(PackSetting);
    memory.downloaded = Setting(DownloadedSetting);
    memory.uploaded = Setting(UploadedSetting);
    memory.dataStamp = Setting(StampSetting);
    const QString held = Setting(HeldSetting);
    const qint64 downloaded = NumberOf(memory.downloaded, memory.pack),
                 uploaded = NumberOf(memory.uploaded, memory.pack);
    memory.highest = std::max({downloaded, uploaded, NumberOf(Setting(HighestSetting), memory.pack)});
    // Settings of the earliest builds hold only the marks: the newer of the two.
    memory.number = held.isEmpty() ? std::max(downloaded, uploaded) : NumberOf(held, memory.pack);
    if (held.section(' ', 0, 0) == memory.pack) {
        memory.date = held.section(' ', 2, 2) == "-" ? QString() : held.section(' ', 2, 2);
        memory.own = held.section(' ', 3, 3) == "u";
        memory.by = held.section(' ', 4);
    } else {
        memory.own = uploaded >= downloaded;
    }
    // An upload of another pack than the one kept, as before an initialisation, is none of this pack's.
    if (!held.isEmpty() && held.section(' ', 0, 0) != memory.pack)
        return memory;
    memory.passedOver = Setting(PassedOverSetting).split(' ', Qt::SkipEmptyParts);
    const QStringList lineage = Setting(LineageSetting).split(' ', Qt::SkipEmptyParts);
    if (!lineage.isEmpty()) {
        memory.held = lineage.first() == "-" ? QString() : lineage.first();
        memory.lineage = lineage.mid(1);
        memory.over = Setting(OverSetting).split(' ', Qt::SkipEmptyParts);
        memory.earlier = Setting(EarlierSetting).toLongLong();
        memory.knowsLineage = true;
        return memory;
    }
    // Of an earlier build, which kept no lineage: its upload is known by its backup, which its mark names.
    if (Setting(HeldSetting) == memory.pack + " 0")
        return memory;
    for (const QString& mark : {memory.uploaded, memory.downloaded})
        if (memory.number > 0 && NumberOf(mark, memory.pack) == memory.number && !mark.section(' ', 2, 2).isEmpty())
            memory.held = mark.section(' ', 2, 2);
    return memory;
}

QString WebdenMemory::Lines() const
{
    if (!Holds())
        return {};
    const QString when = WebdenCommitDateWords(date);
    // An upload known by its data file's note alone, its record damaged, has no number that it says.
    const QString upload = number > 0 ? Format("upload number %d", number) : QString("the upload");
    if (own)
        return Format("%s, which you uploaded%s", upload, when);
    return Format("%s%s%s, which you downloaded", upload, by.isEmpty() ? QString() : " by " + OutsideText(by, 40),
                  when);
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

bool RememberDownloadedCommit(const std::optional<WebdenCommit>& commit, const QString& stamp,
                              const WebdenDownloadLine& line)
{
    QList<std::pair<QString, QString>> values{{StampSetting, stamp},
                                              {DownloadedSetting, commit ? commit->Mark() : QString()}};
    const WebdenMemory memory = WebdenMemory::Read();
    if (commit) {
        values.append(Held(*commit, false, memory, line));
    } else {
        // A site without a whole commit leaves this computer holding no known upload of the pack: its pack is the one
        // that the data file's note names, and the upload that it gave up stays in its line, written over.
        const QString pack = line.note ? line.note->pack : Setting(PackSetting);
        const WebdenLine kept = line.givenUp && memory.pack == pack ? WebdenLineOf({}, {memory.Side()}) : WebdenLine{};
        values.append({{HeldSetting, pack + " 0"},
                       {PackSetting, pack},
                       {LineageSetting, kept.lineage.isEmpty() ? QString() : "- " + kept.lineage.join(' ')},
                       {OverSetting, kept.over.join(' ')},
                       {EarlierSetting, QString()},
                       {PassedOverSetting, QString()}});
    }
    return StoreSettings(values);
}

bool RememberUploadStarting(const WebdenCommit& commit)
{
    return StoreSetting(UploadedSetting, commit.Mark());
}

bool RememberUploadedCommit(const WebdenCommit& commit, const QString& stamp)
{
    return StoreSettings(QList<std::pair<QString, QString>>{{StampSetting, stamp}, {DownloadedSetting, commit.Mark()}} +
                         Held(commit, true, WebdenMemory::Read()));
}

bool RememberPassedOverCommit(const std::optional<WebdenCommit>& commit, const QString& stamp, const WebdenSide& passed)
{
    return StoreSettings(
        {{StampSetting, stamp},
         {DownloadedSetting, commit ? commit->Mark() : QString()},
         {PassedOverSetting,
          passed.identity.isEmpty() ? QString() : (QStringList{passed.identity} + passed.lineage).join(' ')}});
}

bool RememberPackRestored()
{
    const WebdenMemory memory = WebdenMemory::Read();
    if (!memory.Holds())
        return true;
    const WebdenLine kept = WebdenLineOf({}, {memory.Side()});
    return StoreSettings({{HeldSetting, memory.pack + " 0"},
                          {LineageSetting, "- " + kept.lineage.join(' ')},
                          {OverSetting, kept.over.join(' ')},
                          {EarlierSetting, QString()}});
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

bool WebdenLockLeftMarked(const QString& take)
{
    return Setting(LockLeftSetting) == take;
}

bool RememberLockLeft(const QString& take, bool left)
{
    return StoreSetting(LockLeftSetting, left ? take : QString());
}

bool WebdenLockNoteTold(WebdenLockNote note, const QString& site)
{
    return Setting(NoteSetting(note)) == site;
}

bool RememberLockNoteTold(WebdenLockNote note, const QString& site)
{
    return StoreSetting(NoteSetting(note), site);
}
