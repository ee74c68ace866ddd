/*
 * Feeds made-up archives to the archive and encryption code and ends the run when a promise of
 * that code is broken. Each input picks a dress, an answer and a size limit, and the rest of it
 * becomes the archive file, sealed or encrypted where the dress asks for it. The file is then
 * unpacked into a target folder and searched for one entry in memory. The target is erased at the
 * end, so that the next input starts without it.
 */
#include "fuzz/unattended.h"
#include "kvl/foundation/archive/archive_reader.h"
#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/crypto.h"
#include "kvl/platform/implode.h"
#include "kvl/platform/safe_file.h"

#include <QDir>
#include <QDirIterator>
#include <fuzzer/FuzzedDataProvider.h>
#include <zlib.h>

namespace {

constexpr char Password[] = "secret";

// Chance finds no checksum and no tag, so some inputs are dressed up until they get past one.
enum class Dress { AsItIs, Entries, EncryptedFile, SealedContent, Encrypted, kMaxValue = Encrypted };

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

QByteArray Imploded(QByteArrayView plain, ImplodeMode mode)
{
    QByteArray packed;
    const auto read = [&](std::span<std::uint8_t> buffer) {
        const std::size_t size = std::min<std::size_t>(buffer.size(), plain.size());
        std::copy_n(plain.begin(), size, buffer.begin());
        // The view shrinks with each read, so a read returns 0 once all the bytes are handed over.
        plain = plain.sliced(size);
        return size;
    };
    const auto write = [&](std::span<const std::uint8_t> bytes) {
        packed.append(QByteArrayView(bytes.data(), bytes.size()));
        return true;
    };
    Implode(read, write, mode);
    return packed;
}

// The names are the input's. Each content is either packed soundly, or taken for packed bytes.
QByteArray Entries(FuzzedDataProvider& input)
{
    QByteArray entries;
    for (int count = 0; count < 4 && input.remaining_bytes() > 0; ++count) {
        ARCHIVE_ENTRY entry;
        // A name may fill all 176 bytes and so lack its ending zero, which the reader has to
        // refuse.
        std::ranges::copy(input.ConsumeRandomLengthString(sizeof entry.name), entry.name.bytes);
        QByteArray content = Bytes(input.ConsumeRandomLengthString());
        // Taken before the packing, since the reader sums the expanded bytes. Left unpacked, an
        // empty content gives size 0 and checksum 0, which the reader takes for a sound empty
        // file.
        entry.crc = crc32(0, reinterpret_cast<const Bytef*>(content.constData()), content.size());
        if (input.ConsumeBool())
            content = Imploded(content, ImplodeMode(input.ConsumeBool()));
        entry.compressedSize = content.size();
        entries.append(reinterpret_cast<const char*>(&entry), sizeof entry).append(content);
    }
    return entries;
}

} // namespace

// In place of OpenSSL's key derivation, which is slow on purpose.
extern "C" int EVP_PBE_scrypt(const char*, size_t, const unsigned char* salt, size_t saltSize, uint64_t, uint64_t,
                              uint64_t, uint64_t, unsigned char* key, size_t keySize)
{
    // The key is the salt over and over: a salt of 16 bytes fills a key of 32 bytes twice. The
    // same salt therefore gives the same key when the file is opened again.
    for (size_t i = 0; i < keySize; ++i)
        key[i] = salt[i % saltSize];
    return 1;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartUnattended();
    // The reader's IsDataFile goes by these extensions, which decide whether a damaged entry ends
    // the unpacking or may be passed over.
    FileExt = {{".exe", ".ln4", ".ln4a", ".ln4t"}};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString archive = DefaultTargetPath("archive");
    static const QString target = DefaultTargetPath("target");
    static const QString header = GetZipHeader("Lanternova");
    FuzzedDataProvider input(data, size);
    // Numbers come from the end of the data and strings from its front, so another order of these
    // calls would change what stored inputs mean.
    const auto dress = input.ConsumeEnum<Dress>();
    AnswerYes = input.ConsumeBool();
    const qint64 limit = input.ConsumeIntegralInRange<qint64>(0, 4096);

    QByteArray content =
        dress == Dress::Entries ? header.toLatin1() + Entries(input) : Bytes(input.ConsumeRemainingBytesAsString());
    PutFile(archive, dress == Dress::SealedContent ? Seal(content, GenerateFullPassword(Password)).bytes : content);
    if (dress == Dress::Encrypted) {
        Require(EncryptFile(archive, Password) && DecryptFile(archive, Password) && ReadWholeFile(archive) == content,
                "decryption gives back what was encrypted");
    } else if (dress == Dress::EncryptedFile) {
        Require(!DecryptFile(archive, Password, AnswerYes) && ReadWholeFile(archive) == content,
                "a forged file is refused and left alone");
    } else if (dress == Dress::SealedContent) {
        DecryptFile(archive, Password, false);
    }
    // Answered Yes, the questions unpack the archive again, passing over one damaged entry more each time.
    UnpackAnswers answers{.anyHeader = AnswerYes};
    Unpacking unpacked;
    do {
        unpacked = UnpackArchive(archive, target, header, "backup", answers, {}, [&](const QString&) { return limit; });
        answers.passOver.insert(unpacked.entry);
    } while (AnswerYes && unpacked.fault == UnpackFault::Damaged);
    for (QDirIterator files(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        Require(QFileInfo(files.next()).size() <= limit, "no entry expands past its limit");
    const std::optional<QByteArray> note = ReadArchiveEntry(archive, header.size(), "LN4Backup.txt", limit);
    Require(!note || note->size() <= limit, "an entry read into memory stops at its limit");

    // Files left here would be measured against the limit of the next input, which may be smaller.
    Require(EraseFolder(target), "what was unpacked can be erased");
    // Has to follow the erasing: only then is the archive the one thing that may remain in the
    // folder.
    Require(QDir(DefaultTargetPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
                QStringList{"archive"},
            "nothing is written outside the target folder");
    return 0;
}
