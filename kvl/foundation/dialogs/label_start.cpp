/*
 * Asks at which label of a sheet printing is to begin, and returns its position counted from 1, or
 * nothing when the dialog is cancelled. CLabelStart ties a number field to a drawn LabelSheet: a
 * change in the field marks the sheet, and a click on the sheet sets the field. The sheet calls
 * picked and activated without testing them, so both must be set before it is shown.
 */
#include "kvl/foundation/dialogs/prompt_dialog.h"
#include "kvl/foundation/dialogs/prompts.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A sheet of labels on which a click chooses one.
class LabelSheet : public QWidget {
public:
    LabelSheet(int rows, int columns) : rows(rows), columns(columns)
    {
        // Sheets of many small labels get rows that their numbers fit in.
        setFixedSize(220, std::clamp(rows * 18, 300, 480));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName("Sheet of labels");
    }

    void Mark(int position)
    {
        start = position;
        update();
    }

    std::function<void(int)> picked;
    std::function<void()> activated;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont([font = font()]() mutable { return font.setPixelSize(10), font; }());
        const QSizeF size(qreal(width()) / columns, qreal(height()) / rows);
        for (int index = 0; index < rows * columns; ++index) {
            // Labels run row by row. With 3 columns, index 7 lands in column 1 of row 2, both
            // counted from 0, and shows the number 8.
            const QPointF corner(index % columns * size.width(), index / columns * size.height());
            const QRectF label = QRectF(corner, size).adjusted(3, 2, -3, -2);
            // Labels before the start are drawn as already used up.
            const bool used = index + 1 < start;
            const bool chosen = index + 1 == start;
            painter.setPen(palette().color(QPalette::Mid));
            painter.setBrush(palette().brush(chosen ? QPalette::Highlight : used ? QPalette::Mid : QPalette::Base));
            painter.drawRoundedRect(label, 3, 3);
            painter.setPen(palette().color(chosen ? QPalette::HighlightedText : QPalette::Text));
            painter.drawText(label, Qt::AlignCenter, QString::number(index + 1));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint place = event->pos();
        // Inside the sheet, the whole-number divisions give a valid row and column. On a 220 by
        // 300 sheet of 10 rows and 3 columns, a click at x 100, y 95 gives row 3 and column 1, so
        // label 11.
        if (rect().contains(place))
            picked(place.y() * rows / height() * columns + place.x() * columns / width() + 1);
    }

    // Qt delivers the first press beforehand, so the label is already picked when this accepts the
    // dialog.
    void mouseDoubleClickEvent(QMouseEvent*) override { activated(); }

    int rows;
    int columns;
    int start = 1;
};

class CLabelStart : public PromptDialog {
public:
    CLabelStart(int rows, int columns)
        : PromptDialog("Label Starting Position", "Enter the position to start printing labels on the first page.")
    {
        auto* sheet = new LabelSheet(rows, columns);
        Number field("Starting Position:", {EditKind::Number, 1, rows * columns}, position);
        field.Required("Starting Position").OnChange([sheet, edit = field.Get()] { sheet->Mark(edit->GetValue()); });
        sheet->picked = [sheet, field](int picked) {
            field.Set(picked);
            sheet->Mark(picked);
        };
        sheet->activated = [this] { OnOK(); };
        SetContent(Row{Stack{Gap(1), field}, Stretch(), sheet});
    }

    int position = 1;
};

} // namespace

std::optional<int> GetLabelStart(int rows, int columns)
{
    // At least one row and column, since the sheet divides by both.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    CLabelStart dialog(rows, columns);
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return std::clamp(dialog.position, 1, rows * columns);
}
