/*
 * Draws list cells that hold one line of text, reusing earlier work at two levels. Draw first gets
 * the shaped text from kept, or from Shape when it is new, and then either paints through
 * DrawShaped or hands that painting to PaintOrLay with a look that describes the pixels. A false
 * result means that nothing was painted and the caller has to draw the cell. Draw touches kept on
 * the home thread alone, so it takes no lock.
 */
#include "kvl/foundation/widgets/list_cells.h"

#include "kvl/foundation/widgets/kept_pictures.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// About four lists' worth of cells, each a few hundred bytes.
constexpr int KeptTexts = 400;

} // namespace

// The thread that makes this object becomes home, so it has to be the one that paints the widgets.
CellTexts::CellTexts() : home(QThread::currentThread()), kept(KeptTexts) {}

CellTexts::~CellTexts() = default;

bool CellTexts::TextAlone(const QStyleOptionViewItem* cell)
{
    return cell &&
           !(cell->features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
           cell->decorationPosition == QStyleOptionViewItem::Left && cell->showDecorationSelected;
}

CellTexts::Shaped CellTexts::Shape(const Key& key)
{
    QTextOption shape;
    shape.setWrapMode(QTextOption::ManualWrap);
    shape.setTextDirection(key.direction);
    shape.setAlignment(Qt::Alignment(key.alignment));
    auto text = std::make_unique<QTextLayout>(key.text, key.font);
    text->setTextOption(shape);
    // Else the layout lets go of its glyphs as it ends, and shapes the text again to draw it.
    text->setCacheEnabled(true);
    text->beginLayout();
    QTextLine line = text->createLine();
    line.setLineWidth(key.width);
    line.setPosition({0, 0});
    // A second line comes from a line break in the text, for ManualWrap breaks nowhere else.
    const bool more = text->createLine().isValid();
    text->endLayout();
    const qreal height = line.height();
    if (more || line.naturalTextWidth() > key.width || height != std::round(height))
        return {};
    return {std::move(text)};
}

bool CellTexts::Draw(const QStyle& style, const QStyleOptionViewItem& cell, QPainter* painter, const QWidget* widget)
{
    if (!TextAlone(&cell) || cell.text.isEmpty() || cell.features & QStyleOptionViewItem::WrapText ||
        cell.state & QStyle::State_Editing)
        return false;
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    // Everything that Shape reads has to be in the key, or a text could be drawn with another's
    // layout.
    Key key{cell.text, cell.font, room.width(), int(QStyle::visualAlignment(cell.direction, cell.displayAlignment)),
            cell.direction};
    // Widgets are painted on the window thread alone; a picture drawn elsewhere lays its texts out for itself.
    Shaped own;
    const Shaped* shaped = nullptr;
    if (QThread::currentThread() != home) {
        own = Shape(key);
        shaped = &own;
    } else if (!(shaped = kept.object(key))) {
        auto made = std::make_unique<Shaped>(Shape(key));
        shaped = made.get();
        // The cache owns the entry from here on; shaped stays valid because the least recently
        // used entries are dropped first.
        kept.insert(key, made.release());
    }
    if (!shaped->text)
        return false;
    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QColor pen =
        cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);

    // From the window thread, with no brush of the cell's own, the pixels painted before for the same look. A current
    // cell's own frame is left out, whose gradient is not the same to the last bit at every place.
    const QBrush panel =
        cell.palette.brush(widget ? (widget->isEnabled() ? group : QPalette::Disabled) : group, QPalette::Highlight);
    // The look records the panel as one colour, which could not tell two gradients or textures
    // apart.
    if (home != QThread::currentThread() || cell.backgroundBrush.style() != Qt::NoBrush ||
        cell.state & QStyle::State_HasFocus || panel.style() != Qt::SolidPattern) {
        DrawShaped(style, cell, painter, widget, *shaped->text, room, pen);
        return true;
    }
    PaintedLook look{key.text, key.font, {}};
    look.AddStyle(style);
    // Whatever else DrawShaped comes to depend on has to be added here, or a picture of another
    // look could be laid.
    look.numbers.insert(look.numbers.end(),
                        {key.width, key.alignment, key.direction,
                         int(cell.state & (QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_Active)),
                         !widget || widget->isEnabled(), pen.rgba(), panel.color().rgba(),
                         cell.palette.color(QPalette::Highlight).rgba()});
    PaintOrLay(painter, cell.rect, std::move(look),
               [&] { DrawShaped(style, cell, painter, widget, *shaped->text, room, pen); });
    return true;
}

void CellTexts::DrawShaped(const QStyle& style, const QStyleOptionViewItem& cell, QPainter* painter,
                           const QWidget* widget, const QTextLayout& text, const QRect& room, const QColor& pen) const
{
    const qreal height = text.lineAt(0).height();
    painter->save();
    painter->setClipRect(cell.rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    painter->setPen(pen);
    // The layout's line starts at 0, so its height in the cell is worked out here. In a room that
    // starts at 20 and is 21 high, a centred text of 16 leaves 5; half is 2.5, rounded up to 3,
    // and the text starts at 23.
    qreal top = room.top();
    if (cell.displayAlignment & Qt::AlignBottom)
        top = room.bottom() + 1 - height;
    else if (cell.displayAlignment & Qt::AlignVCenter)
        top = room.top() + std::ceil((room.height() - height) / 2); // a half pixel goes below
    text.draw(painter, {qreal(room.x()), top});
    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies the part that both kinds of option share, such as palette, state and direction;
        // the lines below then adjust it for the frame.
        focus.QStyleOption::operator=(cell);
        focus.rect = style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            cell.palette.color(cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                               cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
