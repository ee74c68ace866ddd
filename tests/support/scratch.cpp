/*
 * Gives each test fresh surroundings and makes the whole, broken and cut pictures that photo tests
 * need. The environment, clock, data folders and desktop opener are globals of the process, so
 * each Scratch sets them anew before its test runs. The picture makers only return bytes; PutFile
 * is what brings content into the scratch folder. FullDisk stands apart and limits file sizes for
 * as long as it lives.
 */
#include "tests/support/scratch.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/record_files.h"
#include "lanternova/data/store/transfer_files.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QtEndian>

namespace {
// What was handed to the desktop's programs.
QList<QUrl>& HandedOver()
{
    static QList<QUrl> urls;
    return urls;
}
} // namespace

Scratch::Scratch()
{
    // Where test.sh unpacks the servers that may not be installed beside vsftpd, named while HOME is still the user's.
    if (qEnvironmentVariableIsEmpty("LANTERNOVA_PEERS"))
        qputenv("LANTERNOVA_PEERS",
                QFile::encodeName(qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + "/.cache") +
                                  "/lanternova/peers"));
    qputenv("HOME", QFile::encodeName(folder.path()));
    qputenv("LANTERNOVA_HOME", QFile::encodeName(Path("home")));
    SetProgramInfo({.productName = "Lanternova"});
    SetNow(QDateTime({2026, 9, 12}, {19, 30}));
    SetUpFileSets();
    FileDir[DataSet::Active] = Path("home/Data");
    FileDir[DataSet::Archive] = Path("home/Data/Archive 1");
    // Only the active data folder is made here; the archive's is just named.
    MakePrivateFolder(FileDir[DataSet::Active]);
    DataFilesDamaged = RepairDataFiles = ReportAborted = false;
    // The real converter lies beside the tests; a test that wants one stands its own in.
    ConverterFolder = Path("no converter");
    // The list outlives a test, so what an earlier test opened must be dropped.
    HandedOver().clear();
    SetDesktopStandIn([](const QUrl& url) {
        HandedOver() << url;
        return true;
    });
}

Scratch::~Scratch()
{
    SetDesktopStandIn({});
}

QString Scratch::PutFile(const QString& name, const QByteArray& content) const
{
    MakePrivateFolder(QFileInfo(Path(name)).path());
    EXPECT_TRUE(ReplaceFile(Path(name), content));
    return Path(name);
}

// A whole path passes through QDir::filePath unchanged. A file that cannot be read gives the same
// empty result as an empty file.
QByteArray Scratch::FileContent(const QString& name) const
{
    return ReadWholeFile(QDir(folder.path()).filePath(name)).value_or(QByteArray());
}

// The word follows the JPEG's end marker, where a decoder stops, so pictures with different words
// look alike but differ in their bytes.
QByteArray Scratch::Picture(const QByteArray& word, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(&buffer, "JPG");
    return bytes + word;
}

std::array<QByteArray, 2> Scratch::BrokenPictures()
{
    QByteArray jpeg = Picture({});
    // FF DA starts the scan. Its marker takes 2 bytes and its header 12 for three colour
    // components, so 14 bytes on is the very start of the coded data. There FF may be followed
    // only by a zero or a restart marker, which 24 is not.
    jpeg.insert(jpeg.indexOf("\xff\xda") + 14, "\xff\x24");
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    QImage(2, 2, QImage::Format_RGB32).save(&buffer, "BMP");
    // Width and height stand at bytes 18 and 22 of a BMP, as little-endian 32-bit numbers; the 2
    // by 2 pixels behind them stay as they are.
    qToLittleEndian<qint32>(30000, bmp.data() + 18);
    qToLittleEndian<qint32>(30000, bmp.data() + 22);
    return {jpeg, bmp};
}

QByteArray Scratch::PictureWithStrayBytes()
{
    QByteArray jpeg = Picture({});
    // The length is given because the bytes begin with a zero, which would otherwise end the text
    // at once.
    jpeg.insert(jpeg.indexOf("\xFF\xDB"), QByteArray("\0\x17\x2A", 3)); // before its quantisation tables
    return jpeg;
}

std::array<QByteArray, 4> Scratch::CutPictures()
{
    // Enough detail that most of the JPEG is its coded scan.
    QImage picture(64, 48, QImage::Format_RGB32);
    // The factors keep each colour within a byte: at most 63 * 4 = 252 and 47 * 5 = 235.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, x * y % 256));
    QByteArray jpeg, bmp;
    QBuffer jpegBuffer(&jpeg), bmpBuffer(&bmp);
    jpegBuffer.open(QIODevice::WriteOnly);
    bmpBuffer.open(QIODevice::WriteOnly);
    picture.save(&jpegBuffer, "JPG", 90);
    picture.save(&bmpBuffer, "BMP");
    // The 2 bytes chopped from the third picture are the JPEG's end marker.
    return {jpeg.left(jpeg.size() * 60 / 100), jpeg.left(jpeg.size() * 95 / 100), jpeg.chopped(2), bmp.chopped(100)};
}

