#pragma once

#include <QString>

// An encrypted file is the sealed content, with a 100-byte marker block at its end, and then a 128-byte block that
// holds the password under the setting "Keys/PublicKey", or zeros. Failures are shown to the user, and a file is
// replaced only by its complete result.

enum class DecryptResult { Done = 0, Failed = 1, WrongPassword = 2 };

// Files are sealed and opened in memory, so no encrypted archive of a backup is larger than this. The largest
// database is a small fraction of it.
inline constexpr qint64 LargestBackupFile = 1 << 30;

// The password mixed into the setting "Keys/PassPhrase", whose standard value lets packs exchange files.
QByteArray GenerateFullPassword(const QString& password);

bool EncryptData(const QString& path, const QString& password, bool attachPassword = true);
// A damaged file cannot be told from a wrong password.
DecryptResult DecryptData(const QString& path, const QString& password, bool detachPassword = true);

// What DecryptData finds in a file, without writing it or showing anything, so that it can run on any thread: the
// plain content, or the message and title that DecryptData shows. The pass phrase is GenerateFullPassword's.
struct Decryption {
    DecryptResult result = DecryptResult::Failed;
    QByteArray plain;
    QString text, title;
};
Decryption DecryptContent(const QString& path, const QByteArray& passPhrase, bool detachPassword = true);

// The encrypted text is Base64.
bool EncryptString(QString& text, const QString& password);
DecryptResult DecryptString(QString& text, const QString& password);
