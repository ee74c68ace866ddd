#pragma once

#include "kvl/foundation/text/fixed_text.h"
#include "tests/support/leader.h"

#include <QScopedValueRollback>
#include <QSize>
#include <QTemporaryDir>
#include <QUrl>
#include <gmock/gmock.h>

#include <sys/resource.h>

// A test with an empty program folder and data folder of its own, on Saturday 12 September 2026 at 7:30 PM.
class Scratch : public testing::Test {
protected:
    Scratch();
    ~Scratch() override;

    // A path in the scratch folder, which holds the program folder "home" and is the user's home folder too.
    QString Path(const QString& name) const { return folder.filePath(name); }
    // Makes the missing folders too; gives the path.
    QString PutFile(const QString& name, const QByteArray& content) const;
    // The name may also be a whole path.
    QByteArray FileContent(const QString& name) const;
    // A JPEG picture, small unless a size is given; the word, at its end, tells it from others.
    static QByteArray Picture(const QByteArray& word, QSize size = {2, 2});
    // Pictures whose headers are sound and whose bodies are not: a JPEG with a stray marker inside its scan, and a BMP
    // of 30000 by 30000 pixels, with no pixels.
    static std::array<QByteArray, 2> BrokenPictures();
    // A whole JPEG with a few stray bytes between two of its header segments, which the decoder passes over.
    static QByteArray PictureWithStrayBytes();
    // Pictures cut short, which a decoder fills out on its own: a JPEG cut at 60 % and at 95 % of its length, one
    // without its end marker, and a BMP without its last rows.
    static std::array<QByteArray, 4> CutPictures();
    // A GIF of 64 by 48 pixels in 16 colours, whose coded data fills many blocks; without its last block of coded
    // data on request.
    static QByteArray Gif(bool lastBlock = true);
    // GIFs cut short, which a decoder fills out on its own: cut at 60 % and at 95 % of its length, without its trailer,
    // and without its last block of coded data.
    static std::array<QByteArray, 4> CutGifs();
    // Scout 0's photos that are no whole pictures, each named for its format: the broken pictures, the cut ones and the
    // cut GIFs.
    static std::vector<std::pair<QString, QByteArray>> PhotosNotWhole();
    // What was handed to the browser, the mail program or a document's viewer.
    const QList<QUrl>& Opened() const;

    QTemporaryDir folder;
    Leader leader;
};

// A file of tests/files.
QString TestFile(const QString& name);

// While it lives, no file can be written beyond so many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    ~FullDisk();

private:
    rlimit usual{};
};

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

template <std::size_t N>
void PrintTo(const FixedText<N>& text, std::ostream* out)
{
    PrintTo(text.Text(), out);
}
