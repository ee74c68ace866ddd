#include "lanternova/data/records/host_passwords.h"

#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/safe_file.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <span>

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

// One line a password, "name<TAB>base64 of its UTF-8", the whole scrambled as a record of the file.
QByteArray Content(const QStringList& names)
{
    QByteArray content = "\r\n";
    for (const QString& name : names)
        if (Known.contains(name))
            content += name.toLatin1() + '\t' + Known.value(name).toUtf8().toBase64() + "\r\n";
    EncryptRecord(std::as_writable_bytes(std::span(content.data(), std::size_t(content.size()))), 0);
    return content;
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
        for (const QByteArray& line : content->split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split('\t');
            if (parts.size() != 2 || parts[0].size() != NameLength)
                continue;
            // Longer than any password that is written here: the file is damaged, and the password is not taken.
            const QString plain = QString::fromUtf8(QByteArray::fromBase64(parts[1]));
            if (plain.size() <= HostPasswordLimit)
                Known.insert(QString::fromLatin1(parts[0]), plain);
        }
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
