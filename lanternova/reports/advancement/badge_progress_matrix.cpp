/*
 * Prints, for one activity badge, a matrix of the scouts who have started it, with a column for
 * each requirement and a mark for each part done. BuildReport splits the badge's numbering into
 * items and goes through that list twice, for the headings and for the cells of a row. Both loops
 * must pass over the same empty items, or the marks would stand under the wrong headings.
 */
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/reports/advancement/advancement_matrix.h"
#include "lanternova/reports/advancement/advancement_reports.h"

namespace {

// Items after the fortieth get neither a column nor a mark.
constexpr int MostRequirements = 40;

Entries BadgeChoices()
{
    Entries badges;
    for (int badge = 0; badge < ActivityBadgeCount; ++badge)
        badges.push_back({AdvancementDefs.activityBadges[badge].name, badge});
    return badges.Sorted();
}

class CRepWebelosBadgeProgressMatrix : public ReportDialog {
public:
    CRepWebelosBadgeProgressMatrix() : ReportDialog("Webelos Activity Badge Progress Matrix", "10.03g")
    {
        badges.Rows(12).Rule([this] { return !NoneSelected("Activity Badge", badges); }).OnActivate([this] { OnOK(); });
        badges->SetEntries(BadgeChoices());
        badges->SelectRow(0);
        SetContent(Stack{
            Label("NOTE: Scouts will only be included on this report if they have started the selected badge but "
                  "have not yet completed it.")
                .Wrap(50),
            Row{badges, Gap(12),
                Stack{Check("Include phone", options.includePhone), Check("Include email", options.includeEmail),
                      headers}},
        });
    }

private:
    bool BuildReport() override
    {
        const int badge = badges->CurrentData();
        const ActivityBadgeDef& def = AdvancementDefs.activityBadges[badge];
        // A list shorter than the limit comes back whole.
        const QStringList requirements = NumberingItems(def.numbering).mid(0, MostRequirements);
        if (!StartReport())
            return false;
        Header.title = "Activity Badge Progress Matrix";
        Header.title.blankLines = 0;
        Header.subtitle = {.text = def.name, .blankLines = 2};
        std::vector<MatrixColumn> columns;
        for (const QString& item : requirements) {
            // Empty items get no column but stay in the list, because the position of an item is
            // also its index among the part marks. With the items "1", "" and "2" there are two
            // columns, filled from marks 0 and 2.
            if (!item.isEmpty())
                columns.push_back({item.left(5)});
        }
        BeginScoutMatrix(columns, {.nameWidth = 30, .columnWidth = 4, .vertical = headers.Value() == VerticalHeaders});
        StartPage();
        WalkMembers(MemberKind::Scout, ScoutIndex.Records(),
                    [&](int scout) {
                        // Returning before the row is built leaves the scout out of the table.
                        if (!Advancement.ActivityBadgeStarted(badge))
                            return;
                        MatrixRow row(
                            MatrixLabel(MemberKind::Scout, scout, options.includePhone, options.includeEmail));
                        for (qsizetype item = 0; item < requirements.size(); ++item) {
                            if (!requirements[item].isEmpty())
                                row.Mark(Advancement.activityBadgePartMarks[badge][item] != 0);
                        }
                        row.Print();
                    },
                    {.withAdvancement = true});
        return EndReport();
    }

    ActivityBadgeProgressMatrixOptions& options = Remember(Preferences.reports.activityBadgeProgressMatrix);
    List badges{"Select Badge:"};
    Radio headers = TableHeadersChoice();
};

} // namespace

void RunActivityBadgeProgressMatrix()
{
    CRepWebelosBadgeProgressMatrix().DoModal();
}
