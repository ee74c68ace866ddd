#include "kvl/foundation/widgets/windows.h"

#include "kvl/foundation/widgets/focus_frames.h"
#include "kvl/foundation/widgets/kept_pictures.h"
#include "kvl/foundation/widgets/list_cells.h"

#include "kvl/platform/paths.h"
#include "kvl/platform/window_thread.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QIconEngine>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolTip>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

void Outline(QPainter& painter, const QRect& box, const QColor& colour)
{
    for (const int y : {box.top(), box.bottom()})
        painter.fillRect(box.left(), y, box.width(), 1, colour);
    for (const int x : {box.left(), box.right()})
        painter.fillRect(x, box.top(), 1, box.height(), colour);
}

// One of the style's own pictures, read from its files when it is first drawn or measured.
class ReadWhenDrawn : public QIconEngine {
public:
    explicit ReadWhenDrawn(std::function<QIcon()> read) : read(std::move(read)) {}

    QIconEngine* clone() const override { return new ReadWhenDrawn(*this); }
    QString key() const override { return "ReadWhenDrawn"; }
    bool isNull() override { return false; } // the style's files are built into Qt
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Read().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Read().availableSizes(mode, state);
    }
    // As the style's pictures are drawn: filling the place that they are given.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, Read().pixmap(rect.size(), ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Read().pixmap(size, 1, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Read().pixmap(size / scale, scale, mode, state);
    }

private:
    const QIcon& Read()
    {
        if (read)
            icon = std::exchange(read, {})();
        return icon;
    }

    std::function<QIcon()> read;
    QIcon icon;
};

class Look : public QProxyStyle {
public:
    Look() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ComboBox_Popup:               // a long list scrolls instead of covering the screen
        case SH_ComboBox_AllowWheelScrolling: // a brush of the wheel would change a choice, or turn to another member
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_EtchDisabledText:
            return false;
        case SH_DialogButtonLayout:
            return 0; // OK before Cancel on every desktop, as in our own button bars
        case SH_LineEdit_PasswordCharacter:
            return '*';
        default:
            return QProxyStyle::styleHint(hint, option, widget, answer);
        }
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_MessageBoxInformation:
            return ShippedIcon("notice");
        case SP_MessageBoxQuestion:
            return ShippedIcon("question");
        case SP_MessageBoxWarning:
            return ShippedIcon("warning");
        // The menu bar and each toolbar make their button for what does not fit as they are made, which read its
        // pictures, the first of them loading Qt's readers of pictures; it is shown only in a window too narrow for
        // them.
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            return QIcon(new ReadWhenDrawn(
                [base = QPointer<QStyle>(baseStyle()), which] { return base ? base->standardIcon(which) : QIcon(); }));
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        // A long caption would touch its button's edges.
        const bool wideButton = type == CT_PushButton && contents.width() > 50;
        return QProxyStyle::sizeFromContents(type, option, contents + QSize(wideButton ? 10 : 0, 0), widget);
    }

    // Fusion blends its large frames line by line, which was a third of the time that an editor took to open.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        constexpr int UnderTitle = 3;
        const QPalette& palette = option->palette;
        if (element == PE_FrameTabWidget) {
            painter->fillRect(option->rect, palette.button().color().lighter(104));
            Outline(*painter, option->rect, palette.window().color().darker(128));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && element == PE_FrameGroupBox) {
            const int title = group->title().isEmpty() ? 0 : option->fontMetrics.height();
            Outline(*painter, option->rect.adjusted(0, title + UnderTitle, 0, 0), palette.window().color().darker(112));
        } else if (element == PE_FrameFocusRect && frames.Draw(*baseStyle(), *option, painter)) {
            // a list's current row, painted again at each move
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    // The titles of groups are bold, so that a full page can be taken in by its parts. A scroll bar is laid as it was
    // painted before, where nothing has changed: the base blends its gradients line by line.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // The base draws a scroll bar's parts from its rect's origin: kept, as it paints itself, by the widget's rect.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
            bar && control == CC_ScrollBar && widget && bar->rect == widget->rect()) {
            PaintedLook shows{{}, {}, {}};
            shows.AddStyle(*this);
            shows.AddColours(bar->palette);
            shows.numbers.insert(shows.numbers.end(),
                                 {control, qint64(bar->state), bar->direction, qint64(bar->subControls),
                                  qint64(bar->activeSubControls), bar->orientation, bar->minimum, bar->maximum,
                                  bar->sliderPosition, bar->sliderValue, bar->singleStep, bar->pageStep,
                                  bar->upsideDown, bar->rect.width(), bar->rect.height()});
            return PaintOrLay(painter, bar->rect, std::move(shows),
                              [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
        }
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !group)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionGroupBox titled = *group;
        if (group->state & State_Enabled)
            titled.palette.setColor(QPalette::WindowText, QColor(0x1F, 0x3F, 0x77));
        QFont bold = painter->font();
        bold.setBold(true);
        painter->save();
        painter->setFont(bold);
        QProxyStyle::drawComplexControl(control, &titled, painter, widget);
        painter->restore();
    }

    // The parts of a cell of text alone, without laying its text out: the base style lays it out to find them, for each
    // of the three, at every cell of every paint of a list.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (!CellTexts::TextAlone(cell))
            return QProxyStyle::subElementRect(element, option, widget);
        const QRect& whole = cell->rect;
        switch (element) {
        case SE_ItemViewItemText:
            return whole;
        case SE_ItemViewItemCheckIndicator:
            return {};
        case SE_ItemViewItemDecoration:
            return alignedRect(cell->direction, cell->decorationAlignment, QSize(0, 0),
                               {cell->direction == Qt::RightToLeft ? whole.right() + 1 : whole.left(), whole.top(), 0,
                                whole.height()});
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    // Such a cell whose text fits on its one line of whole pixels is drawn as the base style draws it, from one layout
    // of the text, kept for the next paint: the base lays it out twice at every paint, the first time to learn whether
    // it fits, and each time again to draw it.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element != CE_ItemViewItem || !cell || !cells.Draw(*proxy(), *cell, painter, widget))
            QProxyStyle::drawControl(element, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel)
            rect.setWidth(rect.width() * 5 / 4);
        return rect;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_LayoutHorizontalSpacing ? 8 : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    mutable CellTexts cells;
    mutable FocusFrames frames;
};

