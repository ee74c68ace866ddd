/*
 * Prints the activities of one chosen type, followed by attendance matrices with a row for each
 * member and a column for each activity. The dialog's rules settle which choices of pack, dens and
 * matrices go together, and Parties turns them into sections. BuildReport measures the matrices
 * first, because the page orientation must be known before printing starts, and then prints from
 * the same ActivityWalk, which keeps the sections it has read. The members unit and hasLongCells
 * pass state between BuildReport and the printing methods, so they are set anew for each report.
 */
#include "kvl/foundation/text/statistics.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/query_fields.h"

namespace {

// A matrix with more activities than this is refused before anything is printed.
constexpr std::size_t MostColumns = 63;
// From 27 activities on, the report asks for a wide page, and a den's matrix no longer shares a
// page with its list.
constexpr std::size_t MostPortraitColumns = 26;
// Above this count, cells longer than LongestRoomyCell lead to a warning: 31 activities and a
// single three-character marker are enough.
constexpr std::size_t MostRoomyColumns = 30;
constexpr int LongestRoomyCell = 2;

const Layouts Columns{Left(10), Left(12), Centered(10), Left(25), Left(40)};

// Whom a section of the report is about.
struct Party {
    MemberKind kind;
    // Counted from 0, so den 0 is Den 1 to the user. WholePack stands for no single den.
    int den;

    QString Name() const { return den == WholePack ? MemberWord(kind) + 's' : DenDisplayName(den); }
};

struct MatrixRows {
    std::vector<TableLine> rows;
    std::vector<int> attendance; // by activity
};

class CRepActivityByType : public ReportDialog {
public:
    CRepActivityByType() : ReportDialog("Activities by Type", "10.01a")
    {
        // BuildReport uses only the first chosen type, so the list allows one selection and starts
        // with one.
        activities.types->setSelectionMode(QAbstractItemView::SingleSelection);
        activities.types->SelectRow(0);
        for (Check box : {activities.pack, activities.dens, scoutMatrix, adultMatrix})
            box.OnChange([this] { ApplyRules(); });
        SetContent(Row{
            activities,
            Gap(12),
            Stack{scoutMatrix, Indented(byDen), adultMatrix,
                  Check("Include members with zero attendance", options.includeZeroAttendance),
                  Check("Double space", options.doubleSpace), AlwaysPortrait(options.alwaysPortrait),
                  Row{Radio("Marker Format", {"Attendance marker", "Marker amount"}, options.markerAmounts),
                      HeadingDatesChoice("Date Format", options.dateFormat)},
                  headers},
        });
    }

private:
    void OnLoad() override { ApplyRules(); }

    // Den activities are printed alone only together with a scout matrix; otherwise pack is forced
    // on. With dens and the scout matrix ticked and pack unticked, the adult matrix is cleared and
    // disabled, and byDen is ticked and disabled, as the sections are by den already.
    void ApplyRules()
    {
        const bool denMatrices = activities.dens.Value() && scoutMatrix.Value();
        if (!denMatrices)
            activities.pack.Set(true);
        // Reads the pack box, so it must follow the line that may have just ticked it.
        adultMatrix.SetEnabled(activities.pack.Value()).Set(adultMatrix.Value() && activities.pack.Value());
        byDen.SetEnabled(scoutMatrix.Value() && !denMatrices)
            .Set(denMatrices || (byDen.Value() && scoutMatrix.Value()));
        headers.Offer(HasMatrix());
    }

    bool HasMatrix() const { return scoutMatrix.Value() || adultMatrix.Value(); }

    // The scout party is listed even without a scout matrix, because the list of activities hangs
    // on it. Adults come last and as one party, whatever the dens.
    std::vector<Party> Parties() const
    {
        std::vector<Party> parties;
        for (const int den : options.denActivities || byDen.Value() ? activities.Dens() : std::vector{WholePack})
            parties.push_back({MemberKind::Scout, den});
        if (options.adultMatrix)
            parties.push_back({MemberKind::Adult, WholePack});
        return parties;
    }

    // The most columns of any matrix; nothing, after telling the user, when that is too many.
    std::optional<std::size_t> CountColumns(ActivityWalk& walk) const
    {
        // Stays 0 when no matrix is wanted, so a plain list is neither refused for its length nor
        // given a wide page.
        std::size_t widest = 0;
        for (const Party& party : HasMatrix() ? Parties() : std::vector<Party>()) {
            // Section keeps what it reads, so measuring here does not cost BuildReport a second
            // reading.
            widest = std::max(widest, walk.Section(party.den).activities.size());
            if (widest > MostColumns) {
                Message(options.denActivities && party.den != WholePack
                            ? Format("Number of activities for Den %d exceeds matrix limit of 63.", party.den + 1)
                            : "Number of activities exceeds matrix limit of 63.");
                return std::nullopt;
            }
        }
        return widest;
    }

