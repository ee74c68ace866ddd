/*
 * Builds window layouts from Items, values that hold a widget, a layout or a gap, with a caption,
 * stretch shares and bound fields. Rows, stacks and grids put the bodies into a new Qt layout and
 * gather the fields, so each result is an Item to nest again, until PlaceContent gives it to a
 * widget. Copies of an Item point to the same widget and layout, so only one of them may be
 * placed.
 */
#include "kvl/foundation/widgets/layout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>

namespace {

constexpr int NextCaptionGap = 6;

bool HasBody(const Item& item)
{
    return item.widget || item.layout;
}

// Takes what room is left over without asking the layouts around it for more.
QSpacerItem* Slack()
{
    return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

// Passed outward, a share is only wanted or not: a part's share of 3 makes the whole 1. Gaps and
// stretches have no body and pass on nothing, so a Stretch fills a row without making the row
// itself wide.
void Absorb(Item& whole, const Item& part)
{
    whole.fields.insert(whole.fields.end(), part.fields.begin(), part.fields.end());
    if (HasBody(part)) {
        whole.wide = whole.wide || part.wide;
        whole.tall = whole.tall || part.tall;
    }
}

void AddBody(QBoxLayout* box, const Item& item, int share)
{
    if (item.widget)
        box->addWidget(item.widget, share);
    else if (item.layout)
        box->addLayout(item.layout, share);
    else if (item.gap)
        box->addSpacing(item.gap);
    else if (share)
        box->addStretch(share);
}

void AddBody(QGridLayout* grid, const Item& item, int row, int column, int columns)
{
    // Drop-down lists fill their column, so that they end in line.
    const bool fills = item.wide || qobject_cast<QComboBox*>(item.widget);
    // A control with a maximum width would stand centred in a wider cell, so it is aligned left
    // even when wide.
    const bool limited = item.widget && item.widget->maximumWidth() < QWIDGETSIZE_MAX;
    if (item.widget)
        grid->addWidget(item.widget, row, column, 1, columns, fills && !limited ? Qt::Alignment() : Qt::AlignLeft);
    else if (item.layout)
        grid->addLayout(item.layout, row, column, 1, columns);
    else if (item.gap)
        grid->setRowMinimumHeight(row, item.gap);
    else if (item.tall) // a row with nothing in it is not given its share reliably
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, column);
    grid->setRowStretch(row, std::max(grid->rowStretch(row), item.tall));
}

void AddCaption(QGridLayout* grid, const Item& item, int row, int column)
{
    if (item.caption)
        grid->addWidget(item.caption, row, column, item.tall ? Qt::AlignTop : Qt::Alignment());
}

// Spare height goes below the rows when none of them wants it.
void KeepToTop(QGridLayout* grid)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->rowStretch(row))
            return;
    }
    // The row count grows in between: with 3 rows the slack goes into row 3, which is then the
    // last of 4 and gets the stretch.
    grid->addItem(Slack(), grid->rowCount(), 0);
    grid->setRowStretch(grid->rowCount() - 1, 1);
}

Item Contain(QWidget* frame, const Item& content)
{
    Item item(frame);
    item.fields = content.fields;
    item.wide = content.wide;
    item.tall = content.tall;
    return item;
}

} // namespace

Item::Item(QWidget* widget)
    : widget(widget),
      wide(widget->sizePolicy().expandingDirections().testFlag(Qt::Horizontal)),
      tall(widget->sizePolicy().expandingDirections().testFlag(Qt::Vertical))
{
}

Row::Row(const std::vector<Item>& items)
{
    auto* box = new QHBoxLayout;
    bool filled = false;
    for (const Item& item : items) {
        // A caption that comes before anything else becomes the row's own, so that a stack or grid
        // can line it up in its caption column; later ones stay inside the row.
        if (item.caption && box->count() == 0) {
            caption = item.caption;
        } else if (item.caption) {
            box->addSpacing(NextCaptionGap);
            box->addWidget(item.caption);
        }
        AddBody(box, item, item.wide);
        Absorb(*this, item);
        filled = filled || item.wide;
    }
    if (!filled) {
        box->addItem(Slack());
        box->setStretch(box->count() - 1, 1);
    }
    layout = box;
}

Stack::Stack(const std::vector<Item>& items)
{
    auto* grid = new QGridLayout;
    const bool captions = std::ranges::any_of(items, [](const Item& item) { return item.caption; });
    const int columns = captions ? 2 : 1;
    int row = 0;
    for (const Item& item : items) {
        AddCaption(grid, item, row, 0);
        if (item.caption || (item.indented && captions)) {
            AddBody(grid, item, row, 1, 1);
        } else if (item.indented) {
            // With no caption column to clear, a gap shifts the item. Its fields are absorbed from
            // the item itself below, not from this row, so they count once.
            Item shifted = Row{Gap(20), item};
            AddBody(grid, shifted, row, 0, 1);
        } else {
            AddBody(grid, item, row, 0, columns);
        }
        Absorb(*this, item);
        ++row;
    }
    grid->setColumnStretch(columns - 1, 1);
    KeepToTop(grid);
    layout = grid;
}

