/*
 * Reads a live window's widget tree into a WidgetShape and builds a dialog of stock Qt widgets
 * from such a shape. On the way in, Shape() walks down the tree, KindOf() reduces each class to a
 * name that Makers() can build, and ShapeOfLayout() notes where each child sits. On the way out,
 * Build() makes the widgets from the leaves up and BuildLayout() lays them out. The two halves are
 * tied by position: a layout item holds an index into the list of children, so both sides must
 * keep that list in the same order.
 */
#include "bench/bare_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <map>

namespace {

using Maker = std::function<QWidget*(const WidgetShape&)>;

// Serves the button classes whose constructor takes the text. QToolButton's does not, so it has an
// entry of its own in the table.
template <class Button>
QWidget* MakeButton(const WidgetShape& shape)
{
    auto* button = new Button(shape.text);
    button->setCheckable(shape.flag);
    return button;
}

// Gives a new, empty view its columns and returns the same pointer. A list widget matches neither
// cast and comes back as it was.
QWidget* MakeView(QAbstractItemView* view, const WidgetShape& shape)
{
    if (auto* table = qobject_cast<QTableWidget*>(view)) {
        // The count goes first: a table widget takes labels only for columns that it already has,
        // so labels set before it would be dropped.
        table->setColumnCount(int(shape.captions.size()));
        table->setHorizontalHeaderLabels(shape.captions);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(view)) {
        // A tree keeps at least one column even if no captions were read: max(1, 0) is 1.
        tree->setColumnCount(int(std::max<qsizetype>(1, shape.captions.size())));
        tree->setHeaderLabels(shape.captions);
        tree->setHeaderHidden(shape.flag);
    }
    return view;
}

// By the nearest of Qt's classes.
const std::map<QByteArray, Maker>& Makers()
{
    // Built once, on the first call. The keys are what KindOf() may answer and what Build() looks
    // up, so a class added here is at once recognised and buildable. Each maker returns a new
    // widget without a parent, which Build()'s caller has to place. The view entries make the item
    // widgets, which bring a model of their own to hold the columns.
    static const std::map<QByteArray, Maker> makers{
        {"QWidget", [](const WidgetShape&) { return new QWidget; }},
        {"QFrame", [](const WidgetShape&) { return new QFrame; }},
        {"QLabel", [](const WidgetShape& shape) { return new QLabel(shape.text); }},
        {"QLineEdit",
         [](const WidgetShape& shape) {
             auto* edit = new QLineEdit;
             edit->setReadOnly(shape.flag);
             return edit;
         }},
        {"QComboBox",
         [](const WidgetShape& shape) {
             auto* box = new QComboBox;
             box->setEditable(shape.flag);
             return box;
         }},
        {"QPushButton", MakeButton<QPushButton>},
        {"QToolButton",
         [](const WidgetShape& shape) {
             auto* button = new QToolButton;
             button->setText(shape.text);
             return button;
         }},
        {"QCheckBox", MakeButton<QCheckBox>},
        {"QRadioButton", MakeButton<QRadioButton>},
        {"QGroupBox",
         [](const WidgetShape& shape) {
             auto* group = new QGroupBox(shape.text);
             group->setCheckable(shape.flag);
             return group;
         }},
        {"QTabWidget", [](const WidgetShape&) { return new QTabWidget; }},
        {"QStackedWidget", [](const WidgetShape&) { return new QStackedWidget; }},
        {"QScrollArea", [](const WidgetShape&) { return new QScrollArea; }},
        {"QSplitter", [](const WidgetShape&) { return new QSplitter; }},
        {"QTableView", [](const WidgetShape& shape) { return MakeView(new QTableWidget, shape); }},
        {"QTreeView", [](const WidgetShape& shape) { return MakeView(new QTreeWidget, shape); }},
        {"QListView", [](const WidgetShape& shape) { return MakeView(new QListWidget, shape); }},
        {"QTextEdit", [](const WidgetShape&) { return new QTextEdit; }},
        {"QPlainTextEdit", [](const WidgetShape&) { return new QPlainTextEdit; }},
        {"QSpinBox", [](const WidgetShape&) { return new QSpinBox; }},
        {"QDoubleSpinBox", [](const WidgetShape&) { return new QDoubleSpinBox; }},
        {"QDateEdit", [](const WidgetShape&) { return new QDateEdit; }},
        {"QProgressBar", [](const WidgetShape&) { return new QProgressBar; }},
        {"QDialogButtonBox",
         [](const WidgetShape& shape) {
             auto* box = new QDialogButtonBox;
             // The shape keeps the buttons' captions but not their roles, so all of them get the
             // same one.
             for (const QString& caption : shape.captions)
                 box->addButton(caption, QDialogButtonBox::ActionRole);
             return box;
         }},
    };
    return makers;
}

QByteArray KindOf(const QWidget* widget)
{
    // Climbs from the widget's own class towards QObject and stops at the first name in the table.
    // A QTableWidget, for example, is not listed and ends as its base QTableView; a QDialog ends
    // as QWidget. Since QWidget is listed, the climb finds a match there at the latest.
    for (const QMetaObject* type = widget->metaObject(); type; type = type->superClass())
        if (Makers().contains(type->className()))
            return type->className();
    return "QWidget";
}

// What Qt makes inside a widget of its own, and so the bare widget makes as well.
bool MakesItsOwnChildren(const QByteArray& kind)
{
    // For these three kinds Shape() reads the object tree and the layout. For others, such as a
    // combo box with its inner line edit, copying the children would double what the new widget
    // makes by itself.
    return kind != "QWidget" && kind != "QFrame" && kind != "QGroupBox";
}

// Declared ahead because it and ShapeOfItem() call each other for nested layouts.
LayoutShape ShapeOfLayout(const QLayout* layout, const std::vector<const QWidget*>& children);

// Records an item as one of three things: a widget by its index, a nested layout by its own shape,
// or a spacer by its size and policy.
LayoutItemShape ShapeOfItem(QLayoutItem* item, const std::vector<const QWidget*>& children)
{
    LayoutItemShape shape;
    shape.alignment = item->alignment();
    if (const QWidget* widget = item->widget()) {
        // find() gives the end for a widget that is not among the children, so with three children
        // the index would be 3. That becomes -1, and BuildLayout() leaves such an item out.
        shape.widget = int(std::ranges::find(children, widget) - children.begin());
        if (shape.widget == int(children.size()))
            shape.widget = -1;
    } else if (const QLayout* inner = item->layout()) {
        // The same list serves at every depth, because Qt makes widgets in nested layouts children
        // of the one widget that the outermost layout belongs to.
        shape.layout = std::make_shared<LayoutShape>(ShapeOfLayout(inner, children));
    } else if (QSpacerItem* spacer = item->spacerItem()) {
        shape.spacer = true;
        shape.size = spacer->sizeHint();
        shape.policy = spacer->sizePolicy();
    }
    return shape;
}

LayoutShape ShapeOfLayout(const QLayout* layout, const std::vector<const QWidget*>& children)
{
    LayoutShape shape;
    shape.margins = layout->contentsMargins();
    // Grids and forms answer -1 here when their horizontal and vertical spacing differ;
    // BuildLayout() then does not set a common one.
    shape.spacing = layout->spacing();
    // The loop ends with the first known base, so a QVBoxLayout is recorded as QBoxLayout. A
    // layout class with none of these bases becomes a box, and the direction below makes it a
    // vertical one.
    for (const QMetaObject* type = layout->metaObject(); type && shape.kind.isEmpty(); type = type->superClass())
        if (QByteArrayList{"QBoxLayout", "QGridLayout", "QFormLayout", "QStackedLayout"}.contains(type->className()))
            shape.kind = type->className();
    if (shape.kind.isEmpty())
        shape.kind = "QBoxLayout";
    if (const auto* box = qobject_cast<const QBoxLayout*>(layout))
        shape.direction = box->direction();
    else
        shape.direction = QBoxLayout::TopToBottom;
    const auto* grid = qobject_cast<const QGridLayout*>(layout);
    const auto* form = qobject_cast<const QFormLayout*>(layout);
    if (grid) {
        shape.horizontal = grid->horizontalSpacing();
        shape.vertical = grid->verticalSpacing();
    } else if (form) {
        shape.horizontal = form->horizontalSpacing();
        shape.vertical = form->verticalSpacing();
    }
    for (int at = 0; at < layout->count(); ++at) {
        LayoutItemShape item = ShapeOfItem(layout->itemAt(at), children);
        if (grid) {
            grid->getItemPosition(at, &item.row, &item.column, &item.rowSpan, &item.columnSpan);
        } else if (form) {
            QFormLayout::ItemRole role{};
            // The role is kept in the column field: 0 for a label, 1 for a field, 2 for an item
            // across both. BuildLayout() casts it back.
            form->getItemPosition(at, &item.row, &role);
            item.column = int(role);
        } else if (const auto* box = qobject_cast<const QBoxLayout*>(layout)) {
            item.stretch = box->stretch(at);
        }
        shape.items.push_back(std::move(item));
    }
    return shape;
}

// Describes a widget and, by recursion, what lies in it. The first chain of casts reads the texts
// and the flag, the second collects the children; the order of that collection is the order of
// shape.children and of the layout's indexes.
WidgetShape Shape(const QWidget* widget)
{
    WidgetShape shape;
    shape.kind = KindOf(widget);
    shape.geometry = widget->geometry();
    shape.minimum = widget->minimumSize();
    shape.maximum = widget->maximumSize();
    shape.policy = widget->sizePolicy();
    // Not the opposite of isVisible(): a field on a tab page that is not in front is invisible
    // without having been hidden itself.
    shape.hidden = widget->isHidden();
    std::vector<const QWidget*> children;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        shape.text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        shape.text = button->text();
        shape.flag = button->isCheckable();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        shape.text = group->title();
        shape.flag = group->isCheckable();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        shape.flag = edit->isReadOnly();
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        shape.flag = box->isEditable();
    } else if (const auto* buttons = qobject_cast<const QDialogButtonBox*>(widget)) {
        for (const QAbstractButton* button : buttons->buttons())
            shape.captions << button->text();
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
        // Only a tree uses the flag, for a hidden header. A view without a model does not get here
        // and stays without captions.
        const auto* tree = qobject_cast<const QTreeView*>(view);
        shape.flag = tree && tree->isHeaderHidden();
        for (int column = 0; column < view->model()->columnCount(); ++column)
            shape.captions << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    // Containers are asked through their own accessors, since a tab's page or a scroll area's
    // content is the child of an inner widget and not of the container itself.
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int page = 0; page < tabs->count(); ++page) {
            shape.captions << tabs->tabText(page);
            // Caption and page are added together, so Build() can pair them by index.
            children.push_back(tabs->widget(page));
        }
    } else if (const auto* stack = qobject_cast<const QStackedWidget*>(widget)) {
        for (int page = 0; page < stack->count(); ++page)
            children.push_back(stack->widget(page));
    } else if (const auto* area = qobject_cast<const QScrollArea*>(widget); area && area->widget()) {
        children.push_back(area->widget());
    } else if (const auto* splitter = qobject_cast<const QSplitter*>(widget)) {
        // The splitter's handles are its children too, but widget() does not return them.
        for (int at = 0; at < splitter->count(); ++at)
            children.push_back(splitter->widget(at));
    } else if (!MakesItsOwnChildren(shape.kind)) {
        // Passes over dialogs that merely have this widget as parent, and over widgets that Qt
        // names for its own use with the prefix "qt_". The cast is sound because isWidgetType()
        // was asked first.
        for (const QObject* child : widget->children())
            if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow() &&
                !child->objectName().startsWith("qt_"))
                children.push_back(static_cast<const QWidget*>(child));
        // Only after the children are collected, as the layout's items are stored as indexes into
        // them.
        if (widget->layout())
            shape.layout = std::make_shared<LayoutShape>(ShapeOfLayout(widget->layout(), children));
    }
    for (const QWidget* child : children)
        shape.children.push_back(Shape(child));
    return shape;
}

