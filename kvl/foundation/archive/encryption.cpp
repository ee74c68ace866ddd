/*
 * Seals and opens whole files and short strings in memory, under a pass phrase that
 * GenerateFullPassword mixes from a setting and the caller's password. EncryptFile adds a marker
 * to the plain bytes, seals them and may append a password block outside the seal. DecryptContent
 * undoes these steps in reverse, and DecryptFile writes its result back. The attach flag used for
 * a file must match the detach flag used later. Strings take the same phrase and seal, but have
 * neither marker nor block.
 */
#include "kvl/foundation/archive/encryption.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/crypto.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"

namespace {

constexpr char StandardPassPhrase[] = "h4Hw6UyL5hCg2IyH2vTi";
constexpr char MarkerText[] = "Decryption successful";
// Both block sizes are part of the file layout: after a change to either, files encrypted earlier
// can no longer be opened.
constexpr int MarkerSize = 100;
constexpr int PasswordBlockSize = 128;

constexpr char Encrypting[] = "Encrypting Data";
constexpr char Decrypting[] = "Decrypting Data";
constexpr char NoEncryptionKey[] = "Unable to generate encryption encryption key.";
constexpr char NoDecryptionKey[] = "Unable to generate encryption key.";

Reported<DecryptResult> FailWith(DecryptResult result, const QString& text, const QString& title)
{
    return {result, text, title};
}

// The result is exactly 128 bytes in each case. An empty password or key gives all zeros, and a
// failed or oversized encryption gives the error text padded with zeros, so the file itself is
// still encrypted.
QByteArray PasswordBlock(const QString& password)
{
    const QByteArray key = Setting("Keys/PublicKey").toLatin1();
    QByteArray block;
    if (!password.isEmpty() && !key.isEmpty()) {
        const auto encrypted = EncryptWithPublicKey(ToCodePage(password), QByteArray::fromBase64(key));
        block = encrypted && encrypted->size() <= PasswordBlockSize ? *encrypted : "Error attaching password";
    }
    return block.leftJustified(PasswordBlockSize, 0);
}

Decryption Refused(DecryptResult result, const QString& text, const QString& title)
{
    Decryption refused;
    // Only the Reported part is filled in; plain stays empty.
    static_cast<Reported<DecryptResult>&>(refused) = FailWith(result, text, title);
    return refused;
}

// Nothing when the content holds its password block, else why not.
std::optional<Decryption> DetachPassword(const QString& path, std::optional<QByteArray>& content)
{
    const char* title = "Detaching Encryption Password";
    // Asked before the content is looked at, so that a missing file gets its own words rather than
    // those for a failed read.
    if (!FileExists(path))
        return Refused(DecryptResult::Failed, Format("Unable to locate encrypted file:\n\n%s", GetFileName(path)),
                       title);
    if (!content)
        return Refused(DecryptResult::Failed, "Unable read encrypted file.", title);
    if (content->size() < PasswordBlockSize)
        return Refused(DecryptResult::Failed, "Unable to detach password.", title);
    // Shortens the caller's content in place, leaving just the sealed bytes. The block is dropped
    // without being read.
    content->chop(PasswordBlockSize);
    return std::nullopt;
}

bool HasMarker(const QByteArray& plain)
{
    // sizeof takes in the closing zero, so 22 bytes are compared: the 21 characters and the zero
    // after them. The other 78 bytes of the marker block are not looked at.
    return plain.right(MarkerSize).startsWith(QByteArrayView(MarkerText, sizeof MarkerText));
}

} // namespace

QByteArray GenerateFullPassword(const QString& password)
{
    QByteArray constant = ToCodePage(Setting("Keys/PassPhrase"));
    if (constant.isEmpty())
        constant = StandardPassPhrase;
    const QByteArray own = ToCodePage(password);
    // Besides giving the constant alone for an empty password, this keeps the remainder below from
    // dividing by zero.
    if (own.isEmpty())
        return constant;
    // The shorter of the two is repeated, so that every character of a long password counts.
    QByteArray phrase;
    // The bytes are added and cut to one byte. With the constant "AB" and the password "123", the
    // sums 65+49, 66+50 and 65+51 give "rtt". Any change here makes existing files and strings
    // unreadable.
    for (qsizetype i = 0; i < std::max(constant.size(), own.size()); ++i)
        phrase += char(constant.at(i % constant.size()) + own.at(i % own.size()));
    return phrase;
}

