/*
 * Shows a list of entries with check boxes, each standing for a number, and tells the field when
 * the user ticks one. The control fills the list box and reads it by those numbers; the box works
 * out row heights and column widths, and a delegate paints entries that have a tab. The flag
 * showing is raised while the program changes entries, because Qt sends itemChanged for those
 * changes as well. After entries or the column width change, Arrange must run to bring the sizes
 * up to date.
 */
#include "kvl/foundation/widgets/check_list.h"

#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int RowPadding = 5;
constexpr int LeadRole = Qt::UserRole + 1; // the text before a tab, such as a requirement's number
constexpr int RestRole = Qt::UserRole + 2;

// Writes what follows a tab in a column of its own, so that "9." and "10." start their titles at the same place.
class TabColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style first draws the entry without its text, which keeps the check box, the selection
    // and the background as usual. The two parts of the text are then written over it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString lead = index.data(LeadRole).toString();
        if (lead.isEmpty())
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).adjusted(2, 0, -2, 0);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(
            item.palette.color(item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                               item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->drawText(text, flags, lead);
        // The same offset serves every row, which is what lines up the second parts. Only this
        // part is shortened with dots when room runs out.
        const QRect rest = text.adjusted(column, 0, 0, 0);
        painter->drawText(rest, flags,
                          item.fontMetrics.elidedText(index.data(RestRole).toString(), Qt::ElideRight, rest.width()));
        painter->restore();
    }

    int column = 0; // where the text after the tab starts
};

int DataOf(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toInt();
}

class CheckListBox : public QListWidget {
public:
    explicit CheckListBox(CheckListOptions options) : options(options)
    {
        setSelectionMode(options.singleSelection ? SingleSelection : ExtendedSelection);
        setWrapping(options.multiColumn);
        setResizeMode(Adjust);
        // A view does not own its delegate; this one is deleted as a child of the box.
        setItemDelegate(tabColumn);
        // A wrapped list scrolls sideways, so room for that scroll bar is added to the rows.
        const int bar = options.multiColumn ? horizontalScrollBar()->sizeHint().height() : 0;
        // With a font 16 pixels high a row takes 21, so ten rows need 210 pixels, plus the frame,
        // the bar and the padding.
        setMinimumHeight(options.rows * RowHeight() + 2 * frameWidth() + bar + RowPadding);
        // The flag showing is down here, so a double click counts as an edit by the user, like a
        // click on the check box.
        connect(this, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* item) {
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        });
    }

    // Sets every entry that stands for the number. Without the guard each change would come back
    // through itemChanged as an edit, and linked entries would start another round.
    void Tick(int data, bool on)
    {
        const QScopedValueRollback guard(showing, true);
        for (int row = 0; row < count(); ++row) {
            if (DataOf(item(row)) == data)
                item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }

    // A size hint is stored as data of the item and so sends itemChanged too, hence the guard
    // here. The widest lead is found in the same pass and sets where the second column starts.
    void Arrange()
    {
        const QScopedValueRollback guard(showing, true);
        const int width = options.multiColumn ? ColumnWidth() : 0;
        int lead = 0;
        for (int row = 0; row < count(); ++row) {
            item(row)->setSizeHint({width, RowHeight()});
            lead = std::max(lead, fontMetrics().horizontalAdvance(item(row)->data(LeadRole).toString()));
        }
        tabColumn->column = lead + fontMetrics().horizontalAdvance("   ");
    }

    QSize sizeHint() const override { return minimumSize(); }

    CheckListOptions options;
    int columnWidth = 0;
    int minColumns = 1;
    bool showing = false; // the program, not the user, is changing the entries
    TabColumnDelegate* tabColumn = new TabColumnDelegate(this);

private:
    int RowHeight() const { return fontMetrics().height() + RowPadding; }

    int ColumnWidth() const
    {
        constexpr int CheckBoxRoom = 32;
        if (columnWidth > 0)
            return columnWidth;
        int widest = 0;
        for (int row = 0; row < count(); ++row)
            widest = std::max(widest, fontMetrics().horizontalAdvance(item(row)->text()));
        // With a width of 304 the room is 300. If the widest text takes 68, an entry needs 100,
        // which gives three columns of 100 pixels; a minColumns of 4 makes them 75, and a
        // columnWidth of -2 makes them 150.
        const int room = std::max(width() - 4, 1);
        return room / (columnWidth < 0 ? -columnWidth : std::max({room / (widest + CheckBoxRoom), minColumns, 1}));
    }

    // Columns that share the width must be measured again whenever it changes.
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        Arrange();
    }
};

// The cast holds because the constructor puts no other kind of widget into the control.
CheckListBox* BoxOf(const CCheckListControl& list)
{
    return static_cast<CheckListBox*>(list.Get());
}

} // namespace

CCheckListControl::CCheckListControl(const QString& caption, const Entries& entries, CheckListOptions options)
    : Control(caption, new CheckListBox(options))
{
    MinChars(30).CaptionAbove().SetEntries(entries);
    CheckListBox* box = BoxOf(*this);
    QObject::connect(box, &QListWidget::itemChanged, field.get(), [box, field = field.get()](QListWidgetItem* item) {
        if (box->showing)
            return;
        // A click on the check box itself does not move the cursor, and Space would then tick another entry.
        if (box->currentItem() != item)
            box->setCurrentItem(item);
        // Tick raises showing, so the linked entries do not come back here and Edited runs once,
        // after all of them have changed.
        if (box->options.linkedChecks)
            box->Tick(DataOf(item), item->checkState() == Qt::Checked);
        field->Edited();
    });
}

CCheckListControl& CCheckListControl::SetColumnWidth(int width, int minColumns)
{
    CheckListBox* box = BoxOf(*this);
    box->columnWidth = width;
    box->minColumns = minColumns;
    box->Arrange();
    return *this;
}

void CCheckListControl::SetEntries(const Entries& entries) const
{
    CheckListBox* box = BoxOf(*this);
    box->clear();
    for (const Entry& entry : box->options.sorted ? entries.Sorted() : entries) {
        // ColumnWidth measures this text, so spaces stand in for the tab. The two parts are kept
        // apart in their own roles: "9.", a tab and "Camping" become "9." and "Camping".
        auto* item = new QListWidgetItem(QString(entry.text).replace('\t', "   "));
        item->setData(Qt::UserRole, entry.data);
        if (entry.text.contains('\t')) {
            item->setData(LeadRole, entry.text.section('\t', 0, 0));
            item->setData(RestRole, entry.text.section('\t', 1));
        }
        // An item shows a check box only once it has a check state. It is set before the item
        // joins the list, when no signal can be sent yet.
        item->setCheckState(Qt::Unchecked);
        box->addItem(item);
    }
    box->Arrange();
}

void CCheckListControl::SetCheck(int data, bool on) const
{
    BoxOf(*this)->Tick(data, on);
}

// One ticked entry is enough when several stand for the number.
bool CCheckListControl::IsChecked(int data) const
{
    return std::ranges::count(CheckedData(), data) > 0;
}

// A number appears once for each ticked entry, so linked entries repeat it.
std::vector<int> CCheckListControl::CheckedData() const
{
    std::vector<int> data;
    for (int row = 0; row < Get()->count(); ++row) {
        if (Get()->item(row)->checkState() == Qt::Checked)
            data.push_back(DataOf(Get()->item(row)));
    }
    return data;
}
