/*
 * Lists the members of the chosen groups, each group in up to three parts: adults, POCs and
 * scouts. OnLoad fills the list box with the group names, and BuildReport passes each selected
 * name to PrintGroupMembers, which reads that group and prints its parts.
 */
#include "kvl/reports/lists.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/store/member_groups.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

// The group's name stands over the first of its parts that has members.
constexpr int ShortestList = 9;

class CRepMemberGroups : public ReportDialog {
public:
    CRepMemberGroups() : ReportDialog("Member Groups List", "10.10")
    {
        groups.Sorted().Multiple(true).Rows(12).MinChars(30);
        // Activating a row acts like pressing OK, while the rule keeps the dialog from going on
        // with no group selected.
        groups.OnActivate([this] { OnOK(); }).Rule([this] { return !NoneSelected("Member Group", groups); });
        SetContent(Row{
            groups,
            Gap(12),
            Stack{
                Group("Include in member group list",
                      Stack{
                          Check("Adults", withAdults),
                          Check("Scouts", withScouts),
                          Check("POC's", withPOCs),
                      }),
                Check("Print each member group on separate page", separatePages),
            },
        });
    }

private:
    void OnLoad() override
    {
        groups->clear();
        for (const QString& name : GroupNames())
            groups->Add(name);
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        Header.title = "Member Group List";
        StartPage();
        for (const int row : groups->SelectedRows()) {
            PrintGroupMembers(groups->TextAt(row));
            if (separatePages)
                FormFeed(1, false);
        }
        return EndReport();
    }

    void PrintGroupMembers(const QString& name) const
    {
        GROUP_DATA group;
        if (!group.Read(name))
            return;
        QString title = name;
        // The order here is the order on paper. A null heading marks a part that was not ticked.
        const std::pair<MemberKind, const char*> parts[] = {
            {MemberKind::Adult, withAdults ? "Adults" : nullptr},
            {MemberKind::POC, withPOCs ? "POCs" : nullptr},
            {MemberKind::Scout, withScouts ? "Scouts" : nullptr},
        };
        for (const auto& [kind, heading] : parts) {
            if (heading == nullptr)
                continue;
            const MemberSet members = group.Members(kind);
            std::vector<ListedItem> items;
            // Going through the records and testing each against the set gives the records' own
            // order, and a number in the set without a record is never printed.
            for (const int number : MemberRecords(kind)) {
                if (!members[number])
                    continue;
                // The heading goes in with the first member found, so an empty list means that the
                // part has no members.
                if (items.empty())
                    items.push_back(ListHeading(heading));
                items.push_back(
                    {{"   " + (kind == MemberKind::POC ? MemberName(kind, number) : ReportName(kind, number))}});
            }
            if (items.empty())
                continue;
            // Short parts are filled up with blank items, the heading included in the count: a
            // heading and 4 members make 5 items and get 4 blanks, while 12 items stay 12.
            items.resize(std::max<std::size_t>(items.size(), ShortestList), {{""}});
            PrintListCols({{Left(30)}}, items, {.title = title, .sets = 3, .keepGroups = true});
            // Later parts of the group pass an empty title. If a group has no adults, the POCs
            // carry its name and the scouts follow without it.
            title.clear();
        }
    }

    std::int32_t withAdults = 1; // these start ticked whenever the dialog opens
    std::int32_t withScouts = 1;
    std::int32_t withPOCs = 1;
    std::int32_t separatePages = 0;
    List groups{"Select group(s):"};
};

} // namespace

void RunMemberGroupsList()
{
    CRepMemberGroups().DoModal();
}
