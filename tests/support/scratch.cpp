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
    qputenv("HOME", QFile::encodeName(folder.path()));
    qputenv("LANTERNOVA_HOME", QFile::encodeName(Path("home")));
    SetProgramInfo({.productName = "Lanternova"});
    SetNow(QDateTime({2026, 9, 12}, {19, 30}));
    SetUpFileSets();
    FileDir[DataSet::Active] = Path("home/Data");
    FileDir[DataSet::Archive] = Path("home/Data/Archive 1");
    MakePrivateFolder(FileDir[DataSet::Active]);
    DataFilesDamaged = RepairDataFiles = ReportAborted = false;
    // The real converter lies beside the tests; a test that wants one stands its own in.
    ConverterFolder = Path("no converter");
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

QByteArray Scratch::FileContent(const QString& name) const
{
    return ReadWholeFile(QDir(folder.path()).filePath(name)).value_or(QByteArray());
}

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
    jpeg.insert(jpeg.indexOf("\xff\xda") + 14, "\xff\x24");
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    QImage(2, 2, QImage::Format_RGB32).save(&buffer, "BMP");
    qToLittleEndian<qint32>(30000, bmp.data() + 18);
    qToLittleEndian<qint32>(30000, bmp.data() + 22);
    return {jpeg, bmp};
}

std::array<QByteArray, 4> Scratch::CutPictures()
{
    // Enough detail that most of the JPEG is its coded scan.
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, x * y % 256));
    QByteArray jpeg, bmp;
    QBuffer jpegBuffer(&jpeg), bmpBuffer(&bmp);
    jpegBuffer.open(QIODevice::WriteOnly);
    bmpBuffer.open(QIODevice::WriteOnly);
    picture.save(&jpegBuffer, "JPG", 90);
    picture.save(&bmpBuffer, "BMP");
    return {jpeg.left(jpeg.size() * 60 / 100), jpeg.left(jpeg.size() * 95 / 100), jpeg.chopped(2), bmp.chopped(100)};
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

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes " << testing::PrintToString(bytes.left(80).toStdString());
}
