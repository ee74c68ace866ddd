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

#include <malloc.h>

#include <atomic>
#include <thread>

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

    QString PutPicture(const QString& name, int width, int height) const
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        EXPECT_TRUE(picture.save(Path(name)));
        return Path(name);
    }

    static PhotoFormat Save(QString source) { return SavePhoto(source, "Scout", 7); }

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
    QStringList whole{PutFile("trailer.jpg", Picture("what a camera adds after the picture")),
                      PutFile("progressive.jpg", progressive), PutPicture("plain.bmp", 33, 7),
                      PutFile("plain.gif", Gif()), ShippedFile("lanternova.gif")};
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

    // Every block of a megabyte or more is mapped on its own, and so counted in one total that is always true; the
    // sum over the threads' heaps is not, as a block freed on one and taken on another may be counted twice.
    mallopt(M_MMAP_THRESHOLD, MB);
    const auto inUse = [] { return qint64(mallinfo2().hblkhd); };
    const qint64 before = inUse();
    std::atomic<bool> done = false;
    std::atomic<qint64> peak = before;
    std::thread watch([&] {
        while (!done) {
            peak = std::max<qint64>(peak, inUse());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    EXPECT_EQ(BrokenPhotos(photos), QList<qsizetype>());
    done = true;
    watch.join();
    EXPECT_LT(peak - before, 40 * MB + 8 * MB);

    PhotoCheckMemory = MB;
    EXPECT_EQ(BrokenPhotos(photos.mid(0, 3)), QList<qsizetype>());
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

    // A picture that is not whole shows, filled in by the decoder, but is refused, and the photo stays as it was.
    for (const auto& [name, cut] : CutPhotos()) {
        SCOPED_TRACE((name + QString(" %1 bytes").arg(cut.size())).toStdString());
        const QString chosen = PutFile(name, cut);
        leader.Start(choose).Press("Browse").PickFile(chosen);
        leader.Press("OK").Answer("This picture is damaged: part of the file is missing.\n\n" + chosen);
        leader.Press("Cancel").Answer("Save changes?", "No");
        EXPECT_EQ(std::pair(changed, path), std::pair(false, large));
    }

    path.clear();
    leader.Start(choose).Press("Browse").PickFile(large).Answer("large image");
    leader.Press("Cancel").Answer("Save changes?", "Yes");
    EXPECT_EQ(std::pair(changed, path), std::pair(true, large));
}

} // namespace
