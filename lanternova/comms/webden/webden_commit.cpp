/*
 * Turns a site's commit, its lineage and its note lines into text and back. TextWith writes the
 * record one fact to a line, each opened by its word, and closes it with a check over all the text
 * before. Parse takes only a text whose check and fields hold, while Salvage and PackOfDamaged do
 * without the check. ReadLines serves both Parse and Salvage, so a line added in TextWith has to
 * be read there as well. WebdenLineOf and WebdenLineJoined build the lineages, and Text keeps as
 * many of the newest ancestors as the record has room for.
 */
#include "lanternova/comms/webden/webden_commit.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/crypto.h"
#include "lanternova/comms/webden/webden_set.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr char Heading[] = "Lanternova Webden commit";
constexpr char DateForm[] = "yyyyMMddHHmm";
constexpr qint64 LastNumber = std::numeric_limits<qint64>::max();

// Parse cuts out exactly 16 characters to compare, so this length and the stretch of text that is
// hashed must agree on both sides, or every commit reads as damaged.
QByteArray Check(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16);
}

// The lines are split at spaces, so a name with a space would shift the words after it: "File a b
// 10" and a digest make five words, and ReadLines takes a File line of four only.
bool IsName(const QString& text)
{
    return !text.isEmpty() && !text.contains(' ') && !text.contains('\n');
}

QDateTime CommitDate(const QString& date)
{
    QDateTime when = QDateTime::fromString(date, DateForm);
    // fromString reads the digits as local time, and this changes the zone but not the clock
    // reading: "202612310405" becomes 4:05 UTC. A date that cannot be read stays invalid, which
    // the callers test for.
    when.setTimeZone(QTimeZone::utc());
    return when;
}

// The words begin with a space so that they can be joined straight onto a sentence, and an invalid
// date adds nothing at all.
QString DateWords(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QDateTime local = when.toLocalTime();
    return Format(" on %s at %s", CDate8(local.toString("yyyyMMdd")).Display(),
                  QLocale::c().toString(local.time(), "h:mm AP"));
}

// Writes the commit with the first so many of its lineage; the count must lie between 0 and the
// lineage's size. Lines for optional facts are left out when empty, and the check comes last
// because it covers everything above it.
QByteArray TextWith(const WebdenCommit& commit, qsizetype ancestors)
{
    QByteArray text = QByteArray(Heading) + "\nPack " + commit.pack.toLatin1() + "\nNumber " +
                      QByteArray::number(commit.number) + "\nBackup " + commit.backup.toLatin1() + '\n';
    if (!commit.by.isEmpty())
        text += "By " + commit.by.toLatin1() + '\n';
    if (!commit.date.isEmpty())
        text += "Date " + commit.date.toLatin1() + '\n';
    // Lines of their own, which a reader of an earlier build passes over.
    if (!commit.id.isEmpty())
        text += "Id " + commit.id.toLatin1() + '\n';
    if (ancestors > 0) {
        const QStringList kept = commit.lineage.first(ancestors);
        text += "Lineage " + kept.join(' ').toLatin1() + '\n';
        // Over names only uploads that the Lineage line above also names, so dropping an ancestor
        // drops its mark too and frees the room of both.
        QStringList over;
        for (const QString& identity : commit.over)
            if (kept.contains(identity))
                over << identity;
        if (!over.isEmpty())
            text += "Over " + over.join(' ').toLatin1() + '\n';
    }
    if (const qint64 line = std::max<qint64>(commit.line, commit.lineage.size()); line > ancestors)
        text += "Line " + QByteArray::number(line) + '\n';
    if (commit.earlier > 0)
        text += "Earlier " + QByteArray::number(commit.earlier) + '\n';
    for (const WebdenCommitFile& file : commit.files)
        text += "File " + file.name.toLatin1() + ' ' + QByteArray::number(file.size) + ' ' + file.digest + '\n';
    // Salts have lines of their own, since a fifth word on a File line would make ReadLines pass
    // the whole file over.
    for (const WebdenCommitFile& file : commit.files)
        if (!file.salt.isEmpty())
            text += "Salt " + file.name.toLatin1() + ' ' + file.salt + '\n';
    return text + "Check " + Check(text) + '\n';
}

} // namespace

WebdenLine WebdenLineOf(const WebdenSide& parent, const std::vector<WebdenSide>& writtenOver)
{
    WebdenLine line;
    QSet<QString> named;
    // The first mention of an identity settles both its place and its mark. An upload in the
    // parent's line therefore stays as the parent has it, even when a side that is written over
    // names it again.
    const auto add = [&](const QString& identity, bool over) {
        if (identity.isEmpty() || line.lineage.size() >= WebdenLineLimit || named.contains(identity))
            return;
        named.insert(identity);
        line.lineage << identity;
        if (over)
            line.over << identity;
    };
    // The parent's line goes in before the others, so it has the first claim on the room and its
    // marks win over those added below.
    add(parent.identity, false);
    for (const QString& identity : parent.lineage)
        add(identity, parent.over.contains(identity));
    // The others' sides, the newest first, side by side: where the line is full, the oldest of each go.
    for (const WebdenSide& side : writtenOver)
        add(side.identity, true);
    // Takes one ancestor from each side in turn: with sides A (a1, a2) and B (b1), the lines above
    // and this loop add A, B, a1, b1, a2. It ends at the first position that lies beyond every
    // side's lineage.
    for (qsizetype at = 0;; ++at) {
        bool more = false;
        for (const WebdenSide& side : writtenOver)
            if (at < side.lineage.size()) {
                more = true;
                add(side.lineage[at], true);
            }
        if (!more)
            break;
    }
    return line;
}

