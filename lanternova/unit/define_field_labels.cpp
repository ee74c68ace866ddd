/*
 * Edits the captions of the user-defined fields for scouts or adults in three groups. The boxes
 * work on a copy of the label set, which Save puts into UnitInfo as a whole and takes out again if
 * the write fails.
 */
#include "lanternova/unit/define_field_labels.h"

#include "kvl/foundation/text/characters.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"

namespace {

// The bindings keep references to the labels passed in, so these must live as long as the form.
Item LabelGroup(const QString& title, std::span<FixedText<15>> labels)
{
    std::vector<Item> rows;
    for (auto& label : labels) {
        // Whoever shows a label adds the colon.
        const TextBinding binding([&label] { return label.Text(); },
                                  [&label](const QString& text) { label = RemoveChars(text, " :", " "); }, label.Limit);
        rows.push_back(Text(Format("#%d:", rows.size() + 1), binding).MinChars(16));
    }
    return Group(title, Stack(rows));
}

} // namespace

CDefineFieldLabels::CDefineFieldLabels(LabelsOf kind)
    : FormDialog("Define Field Labels", "05.01"),
      stored(kind == LabelsOf::Adults ? UnitInfo.adultLabels : UnitInfo.scoutLabels)
{
    SetContent(Row{LabelGroup("Text Box Labels", labels.text), LabelGroup("Check Box Labels", labels.check),
                   LabelGroup("Button Labels", labels.link)});
}

bool CDefineFieldLabels::MaySave(bool ask)
{
    // An archive has no unit record of its own to write to.
    const bool active = ask ? CheckOptionAvailable(Gate::NotInArchive) : IsActiveDataSet();
    return active && CheckDenAccess(DBAccess.CurrentDen(), ask) && FormDialog::MaySave(ask);
}

bool CDefineFieldLabels::Save()
{
    // The former labels are kept until the write has succeeded.
    const OTHER_FIELD_LABELS before = std::exchange(stored, labels);
    if (UnitInfo.Write())
        return true;
    stored = before;
    return false;
}
