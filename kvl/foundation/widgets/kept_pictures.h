#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPalette;
class QRect;
class QStyle;

// All that a part of a window shows and how, but the colour under it: its text, its font, and in numbers its places
// and widths, its state, its colours and the style that draws it. Two parts of the same look over the same colour are
// the same pixels.
struct PaintedLook {
    QString text;
    QFont font;
    std::vector<qint64> numbers;
    bool operator==(const PaintedLook&) const = default;
    friend size_t qHash(const PaintedLook& look, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, look.text, look.font, qHashRange(look.numbers.begin(), look.numbers.end()));
    }

    // The style that draws it, by the style and the kind of its base.
    void AddStyle(const QStyle& style);
    // Every colour of the palette.
    void AddColours(const QPalette& palette);
};

// Paints a part of a window (a row or a cell of a list, a scroll bar) on the window thread: over one colour on a
// picture that the painter paints at whole pixels, the pixels painted for the same look over the same colour before, if
// any, and else those that paint gives, which are kept for the next time; anywhere else through paint alone. A window
// shows the same rows each time that it is opened, and again as a list is scrolled back. A part painted within one that
// is being kept (a cell of a row) is painted through paint alone.
void PaintOrLay(QPainter* painter, const QRect& rect, PaintedLook look, const std::function<void()>& paint);