// Joining C, B with an older B, A gives C, B, A. An identity in both keeps the mark it has in the
// newest part; the older part's mark counts only for what is added from it.
WebdenLine WebdenLineJoined(const WebdenLine& newest, const WebdenLine& older)
{
    WebdenLine line = newest;
    QSet<QString> named(newest.lineage.begin(), newest.lineage.end());
    for (const QString& identity : older.lineage)
        if (line.lineage.size() < WebdenLineLimit && !named.contains(identity)) {
            named.insert(identity);
            line.lineage << identity;
            if (older.over.contains(identity))
                line.over << identity;
        }
    return line;
}

// The leading words are those that WebdenNoteOf compares, so the two change together. The Over
// line goes with the Line even when it names nothing.
QStringList WebdenNoteLines(const QString& pack, const QString& upload, const WebdenLine& line)
{
    QStringList lines{"WebdenPack " + pack, "WebdenUpload " + upload};
    if (!line.lineage.isEmpty())
        lines << "WebdenLine " + line.lineage.join(' ') << "WebdenOver " + line.over.join(' ');
    return lines;
}

// Lines with other words are passed over, so the note may hold more than these. A pack or upload
// with a space in it is not taken, and without a pack the other lines count for nothing.
std::optional<WebdenNote> WebdenNoteOf(const QStringList& lines)
{
    WebdenNote note;
    for (const QString& line : lines) {
        const QString word = line.section(' ', 0, 0), rest = line.section(' ', 1);
        if (word == "WebdenPack" && IsName(rest))
            note.pack = rest;
        else if (word == "WebdenUpload" && IsName(rest))
            note.upload = rest;
        else if (word == "WebdenLine")
            note.line.lineage = rest.split(' ', Qt::SkipEmptyParts).mid(0, WebdenLineLimit);
        else if (word == "WebdenOver")
            note.line.over = rest.split(' ', Qt::SkipEmptyParts).mid(0, WebdenLineLimit);
    }
    return note.pack.isEmpty() ? std::nullopt : std::optional(note);
}

// Sixty-four random bits, padded with zeros to 16 hex digits, so that each identity has the same
// length: with its space it takes the 17 bytes that Text reckons with.
QString NewWebdenUploadId()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

// The pointer leads into the commit's own list, so it holds only while the commit lives and its
// files are not changed.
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
    // The record's room holds the commit and its ending zero. Each ancestor takes some 17 bytes, and one over it as
    // many again: the first guess is near.
    const auto fits = [](const QByteArray& text) { return text.size() < qsizetype(sizeof(WEBDEN_STATUS::commit)); };
    qsizetype ancestors = std::min<qsizetype>(lineage.size(), qsizetype(sizeof(WEBDEN_STATUS::commit)) / 17);
    QByteArray text = TextWith(*this, ancestors);
    // The text is built anew for each count, since the check and the Line and Over lines change
    // with it. If this loop had to shorten the text, the next one stops at its first try;
    // otherwise the next one adds ancestors while they fit.
    while (!fits(text) && ancestors > 0)
        text = TextWith(*this, --ancestors);
    while (ancestors < lineage.size())
        if (QByteArray more = TextWith(*this, ancestors + 1); fits(more)) {
            text = std::move(more);
            ++ancestors;
        } else {
            break;
        }
    return text;
}

namespace {

// Reads whatever lines it knows and judges nothing as a whole: a number that cannot be read
// becomes 0, and a File or Salt line with the wrong count of words is dropped. The callers decide
// what is enough.
WebdenCommit ReadLines(const QByteArray& text)
{
    WebdenCommit commit;
    std::vector<std::pair<QString, QByteArray>> salts;
    for (const QByteArray& line : text.split('\n')) {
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
        else if (words.first() == "Id" && IsName(rest))
            commit.id = rest;
        else if (words.first() == "Lineage")
            commit.lineage = rest.split(' ', Qt::SkipEmptyParts);
        else if (words.first() == "Over")
            commit.over = rest.split(' ', Qt::SkipEmptyParts);
        else if (words.first() == "Line")
            commit.line = std::max<qint64>(0, rest.toLongLong());
        else if (words.first() == "Earlier")
            commit.earlier = std::max<qint64>(0, rest.toLongLong());
        else if (words.first() == "File" && words.size() == 4)
            commit.files.push_back({QString::fromLatin1(words[1]), words[2].toLongLong(), words[3]});
        else if (words.first() == "Salt" && words.size() == 3 && words[2].size() == 2 * SealSaltSize)
            salts.emplace_back(QString::fromLatin1(words[1]), words[2]);
    }
    commit.line = std::max<qint64>(commit.line, commit.lineage.size());
    // Salts are matched after all lines are read, so their order among the File lines does not
    // matter; one whose file is not named is dropped.
    for (WebdenCommitFile& file : commit.files)
        for (const auto& [name, salt] : salts)
            if (file.name.compare(name, Qt::CaseInsensitive) == 0)
                file.salt = salt;
    return commit;
}

} // namespace