// Returns a layout without a parent; the caller hands it to a widget or to the enclosing layout.
// The children must stand in the order of the shape's, or the items would pick the wrong widgets.
QLayout* BuildLayout(const LayoutShape& shape, const std::vector<QWidget*>& children)
{
    auto* grid = shape.kind == "QGridLayout" ? new QGridLayout : nullptr;
    auto* form = shape.kind == "QFormLayout" ? new QFormLayout : nullptr;
    auto* stacked = shape.kind == "QStackedLayout" ? new QStackedLayout : nullptr;
    // Exactly one of the four pointers is set, and a kind that is none of the other three gives a
    // box.
    auto* box = !grid && !form && !stacked ? new QBoxLayout(QBoxLayout::Direction(shape.direction)) : nullptr;
    QLayout* layout = box;
    if (grid)
        layout = grid;
    else if (form)
        layout = form;
    else if (stacked)
        layout = stacked;
    layout->setContentsMargins(shape.margins);
    if (shape.spacing >= 0)
        layout->setSpacing(shape.spacing);
    // After setSpacing(), which on a grid sets both directions and would overwrite these.
    if (grid && shape.horizontal >= 0) {
        grid->setHorizontalSpacing(shape.horizontal);
        grid->setVerticalSpacing(shape.vertical);
    }
    for (const LayoutItemShape& item : shape.items) {
        QWidget* widget = item.widget >= 0 ? children[item.widget] : nullptr;
        // A stacked layout holds widgets alone, so any other item is passed over.
        if (stacked) {
            if (widget)
                stacked->addWidget(widget);
            continue;
        }
        QLayoutItem* made = nullptr;
        if (widget)
            made = new QWidgetItem(widget);
        else if (item.layout)
            made = BuildLayout(*item.layout, children);
        else if (item.spacer)
            made = new QSpacerItem(item.size.width(), item.size.height(), item.policy.horizontalPolicy(),
                                   item.policy.verticalPolicy());
        // Nothing was made for an item whose widget was not among the children.
        if (!made)
            continue;
        made->setAlignment(item.alignment);
        if (grid) {
            grid->addItem(made, item.row, item.column, item.rowSpan, item.columnSpan, item.alignment);
        } else if (form) {
            form->setItem(item.row, QFormLayout::ItemRole(item.column), made);
        } else {
            box->addItem(made);
            // The stretch goes to the item just added. Its index is taken from the box, because
            // skipped items make it differ from the index in the shape.
            box->setStretch(box->count() - 1, item.stretch);
        }
    }
    return layout;
}

