#pragma once

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class Field;
class QBoxLayout;
class QLayout;
class QWidget;

// A piece of a form: a control, a widget of any kind, or an arrangement of such pieces.
// The default is nothing at all, which takes no room: `linked ? Item(button) : Item()`.
struct Item {
    QWidget* caption = nullptr; // stands left of the body, in line with the captions above and below it
    QWidget* widget = nullptr;  // the body is a widget or a layout
    QLayout* layout = nullptr;
    int wide = 0; // shares of any spare width and height
    int tall = 0;
    int gap = 0;
    bool indented = false;
    std::vector<std::shared_ptr<Field>> fields;

    Item() = default;
    // Grows as its size policy says.
    Item(QWidget* widget);
};

// Items side by side.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(const std::vector<Item>& items);
};

// Items one below the other, their captions in one column and their controls in another.
struct Stack : Item {
    Stack(std::initializer_list<Item> items) : Stack(std::vector(items)) {}
    explicit Stack(const std::vector<Item>& items);
};

// Rows whose items line up in columns; Item() leaves a cell empty.
struct Grid : Item {
    Grid(std::initializer_list<std::vector<Item>> rows) : Grid(std::vector(rows)) {}
    explicit Grid(const std::vector<std::vector<Item>>& rows);
};

// A column of equally wide buttons, as beside a list.
Item Buttons(const std::vector<Item>& buttons);
// A titled frame.
Item Group(const QString& title, const Item& content);
// The content as one widget, which can be hidden or disabled as a whole.
Item Panel(const Item& content);
// Scroll bars around content that may not fit.
Item Scrolling(const Item& content, int height);

// Puts a caption before an item, or stands it in the control column of a Stack without one.
Item Captioned(const QString& caption, Item item);
Item Indented(Item item);
// An item's share of the spare width or height; 0 keeps it at its natural size.
Item Wide(Item item, int share = 1);
Item Tall(Item item, int share = 1);

// Takes up the spare room of a Row or Stack.
Item Stretch();
Item Gap(int pixels = 8);
Item Separator();

// Makes an item the whole content of a widget.
QBoxLayout* PlaceContent(QWidget* owner, const Item& content);
// Adds an item at the end of a layout.
void AddItem(QBoxLayout* layout, const Item& item);