Reported<Severity> EncryptFile(const QString& path, const QString& password, bool attachPassword)
{
    if (!FileExists(path))
        return Noticed("Unable to initialize database for encryption.", Encrypting);
    // The limit leaves room for everything added below, so that the finished file still passes the
    // size check in DecryptContent. The password block is counted even when it is not attached.
    if (GetFileSize(path) > LargestBackupFile - MarkerSize - SealOverhead - PasswordBlockSize)
        return Noticed("Unable to allocate memory for encryption.", Encrypting);
    std::optional<QByteArray> plain = ReadWholeFile(path);
    if (!plain)
        return Noticed("Unable to read file for encryption.", Encrypting);
    // The marker is sealed along with the content, so it can be found again only after a correct
    // decryption.
    plain->append(QByteArray(MarkerText).leftJustified(MarkerSize, 0));

    auto [sealed, failure] = Seal(*plain, GenerateFullPassword(password));
    if (failure != CryptoFailure::None)
        return Noticed(failure == CryptoFailure::NoKey ? NoEncryptionKey : "Unable to encrypt file.", Encrypting);
    // Appended after sealing, so it must be taken off before the file can be unsealed.
    if (attachPassword)
        sealed += PasswordBlock(password);
    if (ReplaceFile(path, sealed))
        return {};
    return LackedRoom() ? Warned(DiskFullText(path), Encrypting)
                        : Noticed("Unable to write encrypted file.", Encrypting);
}

Decryption DecryptContent(const QString& path, const QByteArray& passPhrase, bool detachPassword)
{
    using enum DecryptResult;
    const QString name = GetFileName(path);
    if (GetFileSize(path) > LargestBackupFile)
        return Refused(Failed, "Unable to allocate memory for decryption.", Decrypting);
    std::optional<QByteArray> sealed = ReadWholeFile(path);
    // Has to come before Unseal, which would otherwise get the 128 outer bytes as part of the
    // sealed data. A failed read is passed on too, and gets its words there.
    if (detachPassword)
        if (std::optional<Decryption> refused = DetachPassword(path, sealed))
            return *refused;
    // Even an empty file, once encrypted, has the seal's overhead and the 100 marker bytes.
    if (!sealed || sealed->size() < SealOverhead + MarkerSize)
        return Refused(Failed, Format("Unable to read file for decryption:\n\n%s", name), Decrypting);

    auto [plain, failure] = Unseal(*sealed, passPhrase);
    if (failure == CryptoFailure::NoKey)
        return Refused(Failed, NoDecryptionKey, Decrypting);
    if (failure == CryptoFailure::Refused)
        return Refused(WrongPassword, Format("Unable to decrypt file:\n\n%s", name), Decrypting);
    // A second check after Unseal has accepted the data; both report WrongPassword.
    if (!HasMarker(plain))
        return Refused(WrongPassword, Format("Unable to decrypt database:\n\n%s", name), "Validating Decryption");
    plain.chop(MarkerSize);
    Decryption found;
    found.plain = std::move(plain);
    return found;
}

Reported<DecryptResult> DecryptFile(const QString& path, const QString& password, bool detachPassword)
{
    const Decryption found = DecryptContent(path, GenerateFullPassword(password), detachPassword);
    if (!found)
        return found;
    // The file at the path is untouched until here, so a wrong password leaves it encrypted as it
    // was.
    if (ReplaceFile(path, found.plain))
        return {};
    if (LackedRoom())
        return FailWith(DecryptResult::NoRoom, DiskFullText(path), Decrypting);
    return FailWith(DecryptResult::Failed, Format("Unable to write decrypted file:\n\n%s", GetFileName(path)),
                    Decrypting);
}

Reported<Severity> EncryptString(QString& text, const QString& password)
{
    const auto [sealed, failure] = Seal(text.toUtf8(), GenerateFullPassword(password));
    if (failure != CryptoFailure::None)
        return Noticed(failure == CryptoFailure::NoKey ? NoEncryptionKey : "Unable to encrypt string.",
                       "Encrypting String");
    // The text changes only on success; after a failure the caller still has the plain one.
    text = sealed.toBase64();
    return {};
}

Reported<DecryptResult> DecryptString(QString& text, const QString& password)
{
    const char* title = "Decrypting String";
    const auto [plain, failure] = Unseal(QByteArray::fromBase64(text.toLatin1()), GenerateFullPassword(password));
    if (failure == CryptoFailure::NoKey)
        return FailWith(DecryptResult::Failed, NoDecryptionKey, title);
    if (failure == CryptoFailure::Refused)
        return FailWith(DecryptResult::WrongPassword, "Unable to decrypt string.", title);
    // The bytes are read as UTF-8, which matches the toUtf8 in EncryptString.
    text = plain;
    return {};
}
