#include "kvl/foundation/dialogs/photograph.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/pictures.h"
#include "tests/support/scratch.h"

#include <QBuffer>
#include <QImageWriter>
#include <QScopedValueRollback>

#include <malloc.h>

#include <atomic>
#include <thread>

namespace {

using testing::HasSubstr;

class Pictures : public Scratch {
protected:
    QString PutPicture(const QString& name, int width, int height) const
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        EXPECT_TRUE(picture.save(Path(name)));
        return Path(name);
    }

    static PhotoFormat Save(QString source) { return SavePhoto(source, "Scout", 7); }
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
    const QString newer = PutPicture("newer.jpg", 80, 60);
    leader.WillAnswer("Unable to copy picture to Photo folder.");
    const FullDisk full;
    EXPECT_EQ(Save(newer), NoPhoto);
    EXPECT_EQ(FileContent(stored), FileContent("tom.JPG"));
}

// A photo from another computer is taken only when it is a whole picture, however well a decoder fills what is missing.
TEST_F(Pictures, OnlyAWholePictureIsAPhoto)
{
    QByteArray progressive;
    QBuffer buffer(&progressive);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(true);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(writer.write(picture));
    QStringList whole{PutFile("trailer.jpg", Picture("what a camera adds after the picture")),
                      PutFile("progressive.jpg", progressive), PutPicture("plain.bmp", 33, 7)};
    EXPECT_EQ(FirstBrokenPhoto(whole), whole.size());

    const auto [jpeg60, jpeg95, withoutEnd, shortBmp] = CutPictures();
    const auto [strayMarker, giant] = BrokenPictures();
    QByteArray png;
    QBuffer pngBuffer(&png);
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
    };
    for (const auto& [name, content] : broken) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FirstBrokenPhoto(whole + QStringList{PutFile(name, content)} + whole), whole.size());
    }
}

// However many threads share the check, the pictures that they decode at once fit in the budget; one larger than the
// budget is decoded alone.
TEST_F(Pictures, ThePhotoCheckDecodesWithinItsMemoryBudget)
{
    constexpr qint64 MB = 1 << 20;
    const QScopedValueRollback budget(PhotoCheckMemory, 40 * MB);
    PutPicture("photo.jpg", 2048, 2048); // 16 MB decoded
    QStringList photos;
    for (int copy = 0; copy < 16; ++copy)
        photos << PutFile(QString("copy%1.jpg").arg(copy), FileContent("photo.jpg"));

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
    EXPECT_EQ(FirstBrokenPhoto(photos), photos.size());
    done = true;
    watch.join();
    EXPECT_LT(peak - before, 40 * MB + 8 * MB);

    PhotoCheckMemory = MB;
    EXPECT_EQ(FirstBrokenPhoto(photos.mid(0, 3)), 3);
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

    path.clear();
    leader.Start(choose).Press("Browse").PickFile(large).Answer("large image");
    leader.Press("Cancel").Answer("Save changes?", "Yes");
    EXPECT_EQ(std::pair(changed, path), std::pair(true, large));
}

} // namespace
