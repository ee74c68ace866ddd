#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <QString>
#include <QStringList>

// Passwords that a host or a mail provider issues: up to HostPasswordLimit characters, of any letters. One that its
// field in the preferences can hold is stored there, byte for byte as it always was. Another is kept beside the
// record, in HostPasswordFile of the same folder, scrambled as the records are, and the field holds only a mark that
// names it. A mark is never a password that the field could hold: read without this file it is no password.

inline constexpr int HostPasswordLimit = 128;
inline constexpr char HostPasswordFile[] = "Passwords.kvl";

// The field's text for a password kept beside the record: a new mark, or the one that already keeps it.
QString MarkHostPassword(const QString& plain, QChar lead);
// The password that a mark names; nothing when the text is no mark of this lead or names nothing known.
std::optional<QString> MarkedHostPassword(const QString& field, QChar lead);

// Reads the passwords kept beside the record in the folder, which names the marks it holds. Gives the marks whose
// password the file does not hold whole (missing, damaged, or longer than any password that is kept): they name no
// password, rather than a wrong one.
QStringList ReadHostPasswords(const QString& folder, const QStringList& marks);
// Writes beside the record, before the record is written with these marks, the passwords that they and the record
// now on the disk name, so that a write cut in between leaves either whole. Tells the user of a failure.
bool WriteHostPasswords(const QString& folder, const QStringList& marks);
// Whether the user is yet to hear that the password of this mark could not be read: once a run for each.
bool FirstTellOfUnread(const QString& mark);
// After the record itself is written.
void HostPasswordsWritten(const QStringList& marks);
// As a run starts: no password beside a record is known.
void ForgetHostPasswords();

// The FTP password of the Webden site. Its field is that of the older record: up to 19 of the characters that
// EncodeName takes, encoded with it.
struct SitePassword {
    static constexpr QChar Lead = u'*'; // never one of EncodeName's characters

    FixedText<20> encoded;

    // False, and unchanged, for one of more than HostPasswordLimit characters.
    bool Set(const QString& plain);
    QString Plain() const;
    bool IsEmpty() const { return encoded.IsEmpty(); }
    // The mark that names the password beside the record, or nothing.
    QString Mark() const;
};
