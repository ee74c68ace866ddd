/*
 * Finds where a record's picture lies, admits new pictures and writes the HTML page shown behind
 * the main window. A photo's path is rebuilt from its kind, a name prefix and a number, so the
 * kind doubles as the index of the file extension. SavePhoto takes the kind from the source's
 * name, has the picture loaded and passed by IsStorablePhoto, and only then makes the folder and
 * copies. CreateBackgroundHTML finds its picture, fits it to the window and replaces the page only
 * when its bytes differ.
 */
#include "kvl/foundation/files/photos.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/photo_check.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// The place in this table is the PhotoFormat value, so both must keep the same order; the empty
// text stands at NoPhoto.
constexpr std::array Extensions{"", "bmp", "gif", "jpg"};

QSize PictureBounds(QSize window)
{
    constexpr std::pair<QSize, QSize> steps[] = {
        {{1024, 768}, {800, 600}}, {{800, 600}, {640, 480}}, {{640, 480}, {480, 360}}};
    // The first match wins, so the steps must run from large to small. Both sides must exceed a
    // step: a window of 1920 x 700 fails 1024 x 768 for its height, passes 800 x 600 and gets the
    // box 640 x 480.
    for (const auto& [exceeded, box] : steps) {
        if (window.width() > exceeded.width() && window.height() > exceeded.height())
            return box;
    }
    return {360, 270};
}

// The page declares no character set, so it keeps to ASCII.
QString CaptionMarkup(const QString& caption)
{
    QString markup;
    // Escaping comes first, or the ampersand of a numeric reference would itself be escaped. Whole
    // code points are taken, so that a character beyond 16 bits becomes one reference and not two
    // halves.
    for (const char32_t code : caption.toHtmlEscaped().toUcs4())
        markup += code < 128 ? QString(QChar(code)) : Format("&#%d;", int(code));
    return markup.isEmpty() ? "&nbsp;" : markup;
}

} // namespace

PhotoFormat PhotoFormatOf(const QString& path)
{
    return PhotoFormat(StringIndex(Extensions, path.right(3), NoPhoto));
}

QString GetPhotoPath(int kind, const QString& prefix, int number, DataSet set)
{
    // Keeps an unknown kind from indexing outside the table of extensions.
    if (kind < BmpPhoto || kind > JpgPhoto)
        return {};
    // The number is padded to three digits: prefix "Scout", number 7 and JpgPhoto give a name of
    // Scout007.jpg.
    return MatchCase(Format("%s/Photo/%s%03d.%s", FileDir[set], prefix, number, Extensions[kind]));
}

bool IsStorablePhoto(const QString& path)
{
    // A larger photo would make every backup of the pack one that no restore takes.
    if (QFileInfo(MatchCase(path)).size() > LargestPhoto) {
        Error(Format("This picture is larger than a photo may be (%d MB):\n\n%s", LargestPhoto >> 20, path),
              "File Error");
        return false;
    }
    // It would show with its missing part filled in, and no backup could carry it.
    switch (CheckPhoto(path)) {
    case PhotoCheck::Whole:
        return true;
    case PhotoCheck::Damaged:
        Error(Format("This picture is damaged: part of the file is missing.\n\n%s\n\nChoose a whole copy of the "
                     "picture.",
                     path),
              "File Error");
        return false;
    case PhotoCheck::Unconfirmed:
        Error(Format("This picture cannot be checked to be whole: it is a JPEG in arithmetic coding, which few "
                     "programs show, and whose missing part would be filled in without a word.\n\n%s\n\nSave it "
                     "again as an ordinary JPEG in a picture program, and choose that copy.",
                     path),
              "File Error");
        return false;
    }
    // Reached only by a value outside the enumeration, which counts as not storable.
    return false;
}

