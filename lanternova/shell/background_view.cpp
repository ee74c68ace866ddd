#include "lanternova/shell/background_view.h"

#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/paths.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>

#include <malloc.h>

namespace {

constexpr int CaptionHeight = 44;
constexpr int Margin = 12;

// The program's own background: chosen by its picture's name, shown from a drawing at the view's size.
QString OwnPicture()
{
    return ShippedFile("lanternova.gif");
}

QString OwnDrawing()
{
    return ShippedFile("lanternova.svg");
}
constexpr int CornerRadius = 10;

QString UnitCaption()
{
    return ProgramStarting ? "(loading database)" : Format("%s %s", UnitInfo.TypeName(), UnitInfo.unitNumber);
}

QString ModeCaption()
{
    if (ProgramStarting)
        return {};
    if (ReadOnlyWebdenCopy())
        return "(Read-Only)";
    return DBAccess.IsAdministrator() || DBAccess.CurrentEntry() == NoRecord
               ? QString()
               : Format("(%s)", DBAccess.CurrentDenName().trimmed());
}

} // namespace

CLN4View::CLN4View()
{
    setAutoFillBackground(true);
    setMinimumSize(320, 240);
    for (auto [label, size] : {std::pair(above, 26), {below, 20}}) {
        QFont large = font();
        large.setPixelSize(size);
        large.setBold(label == above);
        label->setFont(large);
        label->setTextFormat(Qt::PlainText);
    }
    below->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reading the drawing takes longer than building the menus and the toolbar, which come before the window can
    // show it: it is read meanwhile, on a thread of its own. So are Qt's readers of pictures loaded, which the
    // toolbar's first picture from a file needs.
    if (FindBackgroundPicture(Preferences.backgroundPicture) == OwnPicture())
        reading = StartWork([path = OwnDrawing(), into = QThread::currentThread()] {
            QImageReader::supportedImageFormats();
            auto drawing = std::make_unique<QSvgRenderer>(path);
            drawing->moveToThread(into);
            return drawing;
        });
}

void CLN4View::Refresh()
{
    const std::uint32_t stored = Preferences.backgroundColor;
    const QString wanted =
        Format("%s\n%s\n%s\n%d", UnitCaption(), ModeCaption(), Preferences.backgroundPicture, stored);
    const QString before = std::exchange(shown, wanted);
    if (before == wanted)
        return;
    above->setText(UnitCaption());
    below->setText(ModeCaption());

    const QColor colour(stored & 0xFF, stored >> 8 & 0xFF, stored >> 16 & 0xFF);
    QPalette colours;
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText,
                     std::max({colour.red(), colour.green(), colour.blue()}) < 128 ? Qt::white : Qt::black);
    setPalette(colours);

    if (pictureName != Preferences.backgroundPicture)
        LoadPicture(Preferences.backgroundPicture);
    if (!ProgramStarting)
        CreateBackgroundHTML(pictureName, stored, above->text(), below->text(), window()->size());
    Arrange();
    // The captions paint themselves; the picture and the colour are painted again only when they change.
    if (before.section('\n', 2) != wanted.section('\n', 2))
        update();
}

void CLN4View::LoadPicture(const QString& name)
{
    drawingAhead = {}; // a drawing ahead ends before the drawing that it draws from is replaced
    pictureName = name;
    photo = {};
    scaled = {};
    const QString path = FindBackgroundPicture(name);
    ours = path == OwnPicture();
    if (ours) {
        drawing = reading.Started() ? reading.Get() : std::make_unique<QSvgRenderer>(OwnDrawing());
        drawingSize = drawing->defaultSize();
    } else if (!name.isEmpty()) {
        LoadPictureFile(path, photo, false);
    }
}

void CLN4View::Arrange()
{
    const QSize room = size() - QSize(2 * Margin, 2 * CaptionHeight + Margin);
    const QSize natural = ours ? drawingSize : photo.isNull() ? QSize(4, 3) : photo.size();
    frame = {QPoint(), natural.scaled(room.boundedTo({1200, 900}), Qt::KeepAspectRatio)};
    frame.moveCenter(rect().center() + QPoint(0, Margin / 2));
    // The captions line up with the picture, reaching past it only as far as a longer text needs. An empty one needs
    // no room, and its font is not made ready for it (a millisecond at the start, where the user's mode is empty).
    const auto needed = [](const QLabel* caption) {
        return caption->text().isEmpty() ? 0 : caption->sizeHint().width();
    };
    const int wanted = std::max(needed(above), needed(below));
    const int spare = std::max(std::min(wanted, room.width()) - frame.width(), 0) / 2;
    const QRect lines = frame.adjusted(-spare, 0, spare, 0);
    above->setGeometry(lines.left(), frame.top() - CaptionHeight, lines.width(), CaptionHeight);
    below->setGeometry(lines.left(), frame.bottom() + 1, lines.width(), CaptionHeight);
}

void CLN4View::DrawAhead()
{
    Arrange();
    const QSize pixels = frame.size() * devicePixelRatio();
    if (!ours || !drawing || pixels.isEmpty())
        return;
    // In the format of a picture for this screen, so that the copy is the same to the pixel as one drawn at the paint.
    // The drawing goes once drawn, and what only drawing it needed with it, before the window's first paint adds its
    // own: a paint at another size reads the drawing again.
    drawingAhead =
        StartWork([pixels, format = QPixmap(1, 1).toImage().format(),
                   drawing = std::shared_ptr<QSvgRenderer>(std::move(drawing)), done = drawnAhead]() mutable {
            QImage picture(pixels, format);
            {
                QPainter canvas(&picture);
                drawing->render(&canvas);
            }
            drawing.reset();
            QImage copied = WithoutPainter(std::move(picture));
            if (done)
                done();
            return copied;
        });
}

void CLN4View::resizeEvent(QResizeEvent*)
{
    Arrange();
}

void CLN4View::paintEvent(QPaintEvent* event)
{
    if ((!ours && photo.isNull()) || !event->region().intersects(frame))
        return;
    const QSize pixels = frame.size() * devicePixelRatio();
    if (scaled.size() != pixels) {
        QImage drawnAhead = drawingAhead.Started() ? drawingAhead.Get() : QImage();
        if (!ours) {
            scaled = QPixmap::fromImage(photo.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else if (drawnAhead.size() == pixels) {
            scaled = QPixmap::fromImage(std::move(drawnAhead));
        } else { // the window took another size than it was laid out at (a window manager's, the leader's)
            scaled = QPixmap(pixels);
            if (!drawing)
                drawing = std::make_unique<QSvgRenderer>(OwnDrawing());
            QPainter canvas(&scaled);
            drawing->render(&canvas);
        }
        if (ours) {
            // Parsed, and with what drawing its paths left with them, the drawing holds half a megabyte that the
            // picture no longer needs: it goes, with the heap's free pages, back to the system, and is read again (a
            // millisecond) when the window takes another size.
            drawing.reset();
            malloc_trim(0);
            if (drawingDone)
                std::exchange(drawingDone, {})();
        }
    }
    QBrush picture(scaled);
    picture.setTransform(
        QTransform::fromTranslate(frame.left(), frame.top()).scale(1 / devicePixelRatio(), 1 / devicePixelRatio()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture);
    painter.drawRoundedRect(frame, CornerRadius, CornerRadius);
    // The window keeps what was painted, and its picture is painted again only when it changes (another size, colour
    // or picture): the drawn picture goes, and such a paint draws it anew.
    if (ours)
        scaled = {};
}
