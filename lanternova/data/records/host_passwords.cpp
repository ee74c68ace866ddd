#include "lanternova/data/records/host_passwords.h"

#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/safe_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <optional>
#include <span>
#include <utility>

namespace {

// Every password kept beside a record in this run, by the name in its mark.
QMap<QString, QString> Known;
// The marks of the record as it was last read or written.
QStringList OnDisk;
// The marks whose password could not be read, as the user has been told of them.
QStringList ToldUnread;

constexpr int NameLength = 12;

QString NewName()
{
    QString name;
    while (name.isEmpty() || Known.contains(name))
        name = QString::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 16)
                   .rightJustified(NameLength, '0');
    return name;
}

// The check of a password's line: a line cut short or with a byte changed gives no password, never a shorter or
// altered one.
QByteArray LineCheck(const QByteArray& utf8)
{
    return QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(16);
}

// One line a password, "name<TAB>base64 of its UTF-8<TAB>check", the whole scrambled as a record of the file.
QByteArray Content(const QStringList& names)
{
    QByteArray content = "\r\n";
    for (const QString& name : names)
        if (Known.contains(name)) {
            const QByteArray utf8 = Known.value(name).toUtf8();
            content += name.toLatin1() + '\t' + utf8.toBase64() + '\t' + LineCheck(utf8) + "\r\n";
        }
    EncryptRecord(std::as_writable_bytes(std::span(content.data(), std::size_t(content.size()))), 0);
    return content;
}

// The password of a line, "name<TAB>base64<TAB>check<CR>", whole: an earlier build's line has no check, and is taken
// only when it ends as written and its base64 is sound. Nothing for a line that is cut, damaged, or longer than any
// password that is written here.
std::optional<std::pair<QString, QString>> LinePassword(QByteArray line)
{
    if (!line.endsWith('\r'))
        return std::nullopt;
    line.chop(1);
    const QList<QByteArray> parts = line.split('\t');
    if ((parts.size() != 2 && parts.size() != 3) || parts[0].size() != NameLength)
        return std::nullopt;
    const QByteArray::FromBase64Result utf8 =
        QByteArray::fromBase64Encoding(parts[1], QByteArray::AbortOnBase64DecodingErrors);
    if (!utf8 || utf8.decoded.toBase64() != parts[1] || (parts.size() == 3 && LineCheck(*utf8) != parts[2]))
        return std::nullopt;
    const QString plain = QString::fromUtf8(*utf8);
    if (plain.size() > HostPasswordLimit || plain.toUtf8() != *utf8)
        return std::nullopt;
    return std::pair(QString::fromLatin1(parts[0]), plain);
}

} // namespace

QString MarkHostPassword(const QString& plain, QChar lead)
{
    const QString name = Known.key(plain);
    if (!name.isEmpty())
        return lead + name;
    const QString made = NewName();
    Known.insert(made, plain);
    return lead + made;
}

std::optional<QString> MarkedHostPassword(const QString& field, QChar lead)
{
    if (field.size() != NameLength + 1 || field.front() != lead || !Known.contains(field.mid(1)))
        return std::nullopt;
    return Known.value(field.mid(1));
}

QStringList ReadHostPasswords(const QString& folder, const QStringList& marks)
{
    OnDisk = marks;
    // What the disk holds is what the marks name.
    for (const QString& mark : marks)
        Known.remove(mark.mid(1));
    if (marks.isEmpty())
        return {};
    if (std::optional<QByteArray> content = ReadWholeFile(JoinPath(folder, HostPasswordFile))) {
        DecryptRecord(std::as_writable_bytes(std::span(content->data(), std::size_t(content->size()))), 0);
        for (const QByteArray& line : content->split('\n'))
            if (const std::optional<std::pair<QString, QString>> kept = LinePassword(line))
                Known.insert(kept->first, kept->second);
    }
    QStringList unread;
    for (const QString& mark : marks)
        if (!Known.contains(mark.mid(1)))
            unread << mark;
    return unread;
}

bool WriteHostPasswords(const QString& folder, const QStringList& marks)
{
    QStringList names;
    for (const QString& mark : marks + OnDisk)
        if (!names.contains(mark.mid(1)))
            names << mark.mid(1);
    // Nothing on the disk or in memory names a password beside the record.
    const QString path = JoinPath(folder, HostPasswordFile);
    if (names.isEmpty() && (!QFile::exists(path) || QFile::remove(path)))
        return true;
    // Written whole or not at all, and a failure told, as the record's own.
    QByteArray content = Content(names);
    const RecordPlace place{.folder = folder, .name = HostPasswordFile, .marksDamaged = false};
    return DataFile(FileOperation::Create, place, std::as_writable_bytes(std::span(content.data(), content.size())));
}

void HostPasswordsWritten(const QStringList& marks)
{
    OnDisk = marks;
}

bool FirstTellOfUnread(const QString& mark)
{
    if (mark.isEmpty() || ToldUnread.contains(mark))
        return false;
    ToldUnread << mark;
    return true;
}

void ForgetHostPasswords()
{
    Known.clear();
    OnDisk.clear();
    ToldUnread.clear();
}

bool SitePassword::Set(const QString& plain)
{
    if (plain.size() > HostPasswordLimit)
        return false;
    if (const std::optional<QString> text = EncodeName(plain); text && plain.size() <= encoded.Limit) {
        encoded = *text;
        return true;
    }
    encoded = MarkHostPassword(plain, Lead);
    return true;
}

QString SitePassword::Plain() const
{
    const QString field = encoded.Text();
    if (const std::optional<QString> kept = MarkedHostPassword(field, Lead))
        return *kept;
    return DecodeName(field).value_or(QString());
}

QString SitePassword::Mark() const
{
    const QString field = encoded.Text();
    return !field.isEmpty() && field.front() == Lead ? field : QString();
}
