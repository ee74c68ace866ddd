#pragma once

#include "kvl/foundation/text/outcome.h"

// An encrypted file is the sealed content, with a 100-byte marker block at its end, and then a 128-byte block that
// holds the password under the setting "Keys/PublicKey", or zeros. Failures come back with the leader's words, and a
// file is replaced only by its complete result. Nothing is shown, so that the work can run on any thread.

// NoRoom: the disk has no room for the plain file, a warning; the words of the others are notices.
enum class DecryptResult { Done = 0, Failed = 1, WrongPassword = 2, NoRoom = 3 };

// Files are sealed and opened in memory, so no encrypted archive of a backup is larger than this. The largest
// database is a small fraction of it.
inline constexpr qint64 LargestBackupFile = 1 << 30;

// The password mixed into the setting "Keys/PassPhrase", whose standard value lets packs exchange files.
QByteArray GenerateFullPassword(const QString& password);

Reported<Severity> EncryptFile(const QString& path, const QString& password, bool attachPassword = true);
// A damaged file cannot be told from a wrong password.
Reported<DecryptResult> DecryptFile(const QString& path, const QString& password, bool detachPassword = true);

// What DecryptFile finds in a file, without writing it: the plain content, or the words. The pass phrase is
// GenerateFullPassword's.
struct Decryption : Reported<DecryptResult> {
    QByteArray plain;
};
Decryption DecryptContent(const QString& path, const QByteArray& passPhrase, bool detachPassword = true);

// The encrypted text is Base64.
Reported<Severity> EncryptString(QString& text, const QString& password);
Reported<DecryptResult> DecryptString(QString& text, const QString& password);
