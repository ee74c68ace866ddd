/*
 * Moves the focus along a column of fields with one event filter that is installed on each of
 * them. The filter is a child of the first field and is deleted with it.
 */
#include "kvl/foundation/widgets/arrow_keys.h"

#include <QKeyEvent>
#include <QScrollArea>

namespace {

void MoveTo(QWidget* field)
{
    // As with Tab, the text is selected, so that typing replaces it.
    field->setFocus(Qt::TabFocusReason);
    // Scroll areas can be nested, so each one around the field brings it into view.
    for (QWidget* around = field; around; around = around->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(around))
            area->ensureWidgetVisible(field);
    }
}

class ArrowKeys : public QObject {
public:
    explicit ArrowKeys(const std::vector<QWidget*>& column) : QObject(column.front()), column(column) {}

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        // Other keys and events go on to the field.
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        const int step = key == Qt::Key_Down ? 1 : -1;
        const auto from = std::ranges::find(column, watched) - column.begin();
        for (auto row = from + step; row >= 0 && row < std::ssize(column); row += step) {
            if (column[row]->isVisible() && column[row]->isEnabled()) {
                MoveTo(column[row]);
                break;
            }
        }
        // The key is used up even at the end of the column, so the field never acts on it itself.
        return true;
    }

    std::vector<QWidget*> column;
};

} // namespace

void LinkByArrowKeys(const std::vector<QWidget*>& column)
{
    if (column.empty())
        return;
    auto* keys = new ArrowKeys(column);
    for (QWidget* field : column)
        field->installEventFilter(keys);
}