// Makes the widget, then its children by recursion, and only then puts the children in the way
// that its class demands. The result has no parent.
QWidget* Build(const WidgetShape& shape)
{
    const auto maker = Makers().find(shape.kind);
    QWidget* widget = maker == Makers().end() ? new QWidget : maker->second(shape);
    widget->setMinimumSize(shape.minimum);
    widget->setMaximumSize(shape.maximum);
    widget->setSizePolicy(shape.policy);
    std::vector<QWidget*> children;
    for (const WidgetShape& child : shape.children)
        children.push_back(Build(child));
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        // value() gives an empty caption where the list is shorter than the pages.
        for (std::size_t page = 0; page < children.size(); ++page)
            tabs->addTab(children[page], shape.captions.value(qsizetype(page)));
    } else if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
        for (QWidget* page : children)
            stack->addWidget(page);
    } else if (auto* area = qobject_cast<QScrollArea*>(widget); area && !children.empty()) {
        // Shape() records at most one child here. An empty scroll area falls through to the last
        // branch, which finds nothing to do.
        area->setWidget(children.front());
    } else if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (QWidget* part : children)
            splitter->addWidget(part);
    } else {
        // The geometry matters where there is no layout; a layout set afterwards arranges the
        // children itself.
        for (std::size_t at = 0; at < children.size(); ++at) {
            children[at]->setParent(widget);
            children[at]->setGeometry(shape.children[at].geometry);
        }
        if (shape.layout)
            widget->setLayout(BuildLayout(*shape.layout, children));
    }
    // Comes last because setParent() and the containers change a widget's visibility while it is
    // being placed.
    for (std::size_t at = 0; at < children.size(); ++at)
        children[at]->setHidden(shape.children[at].hidden);
    return widget;
}

} // namespace

// Shape() leaves the text of a plain window empty, so it is free to carry the title to
// BareDialogOf().
WidgetShape ShapeOf(const QWidget* window)
{
    WidgetShape shape = Shape(window);
    shape.kind = "QWidget";
    shape.text = window->windowTitle();
    return shape;
}

// Does for the top level what Build()'s last branch does for a plain widget, with a QDialog in its
// place. The caller owns the dialog even if it has a parent, so it has to be destroyed before that
// parent is.
std::unique_ptr<QDialog> BareDialogOf(const WidgetShape& shape, QWidget* parent)
{
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(shape.text);
    std::vector<QWidget*> children;
    for (const WidgetShape& child : shape.children) {
        children.push_back(Build(child));
        children.back()->setParent(dialog.get());
        children.back()->setGeometry(child.geometry);
    }
    if (shape.layout)
        dialog->setLayout(BuildLayout(*shape.layout, children));
    for (std::size_t at = 0; at < children.size(); ++at)
        children[at]->setHidden(shape.children[at].hidden);
    // Only the size is taken over, not the window's place on the screen.
    dialog->resize(shape.geometry.size());
    return dialog;
}
