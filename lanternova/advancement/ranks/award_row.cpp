/*
 * Makes the cells that award pages share: a date with its mark boxes, the headings above them, and
 * a label that opens a requirement's parts and shows how many are done. The fields hold references
 * into the caller's record, so that record must outlive the form. Marks depend on the date: none
 * is stored without one, and leaving the date empty clears the boxes.
 */
#include "lanternova/advancement/ranks/award_row.h"

#include "lanternova/data/records/preferences.h"

AwardRow::AwardRow(const QString& name, DateText& earned, std::int32_t& wasPresented)
    : date(Date({}, earned).Keys(EarnedKeys).Name(name)), cells{date}
{
    AddMark(name + " Presented", wasPresented, earned);
}

AwardRow::AwardRow(const QString& name, const AwardView<ADVANCEMENT>& award)
    : date(Date({}, award.date).Keys(EarnedKeys).Name(name)), cells{date}
{
    QCheckBox* reported = AddMark(name + " Reported", award.reported, award.date);
    QCheckBox* presented = AddMark(name + " Presented", award.presented, award.date);
    // A presented award must also have been reported. This listens to `toggled`, so it holds
    // however the box comes to be ticked.
    QObject::connect(presented, &QCheckBox::toggled, reported, [reported](bool on) {
        if (on)
            reported->setChecked(true);
    });
    // Taking back the report also takes back the presentation. `clicked` fires for the user's own
    // clicks but not for setChecked, so filling the form from the record cannot clear a mark here.
    QObject::connect(reported, &QCheckBox::clicked, presented, [presented](bool on) {
        if (!on)
            presented->setChecked(false);
    });
}

QCheckBox* AwardRow::AddMark(const QString& name, std::int32_t& mark, const DateText& earned)
{
    // The date stands before its boxes, and so has been stored by now.
    Check box({}, {[&mark] { return mark; }, [&mark, &earned](int on) { mark = on && !earned.IsEmpty(); }});
    // Not on each keystroke, or retyping a date would lose its marks.
    date.OnLeave([edit = date.Get(), box = box.Get()] {
        if (edit->Text().trimmed().isEmpty())
            box->setChecked(false);
    });
    cells.push_back(box.Name(name));
    return box.Get();
}

// The headings must match the cells of the AwardRow beneath them: date and P for the constructor
// with one mark, date, R and P for the one with an AwardView.
Cells AwardRow::Headings(const QString& date, bool withReported)
{
    Cells headings{Muted(date)};
    const auto add = [&](const char* letter, const char* meaning) {
        const Label heading = Muted(letter).Tip(meaning);
        heading->setIndent(3);
        headings.push_back(heading);
    };
    if (withReported)
        add("R", "Reported");
    add("P", "Presented");
    return headings;
}

Cells PartsLabel(Form& form, const QString& text, const QString& badgeName, const ReqtDetailSet& parts)
{
    // Only as many marks as there are labels belong to this requirement; counting the rest of the
    // array would make the total too high.
    const auto marks = parts.checks.first(NumberingItems(parts.labels).size());
    Label count = Muted({}).Chars(marks.empty() ? 0 : 3);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto show = [label = count.Get(), marks] {
        // Three marks set out of five show as "3/5". With none set the label stays blank.
        const auto done = std::ranges::count_if(marks, std::identity());
        label->setText(done ? Format("%d/%d", done, marks.size()) : QString());
    };
    auto* label = new CStaticReqtDetails(text);
    const auto changed = [&form] { form.SetChanged(); };
    label->SetDetails(parts, changed, PartsColor());
    label->SetBadgeName(badgeName);
    // This follows the label's own handler, which returns when the details have been stored.
    QObject::connect(label, &QAbstractButton::clicked, count.Get(), show);
    // Fills in the count for the record as it stands, since the handler above runs only after a
    // click.
    show();
    return {Wide(label), count};
}

QColor PartsColor()
{
    // The stored colour has red in its lowest byte, whereas fromRgb expects blue there, so the two
    // are exchanged. A stored 0x0000FF is first read as pure blue and returned as pure red.
    const QColor swapped = QColor::fromRgb(Preferences.highlightColor);
    return {swapped.blue(), swapped.green(), swapped.red()};
}

Item DateKeysHint()
{
    return Muted("In a date:  T = today,  S = same as last,  C = complete,  Up/Down = next row");
}
