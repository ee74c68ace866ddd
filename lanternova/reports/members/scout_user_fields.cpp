/*
 * Lists the chosen scouts with home phone and, as wanted, e-mail, the unit's own text and check
 * fields, and remarks. The unit's labels steer both ends: they name the boxes in the dialog, and a
 * copy with the unwanted labels blanked tells BuildOtherFields what to print. Choices go from the
 * boxes into the remembered options, and BuildReport reads them there. The walk loads each scout
 * and the family before the callback fills a block and prints it.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_lines.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

const Layouts Columns{Left(32), Left(3), Left(15), Left(30)};

class CRepScoutRemarks : public ReportDialog {
public:
    CRepScoutRemarks() : ReportDialog("Scout User Defined Fields/Remarks", "10.07b")
    {
        // The boxes are collected first, because their captions depend on the unit's labels.
        // Numbers shown to the user start at 1, so field 0 without a name reads "Text Field #1".
        const OTHER_FIELD_LABELS& labels = UnitInfo.scoutLabels;
        std::vector<Item> texts;
        std::vector<Item> checks;
        for (int field = 0; field < 4; ++field) {
            texts.push_back(FieldBox(labels.text[field], Format("Text Field #%d", field + 1), options.text[field]));
            checks.push_back(FieldBox(labels.check[field], Format("Check Box #%d", field + 1), options.check[field]));
        }
        SetContent(Stack{
            Label("The report shows the data fields defined on the Remarks/Other page of each scout's personal data.")
                .Wrap(60),
            scouts,
            Group("Include", Row{Stack(texts), Gap(12), Stack(checks)}),
            Check("Remarks", options.includeRemarks),
            Check("Include email address", options.includeEmail),
            Text("Report Title:", title).Limit(80),
            Check("Double space", options.doubleSpace),
        });
    }

private:
    // A field that the unit has not named cannot be chosen.
    static Item FieldBox(const FixedText<15>& label, const QString& unnamed, std::int32_t& chosen)
    {
        // The remembered choice is cleared as well as greyed. Otherwise a field ticked earlier,
        // whose name was later removed, would stay chosen with no way to untick it.
        if (label.IsEmpty())
            chosen = 0;
        return Check(label.IsEmpty() ? unnamed : label.Text(), chosen).SetEnabled(!label.IsEmpty());
    }

    bool BuildReport() override
    {
        // A copy, because labels are blanked below and the unit's own must stay as they are. A
        // field chosen and named keeps its label; for the others an empty label stands for "leave
        // out".
        OTHER_FIELD_LABELS labels = UnitInfo.scoutLabels;
        for (int field = 0; field < 4; ++field) {
            if (!options.text[field])
                labels.text[field] = "";
            if (!options.check[field])
                labels.check[field] = "";
        }
        if (!StartReport())
            return false;
        // A title of blanks counts as none, and the standard one is used. A real title is printed
        // as typed, with its outer spaces.
        Header.title = title.trimmed().isEmpty() ? UnitTitle("Scout Selected Remarks") : title;
        StartPage();
        const int count =
            WalkMembers(MemberKind::Scout, scouts.Records(),
                        [&](int scout) {
                            Block block;
                            // Three texts fill four columns, as the phone brings its own tab. The
                            // row for the second e-mail has no phone, so it needs three empty
                            // cells to reach the same column.
                            block.Add(Columns, {ReportName(MemberKind::Scout, scout), ReportPhone(ParentData.homePhone),
                                                options.includeEmail ? GetScoutEmail(0) : QString()});
                            if (options.includeEmail && !ScoutData.email[1].IsEmpty())
                                block.Add(Columns, {"", "", "", GetScoutEmail(1)});
                            BuildOtherFields(block, labels, &ScoutData.otherFields, 2);
                            // Remarks are added last, below the user fields, and go into the same
                            // block, so one call prints the whole scout.
                            if (options.includeRemarks) {
                                // A blank keeps the label of a scout without remarks.
                                const QString remarks =
                                    DisplayProtectedField(ProtectedField::Remarks, ScoutData.remarks);
                                BuildParagraph(block, remarks.isEmpty() ? " " : remarks, {"Remarks", 9, 2});
                            }
                            BuildReportLines(block);
                        },
                        {.doubleSpace = options.doubleSpace != 0});
        // The walk returns how many scouts it printed, so the total is known only after it has
        // ended.
        Report.countText = Format("( %d Scout%s )", count, Plural(count));
        return EndReport();
    }

    // The constructor body already uses these options for its boxes, which works because members
    // are built before that body runs.
    ScoutUserFieldsOptions& options = Remember(Preferences.reports.scoutUserFields);
    QString title; // never remembered
    SelectionCombo scouts{"Include:", MemberKind::Scout};
};

} // namespace

void RunScoutUserFields()
{
    CRepScoutRemarks().DoModal();
}