    bool BuildReport() override
    {
        ActivityQuery query = activities.Query();
        // The type must match to the letter: with "Hike" chosen, an activity of type "hike" is
        // left out.
        query.typeCase = Qt::CaseSensitive;
        ActivityWalk walk(query);
        const std::optional<std::size_t> widest = CountColumns(walk);
        if (!widest || !StartWideReport(*widest > MostPortraitColumns, options.alwaysPortrait))
            return false;
        Header.title = UnitTitle("- " + query.types[0].text);
        unit = UserList.activityTypeUnits[query.types[0].data];
        hasLongCells = false;
        for (bool listed = false; const Party& party : Parties()) {
            const ActivitySection& section = walk.Section(party.den);
            // Skipped before listed is touched, so an empty section does not use up the one list
            // of a report without den activities.
            if (section.activities.empty())
                continue;
            section.SetDateLine();
            // Without den activities the parties share the same activities, so the list is printed
            // once, for the first party. With them, each party gets its own.
            if (!std::exchange(listed, true) || options.denActivities)
                PrintList(query, section, party);
            if (party.kind == MemberKind::Adult || options.scoutMatrix)
                PrintMatrix(walk, section, party);
            EndPage();
        }
        // RowsOf sets hasLongCells while the matrices are printed, so the warning can only come
        // after the loop.
        if (*widest > MostRoomyColumns && hasLongCells) {
            Message("Since you are printing a large number of activities and because the length (in chars) of some of "
                    "the attendance markers used for one or more of your members, portions of this report may have "
                    "been compressed and may be illegible. If this occurs, please regenerate the report using a "
                    "smaller time frame to include fewer activities.");
        }
        return EndReport();
    }

    void PrintList(const ActivityQuery& query, const ActivitySection& section, const Party& party) const
    {
        SetSubtitle(options.denActivities ? party.Name() : QString());
        Column = {Spread(Columns, {"Date", "Type", unit, "Location", "Remarks"})};
        ResetTable();
        StartPage();
        Page.note = query.Note();
        for (const ListedActivity& activity : section.activities) {
            PrintLine(Columns, activity.Texts(activity.amount));
            BlankLine(options.doubleSpace);
        }
        // Together with the loop this leaves one blank line below the list either way: double
        // spacing has already printed one after the last activity.
        BlankLine(!options.doubleSpace);
    }

    // Makes a row for each member who attended, or for all of them if zero attendance is included,
    // and adds up attendance by activity on the way.
    MatrixRows RowsOf(ActivityWalk& walk, const ActivitySection& section, MemberKind kind,
                      const std::vector<int>& members)
    {
        MatrixRows matrix{{}, std::vector<int>(section.activities.size())};
        for (const int member : members) {
            // The query holds a single type, so the tally has a single entry.
            const Participation part = walk.Tally(section, kind, member)[0];
            if (part.attended == 0 && !options.includeZeroAttendance)
                continue;
            QStringList cells;
            for (const int marker : walk.Markers(section, kind, member)) {
                // The cells filled so far give the index of the activity this marker belongs to,
                // so the new cell may be added only after both uses.
                const int amount = section.activities[cells.size()].amount;
                matrix.attendance[cells.size()] += MemberAttended(marker);
                cells << MarkerText(options.markerAmounts ? MarkerValue(marker, amount) : marker);
                hasLongCells = hasLongCells || cells.last().size() > LongestRoomyCell;
            }
            // Markers stops at a record that cannot be read. Padding keeps the two totals in their
            // own columns: with 5 activities and 3 markers, two empty cells precede them.
            cells.resize(section.activities.size());
            matrix.rows.push_back(
                {MatrixLabel(kind, member)[0], cells << QString::number(part.attended) << MarkerText(part.credited)});
        }
        return matrix;
    }

    void PrintMatrix(ActivityWalk& walk, const ActivitySection& section, const Party& party)
    {
        const std::vector<int> members = ScoutsOfDen(MemberRecords(party.kind), party.den);
        // A party without members gets no matrix, not even a heading.
        if (members.empty())
            return;
        const auto [rows, attendance] = RowsOf(walk, section, party.kind, members);
        QStringList headings;
        for (const ListedActivity& activity : section.activities)
            headings << HeadingDate(activity, options.dateFormat);
        ResetColumns();
        SetSubtitle(party.Name());
        Header.subtitle.blankLines = 2;
        BeginMatrix(headings << "#" << unit.leftJustified(6), 35, 3, headers.Value() == VerticalHeaders);
        // The last two columns are the totals that were appended to the headings, not activities,
        // so they get widths of their own.
        Table.columns.end()[-2].width = CharsToInches(3);
        Table.columns.back().width = CharsToInches(7);
        Table.title = Format("\n\n\nTotal\n   Activities: %d\n   %ss: %d", attendance.size(), MemberWord(party.kind),
                             rows.size());
        // A small den matrix goes below the list on the same page. Each row is counted as two
        // lines plus ten for the rest, so 20 rows ask for 50 lines.
        if (options.denActivities && attendance.size() <= MostPortraitColumns &&
            2 * std::ssize(rows) + 10 <= LinesOnPage()) {
            BlankLine(2);
            PrintTableHeader();
        } else {
            StartPage(1);
            Page.note = walk.query.Note();
        }
        for (const TableLine& row : rows)
            TableData({row});
        if (!rows.empty())
            PrintMatrixTotals("Total Attendance:", attendance);
        else
            PrintLine({{Format("No %ss attended", MemberWord(party.kind).toLower()), Left(60).Bold()}});
    }

    // Members are initialized in the order of declaration, so options must stand before the fields
    // that are bound to it.
    ActivitiesByTypeOptions& options = Remember(Preferences.reports.activitiesByType);
    ActivityQueryFields activities{options, Remember(ActivityDefault), {"Select Type", "Start Date:", "End Date:"}};
    Check scoutMatrix{"Include scout attendance matrix", options.scoutMatrix};
    Check adultMatrix{"Include adult attendance matrix", options.adultMatrix};
    Check byDen{"Group by den"};
    Radio headers = TableHeadersChoice();

    // Of the report being built.
    QString unit;
    bool hasLongCells = false;
};

} // namespace

void RunActivitiesByType()
{
    CRepActivityByType().DoModal();
}
