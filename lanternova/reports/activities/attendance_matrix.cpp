/*
 * Prints attendance tables with activities across and members down. BuildReport turns the dialog's
 * fields into an ActivityQuery, makes one Matrix for each den, the pack or the adults, cuts them
 * to the column limit and hands them to MatrixSteps, a callable that prints one piece at each
 * call. The ActivityWalk is shared between the two, because steps may still run after BuildReport
 * has returned. The pack, den, scout and adult boxes steer one another, so that adults are not
 * combined with den activities alone.
 */
#include "kvl/foundation/text/statistics.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/query_fields.h"

namespace {

// Limits on the activities in one table: with 27 a wide page is asked for, and with 66 one is
// dropped and the user is asked whether to go on.
constexpr std::size_t MostColumns = 65;
constexpr std::size_t MostPortraitColumns = 26;
constexpr int LongestTitle = 49;
// Both a value of the combo and the number of letters kept, as are the 4 and 10 beside it in the
// list.
constexpr int FirstCharacter = 1;

// One table of the report.
struct Matrix {
    MemberKind kind;
    int den;
    std::vector<int> members;
    // A copy of the walk's section, so cutting its activities leaves the walk's own list whole for
    // other tables.
    ActivitySection section;
};

// Prints the tables a step at a time: a table's heading, a member's row or a table's totals. Until the first page is
// full only; the report window then shows it, and the rest follows.
class MatrixSteps {
public:
    MatrixSteps(std::shared_ptr<ActivityWalk> walk, std::vector<Matrix> matrices,
                const AttendanceMatrixOptions& options, bool vertical)
        : walk(std::move(walk)), matrices(std::move(matrices)), options(options), vertical(vertical)
    {
        SkipEmpty();
    }

    // False when nothing is left.
    bool operator()()
    {
        // The state is held in table, paged, begun and next. A table goes through StartTable,
        // Begin, one step for each member and a closing step, in that order.
        if (table == matrices.size())
            return false;
        const Matrix& matrix = matrices[table];
        if (!paged) {
            StartTable(matrix);
        } else if (!begun) {
            Begin(matrix);
        } else if (next < matrix.members.size() && ReadMember(matrix.kind, matrix.members[next])) {
            // The index moves on only after a successful read, so next is also the number of rows
            // printed; the closing step uses it to leave out totals under an empty table.
            PrintRow(matrix, matrix.members[next++]);
        } else {
            // A record that cannot be read ends the table, so nobody is printed with the data of the one before.
            if (options.includeTotal && next > 0)
                PrintMatrixTotals("Total Attendance:", attendance);
            ++table;
            SkipEmpty();
        }
        // The step that closes the last table already returns false, so no extra call is needed to
        // find the end.
        return table < matrices.size();
    }

private:
    // Finds the next table that has activities and sets it back to its first step. The constructor
    // calls it too, so operator() finds either a table with columns or the end. A table with
    // activities but no members is not skipped: it gets its heading and no rows.
    void SkipEmpty()
    {
        while (table < matrices.size() && matrices[table].section.activities.empty())
            ++table;
        paged = begun = false;
        next = 0;
    }

    // A step of its own, which ends the page before: the report window may show that page before the heading of
    // this table is made.
    void StartTable(const Matrix& matrix)
    {
        // Must come before StartPage, since it sets the date line only for pages begun after it.
        matrix.section.SetDateLine();
        StartPage(1, false);
        Page.note = matrix.kind == MemberKind::Adult ? QString() : walk->query.Note();
        paged = true;
    }

