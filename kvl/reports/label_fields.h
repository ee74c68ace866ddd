#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/reports/report_settings.h"

// A length in hundredths of an inch, shown as 2.78 ".
constexpr EditFormat InchesFormat(int maximum, int minimum = 0)
{
    return {EditKind::Number, minimum, maximum, 2, "", " \""};
}

// A field for a length, which must not be left empty.
Number LengthField(const QString& caption, const QString& name, const EditFormat& format, NumberBinding binding = {});

// The four margins, to be shown and read as a whole.
struct MarginFields {
    explicit MarginFields(int widestTop = WidestMargin);

    Item Content() const { return Grid{{left, top}, {right, bottom}}; }
    void Show(const StoredMargins& margins) const;
    StoredMargins Value() const { return {left.Value(), right.Value(), top.Value(), bottom.Value()}; }
    bool Valid() const { return left.Valid() && right.Valid() && top.Valid() && bottom.Valid(); }

    Number left, right, top, bottom;
};

// The geometry of a sheet of labels, with the list of standard sheets that fill it in.
class LabelFields {
public:
    LabelFields();
    Q_DISABLE_COPY_MOVE(LabelFields)

    Item Content(const QString& marginsTitle) const;
    void Show(const StoredLabels& labels);
    StoredLabels Value() const;
    bool Valid() const { return margins.Valid() && width.Valid() && height.Valid(); }
    void ShowNoSheet() const { sheet->setCurrentIndex(-1); }

    MarginFields margins;
    Number width = LengthField("Horizontal:", "Label Width", InchesFormat(LetterShortSide));
    Number height = LengthField("Vertical:", "Label Height", InchesFormat(LetterLongSide));

private:
    void OnLabelType();
    void DrawSheet() const;

    Combo sheet{"Label:"};
    Label picture;
    int across = 1;
    int down = 1;
};

// "Width:" and "Height:" of the envelope.
Item EnvelopeSizeFields(StoredPageSettings& settings);