PhotoFormat SavePhoto(QString& source, const QString& prefix, int number)
{
    // The caller's path is emptied here, before any check, so it is gone after a failure too.
    const QString path = MatchCase(std::exchange(source, {}));
    const PhotoFormat kind = PhotoFormatOf(path);
    const QString target = GetPhotoPath(kind, prefix, number);
    QImage picture;
    // The order counts: for NoPhoto the target is empty, so the kind is tested before the target
    // is used, and the folder is made only for an accepted picture. LoadPictureFile is told to
    // show no error.
    if (kind == NoPhoto || !LoadPictureFile(path, picture, false) || !IsStorablePhoto(path) ||
        !MakeDirectory(GetFolderName(target)))
        return NoPhoto;
    // A picture chosen from its own place in the Photo folder is already stored and needs no copy
    // onto itself.
    if (QFileInfo(path) == QFileInfo(target) || CopyOver(path, target))
        return kind;
    Error("Unable to copy picture to Photo folder.");
    return NoPhoto;
}

bool PhotosExist(const QString& folder, const QString& setWord, const QString& namePrefix)
{
    if (folder.isEmpty())
        return false;
    return setWord.isEmpty() ? !ListFiles(folder, "*.bmp,*.gif,*.jpg").isEmpty()
                             : FileExists(folder, namePrefix + setWord + "Photo.bak");
}

QString FindBackgroundPicture(const QString& picture)
{
    if (picture.contains('/'))
        return picture;
    const QString own = JoinPath(FileDir[DataSet::Program], picture);
    const QString shipped = MatchCase(ShippedFile(picture));
    // The shipped file is taken only when the program folder lacks the picture. With neither
    // present the program folder's path comes back, so the result may name no existing file.
    return !QFileInfo::exists(own) && QFileInfo::exists(shipped) ? shipped : own;
}

QString BackgroundFile()
{
    return FileDir[DataSet::Program] + "/background.html";
}

void CreateBackgroundHTML(const QString& picture, quint32 colour, const QString& above, const QString& below,
                          QSize window)
{
    const QString path = FindBackgroundPicture(picture);
    // A picture whose size cannot be read gets the whole box.
    const QSize box = FitPicture(PictureSize(path), PictureBounds(window));
    // The bytes are turned round for HTML, which wants red first: 0x00336699 gives 996633.
    const QString paper = Format("%02X%02X%02X", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    // Dark means that each channel is below 0x80: 0x7F7F7F takes white text, while one channel of
    // 0x80 is enough for black.
    const bool dark = (colour & 0x808080) == 0;
    const QString page = Format(
        "<html>\n<head>\n\n<style>\n\n"
        "body\n{\n\theight:100%%;\n\tmargin:0;\n\tbackground-color:#%s;\n}\n"
        "table.fullsize\n{\n\twidth:200;\n\theight:100%%;\n\tborder:0;\n\tborder-collapse:collapse;\n\tmargin: 0;\n"
        "\tpadding: 0;\n\tfont-family:Arial, Helvetica, sans-serif;\n\tfont-size: 20px;\n\tcolor:#%s;\n}\n\n"
        "</style>\n\n</head>\n\n<body>\n\n"
        "<table class=fullsize width=100%% align=center>\n\n<tr><td>\n"
        "<div align=left>%s</div><img src=\"%s\" border=3 style=\"border-color:#%s\" width=%d height=%d>"
        "<div align=right>%s</div>\n"
        "</td></tr>\n\n</table>\n\n</body>\n</html>",
        paper, dark ? "FFFFFF" : "000000", CaptionMarkup(above),
        QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped(), paper, box.width(), box.height(),
        CaptionMarkup(below));
    // Only decoration: a page that cannot be written stays as it was, without a word. Most starts find the page that
    // they would write, and leave it as it is, without waiting for the disk.
    const QByteArray content = ToStoredLineBreaks(page).toLatin1();
    if (ReadWholeFile(BackgroundFile()) != content)
        std::ignore = ReplaceFile(BackgroundFile(), content);
}
