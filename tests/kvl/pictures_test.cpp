#include "kvl/foundation/dialogs/photograph.h"
#include "kvl/foundation/files/photo_check.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/platform/paths.h"
#include "tests/support/scratch.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QProcess>
#include <QScopedValueRollback>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include <jpeglib.h>

namespace {

using testing::HasSubstr;

class Pictures : public Scratch {
protected:
    // A JPEG coded in several scans, which its decoder holds whole until the last.
    static QByteArray ProgressiveJpeg(int width, int height)
    {
        QByteArray progressive;
        QBuffer buffer(&progressive);
        QImageWriter writer(&buffer, "JPG");
        writer.setProgressiveScanWrite(true);
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        EXPECT_TRUE(writer.write(picture));
        return progressive;
    }

    struct Coding {
        int components = 3;
        bool progressive = false;
        bool arithmetic = false;
        bool scanPerComponent = false; // sequential, in one scan for each component
    };

    // A JPEG of 64 by 48 pixels with detail in every component, coded as asked.
    static QByteArray EncodedJpeg(const Coding& coding)
    {
        jpeg_compress_struct encoder{};
        jpeg_error_mgr errors{};
        encoder.err = jpeg_std_error(&errors);
        jpeg_create_compress(&encoder);
        unsigned char* coded = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&encoder, &coded, &size);
        constexpr int Width = 64, Height = 48;
        encoder.image_width = Width;
        encoder.image_height = Height;
        encoder.input_components = coding.components;
        const J_COLOR_SPACE spaces[] = {JCS_UNKNOWN, JCS_GRAYSCALE, JCS_UNKNOWN, JCS_RGB, JCS_CMYK};
        encoder.in_color_space = coding.components <= 4 ? spaces[coding.components] : JCS_UNKNOWN;
        jpeg_set_defaults(&encoder);
        encoder.arith_code = coding.arithmetic;
        if (coding.progressive)
            jpeg_simple_progression(&encoder);
        std::vector<jpeg_scan_info> scans(coding.components);
        if (coding.scanPerComponent) {
            for (int component = 0; component < coding.components; ++component)
                scans[component] = {.comps_in_scan = 1, .component_index = {component}, .Se = 63};
            encoder.scan_info = scans.data();
            encoder.num_scans = coding.components;
        }
        jpeg_start_compress(&encoder, TRUE);
        std::vector<JSAMPLE> row(Width * coding.components);
        while (encoder.next_scanline < Height) {
            for (int at = 0; at < int(row.size()); ++at)
                row[at] = JSAMPLE((at * 7 + encoder.next_scanline * 5) * (at % coding.components + 1));
            JSAMPROW rows[] = {row.data()};
            jpeg_write_scanlines(&encoder, rows, 1);
        }
        jpeg_finish_compress(&encoder);
        jpeg_destroy_compress(&encoder);
        QByteArray jpeg(reinterpret_cast<const char*>(coded), qsizetype(size));
        std::free(coded);
        return jpeg;
    }

    // The JPEG cut where its first scan ends, and given its end marker back.
    static QByteArray CutAfterFirstScan(const QByteArray& jpeg)
    {
        const auto byte = [&](qsizetype at) { return uchar(jpeg[at]); };
        const qsizetype scan = jpeg.indexOf("\xFF\xDA");
        qsizetype at = scan + 2 + (byte(scan + 2) << 8 | byte(scan + 3));
        while (byte(at) != 0xFF || byte(at + 1) == 0 || (byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7))
            ++at;
        return jpeg.left(at) + "\xFF\xD9";
    }

