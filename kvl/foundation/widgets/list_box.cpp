#include "kvl/foundation/widgets/list_box.h"

#include "kvl/foundation/text/text_lists.h"
#include "kvl/foundation/widgets/kept_pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <ranges>
#include <typeinfo>
#include <utility>

namespace {

constexpr int DataRole = Qt::UserRole;
constexpr int WholeTextRole = Qt::UserRole + 1;
constexpr int ValueRole = Qt::UserRole + 2;
constexpr QSize CellPadding(14, 5);

class PaddedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int width = QStyledItemDelegate::sizeHint(option, index).width();
        return QSize(width, option.fontMetrics.height()) + CellPadding;
    }
};

// A row of a text whose tabs part its cells: each cell is cut from the text when it is shown or read, not when the row
// is made, for a list of hundreds of rows shows twenty. A cell given its own text keeps that. The text and the number
// that the row stands for are its own, not entries in the item's tables of values.
class Row : public QTreeWidgetItem {
public:
    using Lines = std::shared_ptr<const std::function<QString(int)>>;

    Row(const QString& text, int number) : whole(text), number(number) {}
    // Its text is the line of that place, written when it is first asked for.
    Row(Lines lines, int line, int number) : lines(std::move(lines)), line(line), number(number) {}

    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == WholeTextRole)
            return Whole();
        if (column == 0 && role == DataRole)
            return number;
        QVariant value = QTreeWidgetItem::data(column, role);
        if (value.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return value;
        const QString& whole = Whole();
        qsizetype from = 0;
        for (int before = 0; before < column; ++before) {
            const qsizetype tab = whole.indexOf('\t', from);
            if (tab < 0)
                return QString(); // a row of fewer cells than the list has columns
            from = tab + 1;
        }
        const qsizetype to = whole.indexOf('\t', from);
        return whole.mid(from, to < 0 ? -1 : to - from);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column != 0 || (role != WholeTextRole && role != DataRole)) {
            alone = false;
            return QTreeWidgetItem::setData(column, role, value);
        }
        if (role == WholeTextRole) {
            whole = value.toString();
            lines.reset();
        } else
            number = value.toInt();
        emitDataChanged(); // every cell shows a part of the text
    }

    // The line, when the row shows it alone: no cell of its own text, font, colour, check or picture.
    const QString* Alone() const { return alone ? &Whole() : nullptr; }

private:
    const QString& Whole() const
    {
        if (lines)
            whole = (*std::exchange(lines, {}))(line);
        return whole;
    }

    mutable QString whole;
    mutable Lines lines;
    int line = 0;
    int number;
    bool alone = true;
};

// Qt's own measure of a heading, which it takes again for every heading at each change to the list's columns: five
// times as a window of one list opens.
class HeadingMeasure : public QHeaderView {
public:
    static QSize Of(const QHeaderView& header, int section)
    {
        constexpr auto measure = &HeadingMeasure::sectionSizeFromContents;
        return (header.*measure)(section);
    }
};

struct Heading {
    QString text;
    QFont font;
    const QMetaObject* style;
    qreal dotsPerInch;
    bool operator==(const Heading&) const = default;
    friend size_t qHash(const Heading& heading, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, heading.text, heading.font, heading.style, heading.dotsPerInch);
    }
};

} // namespace

CListBox::CListBox()
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHeaderHidden(true);
    setItemDelegate(new PaddedCells(this));
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SetRows(10);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] {
        // Queued, because the handler may fill the list anew while the view is still handling the click.
        if (activate)
            QMetaObject::invokeMethod(this, activate, Qt::QueuedConnection);
    });
}

void CListBox::focusInEvent(QFocusEvent* event)
{
    RepaintFocus([&] { QTreeWidget::focusInEvent(event); });
}

void CListBox::focusOutEvent(QFocusEvent* event)
{
    RepaintFocus([&] { QTreeWidget::focusOutEvent(event); });
}

void CListBox::RepaintFocus(const std::function<void()>& change)
{
    const QPersistentModelIndex before = currentIndex();
    for (QWidget* widget : {static_cast<QWidget*>(this), viewport()})
        widget->setAttribute(Qt::WA_UpdatesDisabled);
    change();
    for (QWidget* widget : {static_cast<QWidget*>(this), viewport()})
        widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    update(QRegion(rect()).subtracted(viewport()->geometry()));
    for (const QModelIndex& current : {QModelIndex(before), currentIndex()}) {
        if (const QRect cell = visualRect(current); cell.isValid())
            viewport()->update(0, cell.top(), viewport()->width(), cell.height());
    }
}

