/*
 * Prints the lists that a unit defines for itself: contact categories, scout awards, and the
 * adults' awards, courses and positions. The first two have nothing to choose and run directly as
 * report functions, while the adult lists are picked in a dialog. All of them read UserList and
 * skip entries without a name, and StartList opens the page before anything is printed.
 */
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/lists.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

void StartList(const QString& title)
{
    // The title has to be set before StartPage, which puts it on the page.
    Header.title = title;
    Header.title.blankLines = 2;
    StartPage();
}

// The names that are given, in their order, three columns to the page.
void PrintNames(const QString& title, const auto& names)
{
    std::vector<ListedItem> items;
    for (const auto& name : names) {
        if (!name.IsEmpty())
            items.push_back({{name}});
    }
    // The gap follows only a list that printed something, so an empty table leaves no hole before
    // the next one.
    if (PrintListCols({{Left(30)}}, items, {.title = title, .sets = 3}))
        BlankLine(2);
}

// Compares one column of the rows, so courses and positions can share it although their names
// stand in different columns, 2 and 1.
bool ByName(const ListedItem& a, const ListedItem& b, int column)
{
    return QString::compare(a.texts[column], b.texts[column], Qt::CaseInsensitive) < 0;
}

bool BuildPOCCategoryList()
{
    if (!StartReport())
        return false;
    StartList("POC Categories");
    for (const auto& category : UserList.pocCategories) {
        if (!category.IsEmpty()) {
            // Centred over the full width, one category to a line.
            PrintLine({{category, Centered(FullWidth())}});
            BlankLine();
        }
    }
    return EndReport();
}

bool BuildScoutSpecialAwardsList()
{
    if (!StartReport())
        return false;
    StartList("Scout System Definitions");
    PrintNames("Special Awards", UserList.scoutAwards);
    return EndReport();
}

class CRepAdultDefinitions : public ReportDialog {
public:
    CRepAdultDefinitions() : ReportDialog("Adult System Definitions", "10.10")
    {
        SetContent(Stack{awards, positions, courses});
    }

private:
    // Stops a report with nothing in it: with all three boxes clear a message is shown and the
    // dialog does not go on.
    bool OnCheck() override
    {
        if (awards.Value() || positions.Value() || courses.Value())
            return true;
        Message("No type selected for report.", RunningProgram().productName);
        return false;
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        StartList("Adult System Definitions");
        // The order on paper is awards, courses, positions, whatever the order of the boxes.
        // Positions come last and so add no gap after themselves.
        if (withAwards)
            PrintNames("Special Awards", UserList.adultAwards);
        if (withCourses)
            PrintCourses();
        if (withPositions)
            PrintPositions();
        return EndReport();
    }

    static void PrintCourses()
    {
        std::vector<ListedItem> items;
        // Name, code and validity are parallel tables with the same index, so an entry is judged
        // by its name and the three are put in one row before sorting. Sorting the tables
        // themselves would part them.
        for (int course = 0; course < MaxCourses; ++course) {
            if (UserList.trainingNames[course].IsEmpty())
                continue;
            const int years = UserList.trainingValidity[course];
            // Zero years means that the course does not expire, and the cell stays empty; 2 gives
            // "2 yrs".
            items.push_back({{UserList.trainingCodes[course], years != 0 ? Format("%d yrs", years) : QString(),
                              UserList.trainingNames[course]}});
        }
        std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return ByName(a, b, 2); });
        if (PrintListCols({{Centered(0), "Code"}, {Centered(0), "Expire"}, {Left(0), "Course"}}, items,
                          {.title = "Training Courses", .sets = 2}))
            BlankLine(2);
    }

    static void PrintPositions()
    {
        std::vector<ListedItem> items;
        for (int position = 0; position < MaxPositions; ++position) {
            if (UserList.positionNames[position].IsEmpty())
                continue;
            QString code = UserList.positionCodes[position];
            // A committee code is added to the position's own in the same cell: "A" with committee
            // code "B" reads "A  (B)".
            if (!UserList.committeeCodes[position].IsEmpty())
                code += Format("  (%s)", UserList.committeeCodes[position]);
            items.push_back({{code, UserList.positionNames[position]}});
        }
        // Equal names keep the order of the table, since the sort is stable.
        std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return ByName(a, b, 1); });
        PrintListCols({{Centered(0), "Code"}, {Left(0), "Position"}}, items,
                      {.title = "Leadership Positions", .sets = 3});
    }

    // Ticked whenever the dialog opens.
    std::int32_t withAwards = 1;
    // These values live in the dialog object and not in the preferences, so a choice lasts for one
    // opening. They stand above the check boxes that bind to them, because members are built in
    // the order declared.
    std::int32_t withPositions = 1;
    std::int32_t withCourses = 1;
    Check awards{"Include special awards", withAwards};
    Check positions{"Include leadership positions", withPositions};
    Check courses{"Include training courses", withCourses};
};

} // namespace

void RunPOCCategoryList()
{
    RunReport(BuildPOCCategoryList);
}

void RunScoutSpecialAwardsList()
{
    RunReport(BuildScoutSpecialAwardsList);
}

void RunAdultDefinitions()
{
    CRepAdultDefinitions().DoModal();
}
