/*
 * Builds the form fields for margins, label sheets and envelope sizes, in hundredths of an inch.
 * Choosing a standard sheet writes its label size into the width and height fields and its columns
 * and rows into across and down. No field shows those two counts: Show loads them, OnLabelType
 * replaces them and Value hands them back with the rest. Editing the width or height clears the
 * chosen sheet but leaves the counts as they are. The small picture is drawn from the counts, so
 * DrawSheet has to follow each change to them.
 */
#include "kvl/reports/label_fields.h"

#include <QPainter>

namespace {

struct LabelSheet {
    const char* name;
    int across;
    int down;
    int width;
    int height;
};

// A row's position is also its index in the combo, and across * down is the value it is looked up
// by. The products must therefore differ, as 11, 20, 30, 32, 40 and 80 do.
constexpr LabelSheet LabelSheets[] = {
    {"Continuous feed", 1, 11, 350, 100},
    {"20 per page  (Avery 5161)", 2, 10, 400, 100},
    {"30 per page  (Avery 5160)", 3, 10, 278, 100},
    {"32 per page  (Avery 6570)", 4, 8, 194, 125},
    {"40 per page", 4, 10, 206, 100},
    {"80 per page  (Avery 5267)", 4, 20, 206, 50},
};
constexpr int SmallLabelsPerPage = 32;
constexpr int SmallLabelsMargin = 50;

} // namespace

Number LengthField(const QString& caption, const QString& name, const EditFormat& format, NumberBinding binding)
{
    return Number(caption, format, std::move(binding)).Called(name).Required(name).Chars(7);
}

// Just the top margin takes its limit from the caller; the other three stop at WidestMargin.
MarginFields::MarginFields(int widestTop)
    : left(LengthField("Left:", "Left Margin", InchesFormat(WidestMargin))),
      right(LengthField("Right:", "Right Margin", InchesFormat(WidestMargin))),
      top(LengthField("Top:", "Top Margin", InchesFormat(widestTop))),
      bottom(LengthField("Bottom:", "Bottom Margin", InchesFormat(WidestMargin)))
{
}

void MarginFields::Show(const StoredMargins& margins) const
{
    left.Set(margins.left);
    right.Set(margins.right);
    top.Set(margins.top);
    bottom.Set(margins.bottom);
}

LabelFields::LabelFields()
{
    Entries entries;
    for (const LabelSheet& known : LabelSheets)
        entries.push_back({known.name, known.across * known.down});
    sheet.SetEntries(entries);
    sheet.OnChange([this] { OnLabelType(); });
    width.OnChange([this] { ShowNoSheet(); });
    height.OnChange([this] { ShowNoSheet(); });
    DrawSheet();
}

Item LabelFields::Content(const QString& marginsTitle) const
{
    return Row{Group("Label Description", Stack{sheet, Row{Stretch(), picture, Stretch()}}),
               Stack{Group(marginsTitle, margins.Content()), Group("Label Spacing", Stack{width, height})}};
}

void LabelFields::Show(const StoredLabels& labels)
{
    margins.Show(labels.margins);
    width.Set(labels.width);
    height.Set(labels.height);
    // At least one place each way, which DrawSheet needs to work out the size of a place, and at
    // most 4 * 40 = 160 places to draw.
    across = std::clamp(labels.across, 1, 4);
    down = std::clamp(labels.down, 1, 40);
    if (!sheet.Set(across * down))
        ShowNoSheet();
    DrawSheet();
}

StoredLabels LabelFields::Value() const
{
    return {margins.Value(), width.Value(), height.Value(), across, down};
}

void LabelFields::OnLabelType()
{
    // ShowNoSheet sets the index to -1, which must not reach the table below.
    if (sheet->currentIndex() < 0)
        return;
    const LabelSheet& chosen = LabelSheets[sheet->currentIndex()];
    across = chosen.across;
    down = chosen.down;
    width.Set(chosen.width);
    height.Set(chosen.height);
    DrawSheet();
    if (across * down != SmallLabelsPerPage)
        return;
    margins.left.Set(SmallLabelsMargin);
    Message(
        "Because the 6570 labels are relatively small, we recommend that you reduce your mailing label point size to "
        "8 or 9. To do this, please display the File>Preferences dialog, go to the 'Report Fonts' tab, and click "
        "the 'Mail Label' button.");
}

void LabelFields::DrawSheet() const
{
    const QSize size(96, 124);
    // On a screen with ratio 2 the pixmap has 192 x 248 pixels, while the painter still counts in
    // 96 x 124.
    const qreal ratio = picture->devicePixelRatioF();
    const QPalette colors = picture->palette();
    QPixmap drawing(size * ratio);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colors.color(QPalette::Mid));
    painter.drawRect(QRectF({0.5, 0.5}, size - QSize(1, 1)));
    painter.setPen(QPen(colors.color(QPalette::Highlight), 0.7));
    painter.setBrush(colors.color(QPalette::Highlight).lighter(235));
    // The border is 5 at the sides and 6 above and below. For 3 across and 10 down a place is 86 /
    // 3 = 28.67 wide and 112 / 10 = 11.2 high; place 4 is then in column 1, row 1, with its corner
    // at (33.67, 17.2).
    const QSizeF each((size.width() - 10.0) / across, (size.height() - 12.0) / down);
    for (int place = 0; place < across * down; ++place) {
        const QPointF corner(5 + place % across * each.width(), 6 + place / across * each.height());
        painter.drawRoundedRect(QRectF(corner, each).adjusted(1, 0.8, -1, -0.8), 1.5, 1.5);
    }
    painter.end();
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(drawing);
}

// The minimum of 1 rules out an envelope without width or height.
Item EnvelopeSizeFields(StoredPageSettings& settings)
{
    return Group("Envelope Settings",
                 Row{LengthField("Width:", "Width", InchesFormat(LetterLongSide, 1), settings.envelopeWidth),
                     LengthField("Height:", "Height", InchesFormat(LetterShortSide, 1), settings.envelopeHeight),
                     Stretch()});
}
