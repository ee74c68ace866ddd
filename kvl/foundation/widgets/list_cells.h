#pragma once

#include <QCache>
#include <QFont>
#include <QStyleOptionViewItem>

#include <memory>

class QPainter;
class QStyle;
class QTextLayout;
class QThread;

// The cells of lists that hold a line of text alone, drawn as the base style draws them from one layout of each text.
// The layouts are kept for the next paint, in any list: a list shows the same types, places and amounts in many rows,
// and the same rows each time that it is opened. So are the pixels of a cell drawn over one colour (PaintOrLay): the
// same cell over the same colour is the same picture, copied where the base blends each glyph again.
class CellTexts {
public:
    CellTexts();
    ~CellTexts();

    // A cell of text alone in a list that selects whole rows: its text takes the whole cell, and its picture nothing;
    // it has no check, whose place nothing asks.
    static bool TextAlone(const QStyleOptionViewItem* cell);

    // Draws such a cell; false, having drawn nothing, for a cell that the base style must draw: a text that wraps or
    // does not fit on its one line of whole pixels, or a cell being edited.
    bool Draw(const QStyle& style, const QStyleOptionViewItem& cell, QPainter* painter, const QWidget* widget);

private:
    struct Key {
        QString text;
        QFont font;
        int width;
        int alignment;
        Qt::LayoutDirection direction;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.text, key.font, key.width, key.alignment, int(key.direction));
        }
    };
    // Null when the text does not fit.
    struct Shaped {
        std::unique_ptr<QTextLayout> text;
    };
    static Shaped Shape(const Key& key);

    void DrawShaped(const QStyle& style, const QStyleOptionViewItem& cell, QPainter* painter, const QWidget* widget,
                    const QTextLayout& text, const QRect& room, const QColor& pen) const;

    QThread* home; // the window thread, where the style is made
    QCache<Key, Shaped> kept;
};
