/*
 * Prints the chosen points of contact as blocks of several lines, either in one run or once
 * through for each category. The dialog writes straight into the remembered options, which the
 * report then reads. Ordered settles the sequence a single time, and the grouped report filters
 * that sequence per category, so the sort holds inside each group. WalkMembers makes each contact
 * current in POCData before PrintPOC reads it, so PrintPOC belongs inside a walk.
 */
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

#include <set>

namespace {

QString CategoryName(int category)
{
    // An index outside the user's category table yields an empty name instead of reading past the
    // table.
    return InRange(category, UserList.pocCategories) ? UserList.pocCategories[category].Text() : QString();
}

// The skills and interests that are given, in their order.
QString Skills()
{
    QStringList skills;
    for (const auto& skill : POCData.skills) {
        if (!skill.IsEmpty())
            skills << skill;
    }
    return skills.join(", ");
}

class CRepPOCList : public ReportDialog {
public:
    CRepPOCList() : ReportDialog("Points of Contact List", "10.06b")
    {
        // Separate pages mean something only with grouping, so turning grouping off clears that
        // choice as well as greying it.
        groupByCategory.Follow([this](bool on) {
            if (!on)
                separatePages.Set(false);
            separatePages.SetEnabled(on);
        });
        SetContent(Stack{
            pocs,
            Group("Sort by", Radio("", {"Name", "Position"}, options.sortByPosition).Across()),
            groupByCategory,
            Indented(separatePages),
            Check("Include remarks", options.includeRemarks),
        });
    }

private:
    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        const std::vector<int> chosen = Ordered();
        Header.title = UnitTitle("Points of Contact List");
        StartPage();
        const auto print = [this](int poc) { PrintPOC(poc); };
        if (!options.groupByCategory) {
            WalkMembers(MemberKind::POC, chosen, print);
        } else {
            for (int category = 0; category < std::ssize(UserList.pocCategories); ++category) {
                // Each pass filters a fresh copy, since erasing from the ordered list itself would
                // lose the contacts of later categories. The index supplies the category, so no
                // record has to be loaded for the test.
                std::vector<int> members = chosen;
                std::erase_if(members, [category](int poc) { return POCIndex.category[poc] != category; });
                WalkMembers(MemberKind::POC, members, print, {.group = CategoryName(category)});
                if (options.separatePages)
                    FormFeed(1, false);
            }
        }
        return EndReport();
    }

    // Those selected, by name or by position.
    std::vector<int> Ordered() const
    {
        const std::vector<int> selected = pocs.Records();
        const std::set<int> chosen(selected.begin(), selected.end());
        std::vector<std::pair<QString, int>> listed;
        // Walks the whole index rather than the selection, to get the index order and to load each
        // record for its position. The selection is applied afterwards through the set.
        WalkMembers(MemberKind::POC, POCIndex.Records(), [&](int poc) { listed.push_back({POCData.position, poc}); });
        if (options.sortByPosition) {
            // A stable sort keeps contacts with the same position in index order. Case is ignored,
            // so "chair" and "Chair" count as equal.
            std::ranges::stable_sort(listed, [](const auto& a, const auto& b) {
                return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
            });
        }
        std::vector<int> ordered;
        for (const auto& [position, poc] : listed) {
            if (chosen.contains(poc))
                ordered.push_back(poc);
        }
        return ordered;
    }

    void PrintPOC(int poc) const
    {
        const QString name = POCIndex.FormatName(poc);
        Block block;
        // The sort key comes first in bold, and name and position trade places. Both layouts add
        // up to 90 characters, so they fill the same width.
        if (options.sortByPosition)
            block.Add({Left(2), Left(30).Bold(), Left(6).Bold(), Left(29), Left(8).Bold(), Left(15)},
                      {"", POCData.position, "Name:", name, "Spouse:", POCData.spouse});
        else
            block.Add({Left(2), Left(29).Bold(), Left(6).Bold(), Left(29), Left(8).Bold(), Left(16)},
                      {"", name, "Posn:", POCData.position, "Spouse:", POCData.spouse});
        // Three stacks stand side by side: an empty indent, the address with both e-mails below
        // it, and the phones. The phones take the last two columns, label and number.
        AddStacked(block, {Left(4), Left(30), Left(3), Left(20)},
                   {{},
                    PackAddress(true, POCData.address, QStringList{GetPOCEmail(0), GetPOCEmail(1)}),
                    ReportPhones(true, POCData.phones)},
                   1);
        // Under grouping the category is already the group's heading, so the line would repeat it.
        if (!options.groupByCategory)
            block.Add({Left(4), Left(18).Bold(), Left(35)}, {"", "Category:", CategoryName(POCData.category)});
        // The first lines go out before the paragraphs are added, and the same block is then
        // filled again.
        BuildReportLines(block);
        BuildParagraph(block, Skills(), {"Skills/Interests", 16, 4});
        if (options.includeRemarks)
            BuildParagraph(block, DisplayProtectedField(ProtectedField::Remarks, POCData.remarks), {"Remarks", 16, 4});
        BuildReportLines(block);
        BlankLine();
    }

    // Members are built in the order declared, and both check boxes bind to fields of options, so
    // options has to stay above them.
    POCListOptions& options = Remember(Preferences.reports.pocList);
    SelectionCombo pocs{"Include:", MemberKind::POC};
    Check groupByCategory{"Group by category", options.groupByCategory};
    Check separatePages{"Start each category on a separate page", options.separatePages};
};

} // namespace

void RunPOCList()
{
    CRepPOCList().DoModal();
}