void CListBox::SetHeadings(const QStringList& headings)
{
    setHeaderLabels(headings);
    MeasureHeadings();
    setHeaderHidden(false);
    header()->setMinimumSectionSize(70); // an empty list would crowd its headings together
}

void CListBox::MeasureHeadings()
{
    // The sizes of the texts in a font, which depend on nothing else.
    static QHash<Heading, QSize> sizes;
    QHeaderView& headings = *header();
    QTreeWidgetItem& texts = *headerItem();
    const QScreen* screen = QGuiApplication::primaryScreen();
    for (int column = 0; column < columnCount(); ++column) {
        const Heading heading{texts.text(column), headings.font(), headings.style()->metaObject(),
                              screen ? screen->logicalDotsPerInch() : 0};
        auto size = sizes.constFind(heading);
        if (size == sizes.cend()) {
            texts.setData(column, Qt::SizeHintRole, QVariant());
            size = sizes.insert(heading, HeadingMeasure::Of(headings, column));
        }
        texts.setData(column, Qt::SizeHintRole, *size);
    }
}

void CListBox::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && !isHeaderHidden())
        MeasureHeadings();
}

void CListBox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* row = dynamic_cast<const Row*>(itemFromIndex(index));
    const QString* line = row ? row->Alone() : nullptr;
    const QAbstractItemDelegate* cells = itemDelegate();
    const int height = option.rect.height();
    // The row's place among those shown, whose parity alternates its colour.
    const int shown = height > 0 ? (option.rect.top() + verticalOffset()) / height : -1;
    const bool current = index.row() == currentIndex().row();
    if (!line || index.parent().isValid() || row->childCount() > 0 || !uniformRowHeights() || shown < 0 ||
        state() != NoState || viewport()->underMouse() || !cells || typeid(*cells) != typeid(PaddedCells) ||
        itemDelegateForIndex(index) != cells || isFirstColumnSpanned(index.row(), index.parent()))
        return QTreeWidget::drawRow(painter, option, index);

    const QHeaderView& columns = *header();
    const QPoint placed = current && hasFocus() ? painter->deviceTransform().map(option.rect.topLeft()) : QPoint();
    PaintedLook shows{*line, option.font, {}};
    shows.AddStyle(*style());
    shows.AddColours(option.palette);
    // The current row's frame, whose gradient is not the same to the last bit at every place, is kept for its place on
    // the picture.
    shows.numbers.insert(shows.numbers.end(), {qint64(index.flags()),
                                               qint64(option.state),
                                               qint64(option.features),
                                               qint64(option.direction),
                                               qint64(option.displayAlignment),
                                               qint64(option.decorationAlignment),
                                               qint64(option.decorationPosition),
                                               qint64(option.textElideMode),
                                               qint64(option.showDecorationSelected),
                                               option.decorationSize.width(),
                                               option.decorationSize.height(),
                                               alternatingRowColors() ? 1 + (shown & 1) : 0,
                                               current,
                                               hasFocus(),
                                               placed.x(),
                                               placed.y(),
                                               rootIsDecorated(),
                                               indentation(),
                                               allColumnsShowFocus(),
                                               wordWrap(),
                                               columns.count()});
    for (int column = 0; column < columns.count(); ++column) {
        shows.numbers.insert(shows.numbers.end(),
                             {columns.isSectionHidden(column) ? -1 : columns.sectionViewportPosition(column),
                              columns.sectionSize(column),
                              selectionModel()->isSelected(index.siblingAtColumn(column))});
    }
    PaintOrLay(painter, option.rect, std::move(shows), [&] { QTreeWidget::drawRow(painter, option, index); });
}

void CListBox::SetRows(int rows)
{
    setMinimumHeight(rows * (fontMetrics().height() + CellPadding.height()) + 2 * frameWidth());
}

void CListBox::Fit(const QString& text)
{
    if (const int cells = int(text.count('\t')) + 1; cells > columnCount())
        setColumnCount(cells);
}

void CListBox::Fill(QTreeWidgetItem* item, const QString& text)
{
    Fit(text);
    if (dynamic_cast<Row*>(item))
        return item->setData(0, WholeTextRole, text);
    // A row of cells given one by one (AddRow) is given its cells anew.
    const QStringList cells = text.split('\t');
    for (int column = 0; column < columnCount(); ++column)
        item->setText(column, cells.value(column));
    item->setData(0, WholeTextRole, text);
}