    void Begin(const Matrix& matrix)
    {
        // One heading for each activity, in the section's order; PrintRow fills its cells in that
        // same order, which is what keeps markers under their dates.
        QStringList headings;
        for (const ListedActivity& activity : matrix.section.activities) {
            const QString date = HeadingDate(activity, options.dateFormat);
            // With a type length of 4, "Camping" is headed "Camp-" followed by the date.
            headings << (options.includeType ? activity.type.left(options.typeLength) + '-' + date : date);
        }
        const bool adult = matrix.kind == MemberKind::Adult;
        const Entries& types = walk->query.types;
        BeginMatrix(headings, 40, 5, vertical);
        // The count is that of the columns, taken after the cut: 80 activities found give 65 here.
        // For adults and a single type, its name goes before the word "Activities".
        Table.title = Format("%s\n\n\nTotal %sActivities: %d",
                             matrix.den == WholePack ? MemberWord(matrix.kind) + 's' : DenDisplayName(matrix.den),
                             adult && types.size() == 1 ? types[0].text + ' ' : QString(), headings.size());
        PrintTableHeader(true);
        // One counter for each heading, started anew for each table; PrintRow indexes it by
        // column.
        attendance.assign(headings.size(), 0);
        begun = true;
    }

    void PrintRow(const Matrix& matrix, int member)
    {
        QStringList cells;
        // Markers may stop early when attendance cannot be read, so a row can be shorter than the
        // headings but not longer.
        for (const int marker : walk->Markers(matrix.section, matrix.kind, member)) {
            // cells.size() is the column about to be filled: with two cells made, this counts for
            // the third. It must therefore come before the append.
            attendance[cells.size()] += MemberAttended(marker);
            cells << MarkerText(marker);
        }
        PrintMatrixRow(MatrixLabel(matrix.kind, member, options.includePhone, options.includeEmail), cells);
    }

    std::shared_ptr<ActivityWalk> walk;
    std::vector<Matrix> matrices;
    // A copy, while the dialog holds a reference to the stored preferences: later steps keep the
    // choices the first page was made with.
    const AttendanceMatrixOptions options;
    const bool vertical;
    std::size_t table = 0;
    bool paged = false; // the table's page is started
    bool begun = false;
    std::size_t next = 0; // the member of the table to print next
    std::vector<int> attendance;
};

class CRepActivityAttendanceMatrix : public ReportDialog {
public:
    CRepActivityAttendanceMatrix() : ReportDialog("Activity Attendance Matrix", "10.01c")
    {
        typeLength.Name("Type name style")
            .Tip("This allows you to save space by truncating the activity type name in the column headers.")
            .EnabledBy(withType);
        // Ticking the box starts from the shortest style, and clearing it leaves no style chosen.
        // OnLoad differs in that it brings back the stored length.
        withType.OnChange([this] { typeLength.Set(withType.Value() ? FirstCharacter : CListBox::Nothing); });
        activities.pack.OnChange([this] { OnPack(); });
        activities.dens.OnChange([this] { OnDens(); });
        scouts.box.OnChange([this] { OnScouts(); });
        adults.box.OnChange([this] { activities.pack.Set(activities.pack.Value() || adults.box.Value()); });
        SetContent(Stack{
            title.Limit(LongestTitle),
            Row{Stack{activities, Check("Calendar activities only", options.calendarOnly)}, Gap(12),
                Stack{scouts, Indented(byDen), adults, Check("Include phone number", options.includePhone),
                      Check("Include email address", options.includeEmail),
                      Check("Include total attendance", options.includeTotal), AlwaysPortrait(options.alwaysPortrait)},
                Gap(12),
                Stack{HeadingDatesChoice("Date Format on Report", options.dateFormat), withType, Indented(typeLength),
                      headers}},
            Label("NOTE: This option allows you to generate an attendance matrix report with up to 65 columns. You can "
                  "use the columns for viewing attendance at activities as well as tracking attendance for "
                  "pre-scheduled activities.")
                .Wrap(80),
        });
    }

private:
    void OnLoad() override
    {
        typeLength.Set(withType.Value() ? options.typeLength : CListBox::Nothing, withType.Value());
        OnPack();
        OnDens();
    }

    // Adults have no den activities.
    void OnPack()
    {
        // Only switching the pack off has consequences: den activities must then be on, and the
        // adults go.
        if (activities.pack.Value())
            return;
        activities.dens.Set(true);
        adults.box.Set(false);
        OnDens();
    }