QPalette Colours()
{
    QPalette palette(QColor(0xF3, 0xF4, 0xF7), QColor(0xF0, 0xF2, 0xF5));
    const QColor ink(0x1C, 0x23, 0x30);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, QColor(0x8E, 0x95, 0xA1));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0, 0xF2, 0xF5));
    palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF8, 0xFB));
    palette.setColor(QPalette::Mid, QColor(0xC3, 0xC9, 0xD3));
    palette.setColor(QPalette::Highlight, QColor(0x2B, 0x5F, 0xAD));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xD3, 0xD8, 0xE0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(0x6B, 0x72, 0x7E));
    palette.setColor(QPalette::Link, QColor(0x1F, 0x4E, 0x96));
    palette.setColor(QPalette::PlaceholderText, QColor(0x8E, 0x95, 0xA1));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFB, 0xE6));
    return palette;
}

} // namespace

void ApplyLook()
{
    QApplication::setStyle(new Look);
    QApplication::setPalette(Colours());
    QToolTip::setPalette(Colours());
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    QApplication::setFont(font);
}

QImage WithoutPainter(QImage drawn)
{
    return drawn.copy(); // new pixels, with no engine; the drawn ones go with theirs as this returns
}

namespace {

QString CacheKey(const QString& path, QSize size, QIcon::Mode mode)
{
    return QString("ShippedDrawing/%1/%2x%3/%4").arg(path).arg(size.width()).arg(size.height()).arg(int(mode));
}

// The drawing fitted into a picture of the size; on any thread.
QImage DrawnAt(QSvgRenderer& drawing, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (!drawing.isValid())
        return picture;
    {
        QPainter painter(&picture);
        QSizeF fitted = drawing.defaultSize();
        fitted.scale(size, Qt::KeepAspectRatio);
        drawing.render(
            &painter,
            QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted));
    }
    return WithoutPainter(std::move(picture));
}

QString ShippedIconPath(const QString& name)
{
    return ShippedFile("icons/" + name + ".svg");
}

// A drawing that comes with the program, drawn at each size that is asked for. It is read when it is first drawn,
// and once: Qt's own engine for drawings reads the file when the icon is made, and again to draw it, which the
// toolbar paid for at every start.
class ShippedDrawing : public QIconEngine {
public:
    explicit ShippedDrawing(const QString& path) : path(path) {}