int CListBox::Add(const QString& text, int data)
{
    auto* item = new Row(text, data);
    Fit(text);
    return Place(item, text);
}

int CListBox::AddRow(const QStringList& cells, int data, const QVariant& value)
{
    if (cells.size() > columnCount())
        setColumnCount(int(cells.size()));
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < cells.size(); ++column)
        item->setText(column, cells[column]);
    // The whole text only orders the rows and compares them.
    const QString text = cells.join('\t');
    item->setData(0, WholeTextRole, text);
    item->setData(0, DataRole, data);
    item->setData(0, ValueRole, value);
    return Place(item, text);
}

int CListBox::Place(QTreeWidgetItem* item, const QString& text)
{
    const auto rows = std::views::iota(0, Count());
    const auto textAt = [this](int row) { return TextAt(row); };
    const int row =
        sorted ? int(std::ranges::upper_bound(rows, text, StringAscending, textAt) - rows.begin()) : Count();
    insertTopLevelItem(row, item);
    return row;
}

void CListBox::Insert(int row, const QString& text, int data)
{
    auto* item = new Row(text, data);
    Fit(text);
    insertTopLevelItem(std::clamp(row, 0, Count()), item);
}

void CListBox::SetEntries(const Entries& entries)
{
    clear();
    // All rows in one insertion: the view and its model take each insertion in turn, which for a list of a few
    // hundred rows took longer than making them.
    QList<QTreeWidgetItem*> items;
    items.reserve(entries.size());
    for (const Entry& entry : entries) {
        Fit(entry.text);
        items.push_back(new Row(entry.text, entry.data));
    }
    // In the order that adding them one by one gives: equal texts as they came.
    if (sorted)
        std::ranges::stable_sort(items, StringAscending,
                                 [](const QTreeWidgetItem* item) { return item->data(0, WholeTextRole).toString(); });
    addTopLevelItems(items);
}

void CListBox::SetLines(const std::vector<int>& data, int cells, std::function<QString(int line)> line)
{
    if (sorted) { // the texts order the rows
        Entries entries;
        for (int at = 0; at < int(data.size()); ++at)
            entries.push_back({line(at), data[at]});
        return SetEntries(entries);
    }
    clear();
    if (cells > columnCount())
        setColumnCount(cells);
    const auto lines = std::make_shared<const std::function<QString(int)>>(std::move(line));
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(data.size()));
    for (int at = 0; at < int(data.size()); ++at)
        items.push_back(new Row(lines, at, data[at]));
    addTopLevelItems(items);
}

QString CListBox::TextAt(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, WholeTextRole).toString() : QString();
}

void CListBox::SetTextAt(int row, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        Fill(item, text);
}

int CListBox::DataAt(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, DataRole).toInt() : Nothing;
}

QVariant CListBox::ValueAt(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, ValueRole) : QVariant();
}

int CListBox::GetItemDataIndex(int data) const
{
    for (int row = 0; row < Count(); ++row) {
        if (DataAt(row) == data)
            return row;
    }
    return -1;
}

int CListBox::CurrentRow() const
{
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void CListBox::SelectRow(int row)
{
    setCurrentItem(topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(currentItem());
}

bool CListBox::SelectItemData(int data, bool fallbackToFirst)
{
    const int row = GetItemDataIndex(data);
    if (selectionMode() == SingleSelection)
        SelectRow(row < 0 && fallbackToFirst ? 0 : row);
    else if (QTreeWidgetItem* item = topLevelItem(row < 0 && fallbackToFirst ? 0 : row))
        setCurrentItem(item, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return row >= 0;
}

bool CListBox::ItemDataSelected(int data) const
{
    return std::ranges::count(SelectedData(), data) > 0;
}

std::vector<int> CListBox::SelectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<int> CListBox::SelectedData() const
{
    std::vector<int> data = SelectedRows();
    std::ranges::transform(data, data.begin(), [this](int row) { return DataAt(row); });
    return data;
}

void CListBox::keyPressEvent(QKeyEvent* event)
{
    if (activate && CurrentRow() >= 0 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        QMetaObject::invokeMethod(this, activate, Qt::QueuedConnection);
    else
        QTreeWidget::keyPressEvent(event);
}
