#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QRect;

// All that a row of a list shows and how, but the colour under it: its text, its font, and in numbers its cells'
// places and widths, its state, its colours and the style that draws it. Two rows of the same look over the same
// colour are the same pixels.
struct RowLook {
    QString text;
    QFont font;
    std::vector<qint64> numbers;
    bool operator==(const RowLook&) const = default;
    friend size_t qHash(const RowLook& look, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, look.text, look.font, qHashRange(look.numbers.begin(), look.numbers.end()));
    }
};

// Paints a row of a list on the window thread: over one colour on a picture that the painter paints at whole pixels,
// the pixels painted for the same look over the same colour before, if any, and else those that paint gives, which are
// kept for the next time; anywhere else through paint alone. A list shows the same rows each time that it is opened,
// and again as it is scrolled back.
void PaintRow(QPainter* painter, const QRect& rect, RowLook look, const std::function<void()>& paint);
