/*
 * Joins table cells and makes the compact grids and grey labels that the long dialogs are built
 * from.
 */
#include "lanternova/advancement/tables.h"

#include <QGridLayout>

namespace {

constexpr int RowSpacing = 3;

} // namespace

Cells operator+(Cells left, const Cells& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Item Table(const std::vector<Cells>& rows)
{
    const Item table = Grid(rows);
    // The cast is unchecked and holds only while Grid lays its rows out in a QGridLayout.
    static_cast<QGridLayout*>(table.layout)->setVerticalSpacing(RowSpacing);
    return table;
}

Label Muted(const QString& text)
{
    const Label label(text);
    // Changes a copy of the label's palette, so its other colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x5F, 0x68, 0x78));
    label->setPalette(palette);
    return label;
}
