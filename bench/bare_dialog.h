#pragma once

#include <QDialog>
#include <QSizePolicy>

#include <memory>
#include <vector>

// A window's widget tree as plain Qt widgets: each widget as the nearest of Qt's own classes, with its captions,
// sizes and layouts, and no data (empty fields, lists and tables with their columns only, plain pages).
struct LayoutShape;

struct WidgetShape {
    QByteArray kind;
    QString text;         // a caption, a title or a button's text
    QStringList captions; // a tab widget's tabs, an item view's columns, a button box's buttons
    QRect geometry;
    QSize minimum, maximum;
    QSizePolicy policy;
    bool hidden = false;
    bool flag = false; // checkable, editable or read-only, as the kind has it
    std::vector<WidgetShape> children;
    std::shared_ptr<LayoutShape> layout;
};

struct LayoutItemShape {
    int widget = -1; // among the children
    std::shared_ptr<LayoutShape> layout;
    bool spacer = false;
    QSize size;
    QSizePolicy policy;
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1, stretch = 0;
    Qt::Alignment alignment;
};

struct LayoutShape {
    QByteArray kind;
    int direction = 0;
    QMargins margins;
    int spacing = -1, horizontal = -1, vertical = -1;
    std::vector<LayoutItemShape> items;
};

WidgetShape ShapeOf(const QWidget* window);
// A dialog of the window's size.
std::unique_ptr<QDialog> BareDialogOf(const WidgetShape& shape, QWidget* parent);