std::optional<WebdenCommit> WebdenCommit::Parse(const QByteArray& text)
{
    // The last "Check " is the one that counts, as an uploader's name in the By line may hold the
    // same word.
    const qsizetype check = text.lastIndexOf("Check ");
    if (!text.startsWith(Heading) || check < 0 || text.mid(check + 6, 16) != Check(text.left(check)))
        return std::nullopt;
    const WebdenCommit commit = ReadLines(text.left(check));
    // The largest number is refused because the next upload takes one more, which would overflow.
    // The digest must have the 64 hex digits of a SHA-256.
    const bool whole = IsName(commit.pack) && commit.number > 0 && commit.number < LastNumber &&
                       IsName(commit.backup) && !commit.files.empty() &&
                       std::ranges::all_of(commit.files, [](const WebdenCommitFile& file) {
                           return IsName(file.name) && file.size > 0 && file.digest.size() == 64;
                       });
    return whole ? std::optional(commit) : std::nullopt;
}

std::optional<WebdenCommit> WebdenCommit::Of(const WEBDEN_STATUS& status)
{
    // strnlen stops at the end of the field, so a damaged record without an ending zero is not
    // read beyond it.
    const QByteArray text(status.commit, qsizetype(strnlen(status.commit, sizeof(status.commit))));
    return text.isEmpty() ? std::nullopt : Parse(text);
}

std::optional<WebdenCommit> WebdenCommit::Salvage(const QByteArray& text)
{
    if (!text.startsWith(Heading))
        return std::nullopt;
    // A text cut off before its check is read to its end. The pack and the upload's own id must
    // both be there, so a commit without an Id line yields nothing here, while missing files or a
    // number of 0 are let through.
    const qsizetype check = text.lastIndexOf("\nCheck ");
    WebdenCommit commit = ReadLines(check < 0 ? text : text.left(check + 1));
    if (!IsName(commit.pack) || !IsName(commit.id))
        return std::nullopt;
    return commit;
}

QString WebdenCommit::PackOfDamaged(const WEBDEN_STATUS& status)
{
    const QByteArray text(status.commit, qsizetype(strnlen(status.commit, sizeof(status.commit))));
    if (!text.startsWith(Heading))
        return {};
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith("Pack ") && IsName(QString::fromLatin1(line.mid(5))))
            return QString::fromLatin1(line.mid(5));
    return {};
}

// The salts come back as raw bytes, half as long as the hex in the commit, and files without one
// are skipped.
QList<QByteArray> WebdenCommit::Salts() const
{
    QList<QByteArray> salts;
    for (const WebdenCommitFile& file : files)
        if (!file.salt.isEmpty())
            salts << QByteArray::fromHex(file.salt);
    return salts;
}

// An empty record is no damage: it holds no commit at all, and Of gives nothing for both, hence
// the look at the first byte.
bool WebdenCommitDamaged(const WEBDEN_STATUS& status)
{
    return status.commit[0] != 0 && !WebdenCommit::Of(status);
}

QString WebdenCommitDateWords(const QString& date)
{
    return DateWords(CommitDate(date));
}

QString WebdenCommitLines(const WebdenCommit& commit, const QString& serverStamp)
{
    // A commit of an earlier build has no date: the server's time of the data file then stands for it.
    QDateTime when = CommitDate(commit.date);
    // The stamp's first word is taken as seconds since 1970. A missing or unreadable one gives 0,
    // and the text then carries no date instead of one in 1970.
    if (const qint64 written = serverStamp.section(' ', 0, 0).toLongLong(); !when.isValid() && written > 0)
        when = QDateTime::fromSecsSinceEpoch(written);
    const QString by = commit.by.isEmpty() ? QString() : " by " + OutsideText(commit.by, 40);
    return Format("upload number %d%s%s", commit.number, by, DateWords(when));
}

// The file is hashed as it is read, not loaded whole. A read that fails midway also gives an empty
// result, never the digest of a part.
QByteArray WebdenFileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

QString WebdenPhotosLeftOver(const QStringList& listed, const WebdenCommit& commit)
{
    QStringList left;
    // A photo file counts as left over when the site lists it and the commit does not name it;
    // both comparisons ignore case.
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