Grid::Grid(const std::vector<std::vector<Item>>& rows)
{
    // Each cell is two columns, its caption's and its body's.
    auto* grid = new QGridLayout;
    std::vector<bool> captioned;
    for (const auto& cells : rows) {
        captioned.resize(std::max(captioned.size(), cells.size()));
        for (std::size_t i = 0; i < cells.size(); ++i)
            captioned[i] = captioned[i] || cells[i].caption;
    }
    for (int row = 0; const auto& cells : rows) {
        for (int i = 0; const Item& cell : cells) {
            const int body = 2 * i + 1;
            // Cell 1 has its caption in column 2 and its body in column 3; without a caption,
            // under a captioned one, it starts at column 2 and covers both.
            const bool spans = captioned[i] && !cell.caption && !cell.indented;
            if (auto* label = qobject_cast<QLabel*>(cell.caption); label && i > 0)
                label->setIndent(NextCaptionGap);
            AddCaption(grid, cell, row, body - 1);
            AddBody(grid, cell, row, body - spans, 1 + spans);
            grid->setColumnStretch(body, std::max(grid->columnStretch(body), cell.wide));
            Absorb(*this, cell);
            ++i;
        }
        ++row;
    }
    // With no wide body, an empty column after the last takes the spare width: two cells fill
    // columns 0 to 3, so it is column 4.
    if (!wide)
        grid->setColumnStretch(2 * int(captioned.size()), 1);
    KeepToTop(grid);
    layout = grid;
}

Item Buttons(const std::vector<Item>& buttons)
{
    Item column;
    auto* box = new QVBoxLayout;
    for (const Item& button : buttons) {
        AddBody(box, button, button.tall);
        column.fields.insert(column.fields.end(), button.fields.begin(), button.fields.end());
    }
    if (std::ranges::none_of(buttons, &Item::tall)) {
        box->addItem(Slack());
        box->setStretch(box->count() - 1, 1);
    }
    column.layout = box;
    return column;
}

Item Group(const QString& title, const Item& content)
{
    auto* frame = new QGroupBox(title);
    PlaceContent(frame, content);
    return Wide(Contain(frame, content));
}

Item Panel(const Item& content)
{
    auto* frame = new QWidget;
    PlaceContent(frame, content)->setContentsMargins({});
    return Contain(frame, content);
}

Item Scrolling(const Item& content, int height)
{
    auto* sheet = new QWidget;
    PlaceContent(sheet, content);
    auto* area = new QScrollArea;
    area->setWidget(sheet);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    // Leaves room for the vertical bar and both frame edges: a hint of 300, a bar of 16 and a
    // frame of 1 give 318. The sheet must have its content by now, or its hint would leave that
    // out.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * area->frameWidth();
    area->setMinimumSize(sheet->sizeHint().width() + bar, height);
    return Tall(Wide(Contain(area, content)));
}

Item Captioned(const QString& caption, Item item)
{
    // The gap goes first so that the row is not empty when the item comes: the old caption then
    // stays inside, and the row's own is free for the new one.
    if (item.caption)
        item = Row{Gap(1), item};
    auto* label = new QLabel(caption);
    label->setTextFormat(Qt::PlainText);
    item.caption = label;
    return item;
}

Item Indented(Item item)
{
    item.indented = true;
    return item;
}

Item Wide(Item item, int share)
{
    item.wide = share;
    return item;
}

Item Tall(Item item, int share)
{
    item.tall = share;
    return item;
}

Item Stretch()
{
    // With no widget, layout or gap, this reaches the last branch of AddBody, where rows use the
    // wide share and stacks the tall one.
    return Tall(Wide({}));
}

Item Gap(int pixels)
{
    Item item;
    item.gap = pixels;
    return item;
}

Item Separator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return Wide(line);
}

QBoxLayout* PlaceContent(QWidget* owner, const Item& content)
{
    auto* box = new QVBoxLayout(owner);
    AddItem(box, content);
    return box;
}

void AddItem(QBoxLayout* layout, const Item& item)
{
    const bool down = layout->direction() == QBoxLayout::TopToBottom;
    // A downward box would stretch a bare widget across its width; a stack of one aligns it left
    // unless it is to fill, and gives a caption its place.
    const Item whole = item.caption || (down && item.widget) ? Item(Stack{item}) : item;
    AddBody(layout, whole, down ? whole.tall : whole.wide);
}