    QIconEngine* clone() const override { return new ShippedDrawing(*this); }
    QString key() const override { return "ShippedDrawing"; }
    // Asked at each size hint and paint of a button; the shipped files do not come and go while the program runs.
    bool isNull() override
    {
        if (!missing)
            missing = !QFileInfo(path).isFile();
        return *missing;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString cached = CacheKey(path, size, mode);
        QPixmap picture;
        if (QPixmapCache::find(cached, &picture))
            return picture;
        if (!drawing)
            drawing = std::make_shared<QSvgRenderer>(path);
        picture = QPixmap::fromImage(DrawnAt(*drawing, size));
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        QPixmapCache::insert(cached, picture);
        return picture;
    }

private:
    QString path;
    std::shared_ptr<QSvgRenderer> drawing; // shared by the copies of the icon
    std::optional<bool> missing;
};

} // namespace

QIcon ShippedIcon(const QString& name)
{
    return QIcon(new ShippedDrawing(ShippedIconPath(name)));
}

std::vector<DrawnIcon> IconsToDraw(const std::vector<std::pair<QString, QSize>>& wanted)
{
    std::vector<DrawnIcon> icons;
    for (const auto& [name, size] : wanted)
        icons.push_back({ShippedIconPath(name), size, {}});
    return icons;
}

void DrawIcons(std::vector<DrawnIcon>& icons)
{
    std::map<QString, std::unique_ptr<QSvgRenderer>> drawings;
    for (DrawnIcon& icon : icons) {
        std::unique_ptr<QSvgRenderer>& drawing = drawings[icon.path];
        if (!drawing)
            drawing = std::make_unique<QSvgRenderer>(icon.path);
        icon.picture = DrawnAt(*drawing, icon.size);
    }
}

void KeepDrawnIcons(std::vector<DrawnIcon> drawn)
{
    for (DrawnIcon& icon : drawn)
        QPixmapCache::insert(CacheKey(icon.path, icon.size, QIcon::Normal),
                             QPixmap::fromImage(std::move(icon.picture)));
}

QWidget* FrontWindow()
{
    QWidget* front = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!front && window->isVisible() && qobject_cast<QMainWindow*>(window))
            front = window;
    }
    // A window in use beside that one, such as the help window, owns what is opened from it.
    QWidget* active = QApplication::activeWindow();
    if (front && active && active != front && active->windowHandle() && front->windowHandle() &&
        active->windowHandle()->transientParent() == front->windowHandle())
        return active;
    return front;
}

int RunModal(QDialog& dialog)
{
    OnWindowThread("A dialog");
    const bool waiting = QApplication::overrideCursor();
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    if (waiting)
        QApplication::restoreOverrideCursor();
    return result;
}

void SetWindowLocation(QWidget& window, Qt::Alignment place)
{
    const QRect area = window.screen()->availableGeometry();
    window.move(QStyle::alignedRect(Qt::LeftToRight, place, window.frameSize(), area).topLeft());
}

void FocusControl(QWidget* control)
{
    for (QWidget* inner = control; inner && !inner->isWindow(); inner = inner->parentWidget()) {
        QWidget* stack = inner->parentWidget();
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(inner);
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

QString FieldPlace(const QWidget* control)
{
    QString place = PlainCaption(control->accessibleName());
    if (place.endsWith(':'))
        place.chop(1);
    for (const QWidget* inner = control; inner && !inner->isWindow(); inner = inner->parentWidget()) {
        const QWidget* stack = inner->parentWidget();
        if (auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr)
            return QString("%1 (%2 tab)").arg(place, PlainCaption(tabs->tabText(tabs->indexOf(inner))));
    }
    return place;
}

QString PlainCaption(const QString& caption)
{
    // Each & gives way to the character after it, so that "&&" is one.
    QString plain = caption.section('\t', 0, 0);
    for (qsizetype at = plain.indexOf('&'); at >= 0 && at + 1 < plain.size(); at = plain.indexOf('&', at + 1))
        plain.remove(at, 1);
    return plain.simplified();
}

QString LiteralCaption(QString text)
{
    return text.replace('&', "&&");
}

QString PlainToolTip(const QString& text)
{
    return text.isEmpty() ? text : "<qt>" + text.toHtmlEscaped().replace('\n', "<br>") + "</qt>";
}