// Writes the file by hand, LZW coding included, so that the block structure is known and the last
// data block can be left out. The coder sends each pixel as its own colour code and builds no
// strings, but must still widen its codes when a decoder's growing table would.
QByteArray Scratch::Gif(bool lastBlock)
{
    // The 16 colours are codes 0 to 15, Clear is 16 and End is 17, so a decoder's first table
    // entry is 18.
    constexpr int Width = 64, Height = 48, RootBits = 4, Clear = 1 << RootBits, End = Clear + 1, CodesPerClear = 200;
    const auto word = [](QByteArray& to, int value) { to += char(value & 0xFF), to += char(value >> 8); };
    QByteArray gif = "GIF89a";
    word(gif, Width), word(gif, Height);
    gif += QByteArray("\xF3\x00\x00", 3); // a table of 16 colours
    for (int colour = 0; colour < 16; ++colour)
        gif += char(colour * 16), gif += char(255 - colour * 16), gif += char(colour * 8);
    gif += QByteArray("\x21\xF9\x04\x00\x00\x00\x00\x00", 8); // a graphic control extension
    gif += '\x2C', word(gif, 0), word(gif, 0), word(gif, Width), word(gif, Height), gif += '\0';
    gif += char(RootBits);
    // Only single pixels, with a clear code often enough that the codes stay narrow; the widths are the decoder's.
    QByteArray coded;
    quint32 held = 0;
    int heldBits = 0, bits = RootBits + 1, sinceClear = 0;
    // Packs codes from the lowest bit up and sends out each full byte. Code 16 and then code 3, at
    // 5 bits each, make 16 + 3 * 32 = 112: one byte 0x70 goes out and 2 bits stay held.
    const auto put = [&](int code) {
        held |= quint32(code) << heldBits;
        for (heldBits += bits; heldBits >= 8; heldBits -= 8, held >>= 8)
            coded += char(held & 0xFF);
    };
    for (int pixel = 0; pixel < Width * Height; ++pixel) {
        // The clear code itself still goes out at the old width; only then does the width fall
        // back to 5 bits.
        if (sinceClear == 0 || sinceClear == CodesPerClear)
            put(Clear), bits = RootBits + 1, sinceClear = 0;
        put((pixel % Width * 3 + pixel / Width * 5) % 16);
        // A decoder adds an entry with each code after the first since a clear. After 15 codes the
        // next free entry is 16 + 1 + 15 = 32, which needs 6 bits; the width becomes 7 after 47
        // codes and 8 after 111. The clear at 200 comes before 9 bits would be needed.
        if (++sinceClear >= 2 && Clear + 1 + sinceClear == 1 << bits)
            ++bits;
    }
    put(End);
    if (heldBits > 0)
        coded += char(held & 0xFF);
    // A block's length is a single byte, hence 255 bytes at most. Without lastBlock only the final
    // block is dropped, and the file still ends properly.
    for (qsizetype at = 0; at < coded.size(); at += 255) {
        const QByteArray block = coded.mid(at, 255);
        if (lastBlock || at + 255 < coded.size())
            gif += char(block.size()) + block;
    }
    // The zero ends the data blocks, and 3B is the trailer that CutGifs chops off.
    return gif + QByteArray("\0\x3B", 2);
}

std::array<QByteArray, 4> Scratch::CutGifs()
{
    const QByteArray gif = Gif();
    return {gif.left(gif.size() * 60 / 100), gif.left(gif.size() * 95 / 100), gif.chopped(1), Gif(false)};
}

std::vector<std::pair<QString, QByteArray>> Scratch::PhotosNotWhole()
{
    const auto [strayMarker, giant] = BrokenPictures();
    const auto [jpeg60, jpeg95, withoutEnd, shortBmp] = CutPictures();
    std::vector<std::pair<QString, QByteArray>> photos{{"Scout000.jpg", strayMarker}, {"Scout000.bmp", giant},
                                                       {"Scout000.jpg", jpeg60},      {"Scout000.jpg", jpeg95},
                                                       {"Scout000.jpg", withoutEnd},  {"Scout000.bmp", shortBmp}};
    for (const QByteArray& gif : CutGifs())
        photos.emplace_back("Scout000.gif", gif);
    return photos;
}

const QList<QUrl>& Scratch::Opened() const
{
    return HandedOver();
}

QString TestFile(const QString& name)
{
    return ShippedFile("../test-files/" + name);
}

FullDisk::FullDisk(rlim_t room)
{
    // Only the soft limit is lowered. The hard one stays, since a process without privileges could
    // not raise it again for the destructor. The test program ignores SIGXFSZ, so a write beyond
    // the limit fails with an error instead of ending the process.
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &usual);
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

// The size comes first because only the first 80 bytes are shown.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes " << testing::PrintToString(bytes.left(80).toStdString());
}