    // A den's activities are shown with that den's scouts only.
    void OnDens()
    {
        const bool dens = activities.dens.Value();
        // Den activities call for a table for each den, so all scouts are selected and grouped by
        // den. Without them the pack's must be on, or the query would cover nothing.
        if (dens) {
            scouts.box.Set(true);
            scouts.selection.Select(AllMembers);
            byDen.Set(true);
        } else {
            activities.pack.Set(true);
        }
        // The first entry is renamed only if it is the one for all members; another entry there
        // keeps its text.
        if (scouts.selection->itemData(0) == AllMembers)
            scouts.selection->setItemText(0, dens ? " All Dens" : " All Scouts");
        // With den activities the grouping is required, so the box stays ticked and locked.
        byDen.SetEnabled(scouts.box.Value() && !dens);
    }

    void OnScouts()
    {
        // Without scouts nobody is left to show den activities for; OnDens then turns the pack's
        // on.
        if (!scouts.box.Value()) {
            activities.dens.Set(false);
            byDen.Set(false);
        }
        OnDens();
    }

    bool BuildReport() override
    {
        ActivityQuery query = activities.Query();
        query.calendarOnly = options.calendarOnly;
        const auto walk = std::make_shared<ActivityWalk>(query);
        std::vector<Matrix> matrices = Matrices(*walk);
        const auto columns = [](const Matrix& matrix) { return matrix.section.activities.size(); };
        // Measured before the cut below, since both the page width and the question depend on the
        // full number. Sections of 30 and 80 give 80. With no tables there is no largest element
        // to look at, hence the 0.
        const std::size_t widest = matrices.empty() ? 0 : columns(*std::ranges::max_element(matrices, {}, columns));
        // The activities past the last column are let go of, and the first page is built, before the question, so
        // that its answer only shows the window.
        for (Matrix& matrix : matrices)
            matrix.section.activities.resize(std::min(columns(matrix), MostColumns));
        if (!StartWideReport(widest > MostPortraitColumns, options.alwaysPortrait))
            return false;
        Header.title = title.IsEmpty() ? UnitTitle("Attendance Matrix") : title.Value();
        Header.title.blankLines = 2;
        const auto fewerColumns = [] {
            return YesNo("You have exceeded the maximum number of columns for this report. Do you want to print the "
                         "report with as many of your selected activities to the list as possible?",
                         "Attendance Matrix");
        };
        // An empty function means there is nothing to ask, as no table was cut.
        return EndReportInSteps(MatrixSteps(walk, std::move(matrices), options, headers.Value() == VerticalHeaders),
                                true, widest > MostColumns ? fewerColumns : std::function<bool()>());
    }

    std::vector<Matrix> Matrices(ActivityWalk& walk) const
    {
        std::vector<Matrix> matrices;
        if (scouts.box.Value()) {
            // A selection below WholePack is raised to it, so the code after this deals with the
            // whole pack or one den.
            const int choice = std::max(scouts.selection.Value(), WholePack);
            const std::vector<int> selected = scouts.Records();
            // Grouping splits only the whole pack; a single chosen den gives one table either way.
            for (const int den : byDen.Value() && choice == WholePack ? ChosenDens(choice, false) : std::vector{choice})
                matrices.push_back({MemberKind::Scout, den, ScoutsOfDen(selected, den), walk.Section(den)});
        }
        if (adults.box.Value())
            matrices.push_back({MemberKind::Adult, WholePack, adults.Records(), walk.Section(WholePack)});
        return matrices;
    }

    // Stands before the fields because they are bound to it, and members are initialised in the
    // order they are declared.
    AttendanceMatrixOptions& options = Remember(Preferences.reports.attendanceMatrix);
    ActivityQueryFields activities{
        options, Remember(ActivityDefault), {"Select type(s)", "Start Date:", "End Date:", {}, false}};
    Text title{"Report Title:"};
    IncludeMembers scouts{"Include scouts", MemberKind::Scout, options.includeScouts, true};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults, true};
    Check byDen{"Group by den"};
    Check withType{"Include activity type", options.includeType};
    Combo typeLength{
        "", {{"First Character", FirstCharacter}, {"Four Characters", 4}, {"Whole Type Name", 10}}, options.typeLength};
    Radio headers = TableHeadersChoice();
};

} // namespace

void RunAttendanceMatrix()
{
    CRepActivityAttendanceMatrix().DoModal();
}
