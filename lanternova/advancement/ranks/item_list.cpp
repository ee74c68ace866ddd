/*
 * Draws the list of advancement items: an emblem, the name above a line of detail, and the status
 * at the right as a pill or with a progress bar. Show works out the state of each item and keeps
 * it in the painter, which draws from there whenever Qt asks for a row. A row's number is also its
 * item's number, so rows, states and definitions must stay in the same order. The same state is
 * written into hidden columns as text.
 */
#include "lanternova/advancement/ranks/item_list.h"

#include "kvl/foundation/text/format.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int Margin = 12;
constexpr int EmblemRoom = 40;
constexpr int StatusWidth = 170;
constexpr int BarWidth = 96;
constexpr int BarHeight = 8;
constexpr QRgb Grey = 0x5F6878;
constexpr QRgb Faint = 0xE1E5EC;
constexpr QRgb Green = 0x1B6E3A;
constexpr QRgb PaleGreen = 0xDFF3E5;

// A rank is a diamond, which fills and gets a tick when it is earned. Anything else is a dot.
void DrawEmblem(QPainter& painter, QPointF centre, const ItemDef& def, const ItemState& state)
{
    const QColor color(def.color);
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (def.rank == Rank::None) {
        // An item with a goal is filled only once it is earned. One without a goal, such as the
        // electives, is filled as soon as it has something to tell.
        const bool hasEntries = state.progress.needed ? state.earned : !(state.status + state.detail).isEmpty();
        painter.setBrush(hasEntries ? color : Qt::white);
        painter.drawEllipse(QPointF(), 5, 5);
    } else {
        painter.setBrush(state.earned ? color : Qt::white);
        painter.drawPolygon(QPolygonF({{0, -13}, {13, 0}, {0, 13}, {-13, 0}}));
        // The tick is drawn either way. On a diamond that is not earned it is white on white and
        // so cannot be seen.
        painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{-5, 0}, {-1.5, 3.8}, {5, -3.5}}));
    }
    painter.restore();
}

void DrawRounded(QPainter& painter, const QRectF& place, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(place, place.height() / 2, place.height() / 2);
}

void DrawStatus(QPainter& painter, const QRect& place, const ItemDef& def, const ItemState& state)
{
    const auto [done, needed] = state.progress;
    if (state.earned) {
        const int height = painter.fontMetrics().height() + 8;
        const QRect pill(place.left(), place.center().y() - height / 2 + 1, place.width(), height);
        DrawRounded(painter, pill, PaleGreen);
        painter.setPen(Green);
        painter.drawText(pill, Qt::AlignCenter, state.status);
        return;
    }
    if (done > 0) {
        QRectF bar(place.left(), place.center().y() - BarHeight / 2 + 1, BarWidth, BarHeight);
        DrawRounded(painter, bar, QColor(0, 0, 0, 28));
        // Multiplying first keeps the integer division from giving 0. 3 of 12 gives 96 * 3 / 12 =
        // 24 pixels. 1 of 20 would give 4, which is raised to 8, the bar's height, so that its
        // round ends still fit.
        bar.setWidth(std::max(BarHeight, BarWidth * done / needed));
        DrawRounded(painter, bar, def.color);
    }
    // Grey is for a goal that is not started. Items without a goal have nothing to start, so their
    // status has the normal text colour.
    painter.setPen(needed > 0 && done == 0 ? Grey : QPalette().color(QPalette::Text));
    painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter, state.status);
}

void DrawName(QPainter& painter, QRect place, const QString& name, const QString& detail)
{
    const QFont plain = painter.font();
    const QFontMetrics metrics = painter.fontMetrics();
    if (!detail.isEmpty()) {
        const QRect below(place.left(), place.center().y() + 1, place.width(), metrics.height());
        painter.setPen(Grey);
        painter.drawText(below, Qt::AlignLeft, metrics.elidedText(detail, Qt::ElideRight, place.width()));
        place = below.translated(0, -metrics.height());
    }
    QFont bold = plain;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(QPalette().color(QPalette::Text));
    painter.drawText(place, Qt::AlignVCenter, name);
    painter.setFont(plain);
}

} // namespace

class ItemList::Painter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Two lines of text and the margin: lines of 15 make a row of 42. The list's minimum height
    // uses it too, so both must come from here.
    static int RowHeight(const QFontMetrics& metrics) { return 2 * metrics.height() + Margin; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {0, RowHeight(option.fontMetrics)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ItemDef& def = DefOf(AdvancementItem(index.row()));
        const ItemState& state = states[index.row()];
        const QRect row = option.rect;
        painter->save();
        painter->fillRect(row, option.palette.base());
        if (option.state & QStyle::State_Selected) {
            // The colour of the active window is used even when the window is not active, and the
            // weaker tint alone shows that the focus is elsewhere. The strip at the left is
            // painted at full strength before the tint goes over the row.
            QColor tint = option.palette.color(QPalette::Active, QPalette::Highlight);
            painter->fillRect(QRect(row.topLeft(), QSize(3, row.height())), tint);
            tint.setAlpha(option.widget->hasFocus() ? 40 : 16);
            painter->fillRect(row, tint);
        }
        painter->setPen(Faint);
        // The line is drawn before antialiasing is turned on, which would blur it over two rows of
        // pixels.
        painter->drawLine(row.bottomLeft(), row.bottomRight());
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect status(row.right() - Margin - StatusWidth, row.top(), StatusWidth, row.height());
        // Without a status the name and detail may run on to the right margin, which gives long
        // remarks more room. Otherwise 2 * 12 + 170 = 194 pixels are kept free.
        const int nameEnd = state.status.isEmpty() ? Margin : 2 * Margin + StatusWidth;
        DrawEmblem(*painter, QPointF(row.left() + Margin + 14, row.center().y() + 0.5), def, state);
        DrawName(*painter, row.adjusted(Margin + EmblemRoom, 0, -nameEnd, 0), def.name, state.detail);
        DrawStatus(*painter, status, def, state);
        painter->restore();
    }

    // Indexed by row, so it needs an entry for every row before the first one is painted.
    std::vector<ItemState> states;
};

// The list is the painter's parent and deletes it. Setting a delegate does not pass on its
// ownership in Qt.
ItemList::ItemList() : List({}), painter(new Painter(Get()))
{
    CListBox* list = Get();
    Name("Advancement").MinChars(72);
    list->setItemDelegate(painter);
    painter->states.resize(AdvancementItemCount());
    for (int item = 0; item < AdvancementItemCount(); ++item)
        list->Add(Format("%s\t\t", DefOf(AdvancementItem(item)).name), item);
    // The further columns hold the state as text, for a screen reader.
    for (int column = 1; column < list->columnCount(); ++column)
        list->hideColumn(column);
    // High enough for all the rows, so that the items can be seen without scrolling.
    list->setMinimumHeight(list->Count() * Painter::RowHeight(list->fontMetrics()) + 2 * list->frameWidth());
}

void ItemList::Show(const ADVANCEMENT& record) const
{
    for (int row = 0; ItemState & state : painter->states) {
        const AdvancementItem item{row};
        state = StateOf(record, item);
        // The text is replaced in the existing row, which leaves the selection alone. The row
        // moves on only here, after the item was made from it.
        Get()->SetTextAt(row++, Format("%s\t%s\t%s", DefOf(item).name, state.status, state.detail));
    }
    // The painter's states are outside the list's own data, so the view has to be told to draw
    // them again.
    Get()->viewport()->update();
}