    // The most memory that the work takes at once beyond what was in use before it, as the system counts it: the
    // resident pages of no file, which also count what an allocator keeps after it was freed.
    static qint64 PeakMemory(const std::function<void()>& work)
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // A sanitizer's allocator keeps what was freed for a while, to catch its use, and shadows every page: the
        // pages are its, not the check's.
        work();
        return 0;
#endif
        const auto inUse = [] {
            QFile status("/proc/self/status");
            EXPECT_TRUE(status.open(QIODevice::ReadOnly));
            const QByteArray text = status.readAll();
            const qsizetype at = text.indexOf("RssAnon:");
            return text.mid(at + 8, text.indexOf('\n', at) - at - 8).trimmed().split(' ').value(0).toLongLong() << 10;
        };
        const qint64 before = inUse();
        std::atomic<bool> done = false;
        std::atomic<qint64> peak = before;
        std::thread watch([&] {
            while (!done) {
                peak = std::max<qint64>(peak, inUse());
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        work();
        done = true;
        watch.join();
        return std::max<qint64>(peak, inUse()) - before;
    }

    QString PutPicture(const QString& name, int width, int height) const
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        EXPECT_TRUE(picture.save(Path(name)));
        return Path(name);
    }

    static PhotoFormat Save(QString source)
    {
        return SavePhoto(source, "Scout", 7);
    }

    // The pictures cut short that a decoder shows, filled in, each named for its format.
    static std::vector<std::pair<QString, QByteArray>> CutPhotos()
    {
        auto cut = PhotosNotWhole();
        cut.erase(cut.begin(), cut.begin() + 2); // the broken ones, which no decoder shows
        for (auto& [name, content] : cut)
            name.replace("Scout000", "cut");
        return cut;
    }
};

TEST_F(Pictures, AStoredPhotoSurvivesEveryFailedReplacement)
{
    ASSERT_EQ(Save(PutPicture("tom.JPG", 40, 30)), JpgPhoto);
    const QString stored = GetPhotoPath(JpgPhoto, "Scout", 7);
    EXPECT_EQ(stored, Path("home/Data/Photo/Scout007.jpg"));
    EXPECT_TRUE(PhotosExist(Path("home/Data/Photo")));
    EXPECT_EQ(GetPhotoPath(4, "Scout", 7), "");

    EXPECT_EQ(Save(stored), JpgPhoto);
    EXPECT_EQ(Save(PutFile("text.jpg", "no picture")), NoPhoto);
    EXPECT_EQ(Save(PutPicture("tom.jpeg", 9, 9)), NoPhoto);
    // One that no backup could bring back, as a restore refuses a photo of that size.
    leader.WillAnswer("This picture is larger than a photo may be (64 MB)");
    EXPECT_EQ(Save(PutFile("huge.jpg", Picture({}) + QByteArray(LargestPhoto, 0))), NoPhoto);
    // Those that a decoder shows with their missing rows filled in, and that no backup could carry.
    for (const auto& [name, cut] : CutPhotos()) {
        SCOPED_TRACE((name + QString(" %1 bytes").arg(cut.size())).toStdString());
        leader.WillAnswer("This picture is damaged: part of the file is missing.\n\n" + Path(name));
        EXPECT_EQ(Save(PutFile(name, cut)), NoPhoto);
    }
    const QString newer = PutPicture("newer.jpg", 80, 60);
    leader.WillAnswer("Unable to copy picture to Photo folder.");
    const FullDisk full;
    EXPECT_EQ(Save(newer), NoPhoto);
    EXPECT_EQ(FileContent(stored), FileContent("tom.JPG"));
}

// A photo from another computer is taken only when it is a whole picture, however well a decoder fills what is missing.
TEST_F(Pictures, OnlyAWholePictureIsAPhoto)
{
    const QByteArray progressive = ProgressiveJpeg(40, 30);
    ASSERT_FALSE(progressive.isEmpty());
    const QByteArray perComponent = EncodedJpeg({.scanPerComponent = true});
    const QByteArray arithmetic = EncodedJpeg({.arithmetic = true});
    QStringList whole{PutFile("trailer.jpg", Picture("what a camera adds after the picture")),
                      PutFile("progressive.jpg", progressive),
                      PutFile("stray bytes.jpg", PictureWithStrayBytes()),
                      PutFile("a scan per component.jpg", perComponent),
                      PutFile("grey.jpg", EncodedJpeg({.components = 1})),
                      PutFile("printer's inks.jpg", EncodedJpeg({.components = 4, .progressive = true})),
                      PutPicture("plain.bmp", 33, 7),
                      PutFile("plain.gif", Gif()),
                      ShippedFile("lanternova.gif")};
    EXPECT_EQ(BrokenPhotos(whole), QList<qsizetype>());

    const auto [jpeg60, jpeg95, withoutEnd, shortBmp] = CutPictures();
    const auto [strayMarker, giant] = BrokenPictures();
    const auto [gif60, gif95, gifWithoutTrailer, gifWithoutLastBlock] = CutGifs();
    QByteArray png;
    QBuffer pngBuffer(&png);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(&pngBuffer, "PNG");
    const std::pair<const char*, QByteArray> broken[] = {
        {"cut at 60 %.jpg", jpeg60},
        {"cut at 95 %.jpg", jpeg95},
        {"without its end.jpg", withoutEnd},
        {"short.bmp", shortBmp},
        {"stray marker.jpg", strayMarker},
        {"giant.bmp", giant},
        {"cut.png", png.chopped(20)},
        {"named JPEG.bmp", jpeg95},
        {"empty.jpg", {}},
        // Its end marker put back after the cut: only the decoder finds the picture short.
        {"cut and ended.jpg", jpeg60 + "\xFF\xD9"},
        // Cut where a scan ends, which the decoder takes without a word: components or bits of them are missing.
        {"cut after its first scan.jpg", CutAfterFirstScan(perComponent)},
        {"progressive, cut after its first scan.jpg", CutAfterFirstScan(progressive)},
        // No photo has so many components, or so few.
        {"two components.jpg", EncodedJpeg({.components = 2})},
        {"ten components.jpg", EncodedJpeg({.components = 10, .progressive = true})},
        // A decoder of arithmetic coding fills in what is missing without a word, so no such picture is shown whole.
        {"arithmetic coding.jpg", EncodedJpeg({.arithmetic = true})},
        {"arithmetic coding, cut and ended.jpg", arithmetic.left(arithmetic.size() * 60 / 100) + "\xFF\xD9"},
        {"cut at 60 %.gif", gif60},
        {"cut at 95 %.gif", gif95},
        {"without its trailer.gif", gifWithoutTrailer},
        {"without its last block.gif", gifWithoutLastBlock},
    };
    for (const auto& [name, content] : broken) {
        SCOPED_TRACE(name);
        const QString path = PutFile(name, content);
        EXPECT_EQ(BrokenPhotos(whole + QStringList{path} + whole + QStringList{path}),
                  (QList<qsizetype>{whole.size(), 2 * whole.size() + 1}));
        EXPECT_FALSE(IsWholePhoto(path));
    }
}

// The decoder's word that a JPEG's data stopped short reaches the check however the log is set up, as each leader's
// computer may switch Qt's warnings off.
TEST_F(Pictures, TheJpegCheckNeedsNoLog)
{
    const QString cut = PutFile("photos/Scout000.jpg", CutPictures()[0] + "\xFF\xD9");
    PutFile("config/QtProject/qtlogging.ini", "[Rules]\n*.warning=false\n");
    const std::pair<const char*, const char*> settings[] = {
        {"QT_LOGGING_RULES", "*.warning=false"}, {"QT_LOGGING_RULES", "qt.*=false"}, {"XDG_CONFIG_HOME", "config"}};
    for (const auto& [variable, value] : settings) {
        SCOPED_TRACE(value);
        QProcess check;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(variable, QString(value) == "config" ? Path("config") : value);
        check.setProcessEnvironment(environment);
        check.start(QCoreApplication::applicationDirPath() + "/photo-check", {Path("photos")});
        ASSERT_TRUE(check.waitForFinished(60'000));
        EXPECT_EQ(check.exitCode(), 1) << check.readAllStandardOutput().toStdString();
    }
    EXPECT_FALSE(IsWholePhoto(cut));
}

// However many threads share the check, the pictures that they decode at once fit in the budget; one larger than the
// budget is decoded alone.
TEST_F(Pictures, ThePhotoCheckDecodesWithinItsMemoryBudget)
{
    constexpr qint64 MB = 1 << 20;
    const QScopedValueRollback budget(PhotoCheckMemory, 40 * MB);
    // Coded in several scans, the decoder keeps every coefficient until the last: 12 MB, whatever the scale. A BMP is
    // decoded whole: 16 MB.
    const QByteArray progressive = ProgressiveJpeg(2048, 2048);
    ASSERT_FALSE(progressive.isEmpty());
    PutPicture("photo.bmp", 2048, 2048);
    QStringList photos;
    for (int copy = 0; copy < 16; ++copy)
        photos << (copy % 2 ? PutFile(QString("copy%1.jpg").arg(copy), progressive)
                            : PutFile(QString("copy%1.bmp").arg(copy), FileContent("photo.bmp")));

    EXPECT_LT(PeakMemory([&] { EXPECT_EQ(BrokenPhotos(photos), QList<qsizetype>()); }), 40 * MB + 8 * MB);

    PhotoCheckMemory = MB;
    EXPECT_EQ(BrokenPhotos(photos.mid(0, 3)), QList<qsizetype>());
}

// A small file may declare a picture of more components than any photo has, whose coefficients would take far more
// than the budget: it is refused before the decoder takes any of it.
TEST_F(Pictures, APictureOfMoreComponentsThanAPhotoTakesNoMemory)
{
    // Ten components of 8000 by 8000 pixels, coded in several scans: 1.28 GB of coefficients.
    QByteArray many = EncodedJpeg({.components = 10, .progressive = true});
    const qsizetype frame = many.indexOf("\xFF\xC2");
    ASSERT_GT(frame, 0);
    qToBigEndian<quint16>(8000, many.data() + frame + 5);
    qToBigEndian<quint16>(8000, many.data() + frame + 7);
    const QString path = PutFile("many.jpg", many);
    EXPECT_LT(PeakMemory([&] { EXPECT_EQ(BrokenPhotos({path}), QList<qsizetype>{0}); }), 8 << 20);
}

TEST_F(Pictures, ResamplingKeepsTheProportions)
{
    const std::pair<QSize, QSize> cases[] = {
        {{1000, 500}, {200, 100}}, {{500, 1000}, {75, 150}}, {{100, 100}, {150, 150}}, {{900, 1}, {200, 1}}};
    for (const auto& [size, fitted] : cases) {
        ASSERT_TRUE(ResampleImage(PutPicture("in.bmp", size.width(), size.height()), Path("out.jpg"), 200, 150));
        EXPECT_EQ(QImage(Path("out.jpg")).size(), fitted);
    }
    leader.WillAnswer("Unable to locate image").WillAnswer("Unable to load image").WillAnswer("Unable to copy image");
    EXPECT_FALSE(ResampleImage(Path("none.bmp"), Path("out.jpg"), 9, 9));
    EXPECT_FALSE(ResampleImage(PutFile("empty.bmp", ""), Path("out.jpg"), 9, 9));
    EXPECT_FALSE(ResampleImage(Path("in.bmp"), Path("no folder/out.jpg"), 9, 9));
}

TEST_F(Pictures, TheBackgroundPageFitsThePictureAndEscapesItsTexts)
{
    CreateBackgroundHTML(PutPicture("a\">#.bmp", 1000, 500), 0x7F6000, "<b>Café & Co", "", {1025, 769});
    const std::string page = FileContent(BackgroundFile()).toStdString();
    for (const char* part : {"background-color:#00607F;", "\tcolor:#FFFFFF;", ">&lt;b&gt;Caf&#233; &amp; Co<",
                             "/a%22%3E%23.bmp\" border", "width=800 height=400", "right>&nbsp;<"})
        EXPECT_THAT(page, HasSubstr(part));

    CreateBackgroundHTML("missing.gif", 200, "", "", {1024, 768});
    EXPECT_THAT(FileContent(BackgroundFile()).toStdString(),
                testing::AllOf(HasSubstr("\tcolor:#000000;"), HasSubstr("width=640 height=480")));
}

TEST_F(Pictures, OnlyAPictureThatCanBeStoredIsHandedBack)
{
    const QString large = PutPicture("large.jpg", 601, 600);
    QString path = large;
    bool changed = true;
    const auto choose = [&] { changed = ChoosePhotograph("Scout - Tom Smith", path); };
    leader.Start(choose).Press("OK");
    EXPECT_FALSE(changed);

    leader.Start(choose).Fill("Image Path:", Path("none.jpg")).Key(Qt::Key_Return).Answer("Unable to open");
    leader.Fill("Image Path:", PutPicture("a.png", 9, 9)).Press("OK").Answer("must end in");
    leader.Press("Cancel").Answer("Save changes?", "No");
    EXPECT_EQ(std::pair(changed, path), std::pair(false, large));

    // A picture that is not whole is refused before it shows, filled in by the decoder, or is weighed for its size,
    // and again at OK; the photo stays as it was. So is one whose wholeness no check can show.
    auto refused = CutPhotos();
    refused.emplace_back("large cut.jpg", FileContent("large.jpg").left(FileContent("large.jpg").size() * 60 / 100));
    refused.emplace_back("arithmetic coding.jpg", EncodedJpeg({.arithmetic = true}));
    for (const auto& [name, cut] : refused) {
        SCOPED_TRACE((name + QString(" %1 bytes").arg(cut.size())).toStdString());
        const QString chosen = PutFile(name, cut);
        const QString why = name.startsWith("arithmetic")
                                ? "This picture cannot be checked to be whole: it is a JPEG in arithmetic coding"
                                : "This picture is damaged: part of the file is missing.\n\n" + chosen;
        leader.Start(choose).Press("Browse").PickFile(chosen).Answer(why);
        leader.Press("OK").Answer(why);
        leader.Press("Cancel").Answer("Save changes?", "No");
        EXPECT_EQ(std::pair(changed, path), std::pair(false, large));
    }

    // A whole picture with stray bytes between its segments, as some cameras write them, is taken.
    const QString stray = PutFile("stray bytes.jpg", PictureWithStrayBytes());
    leader.Start(choose).Press("Browse").PickFile(stray).Press("OK");
    EXPECT_EQ(std::pair(changed, path), std::pair(true, stray));

    path.clear();
    leader.Start(choose).Press("Browse").PickFile(large).Answer("large image");
    leader.Press("Cancel").Answer("Save changes?", "Yes");
    EXPECT_EQ(std::pair(changed, path), std::pair(true, large));
}

} // namespace
