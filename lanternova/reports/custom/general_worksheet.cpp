/*
 * Prints a worksheet with a line for each chosen scout and adult, whose columns show a database
 * item or a blank to write on. The dialog holds a heading and an item for each column in two
 * parallel lists, and restOfLine marks the column from which a rule runs to the end of the row.
 * Item values are positions in Catalogue(), whose functions read the global records, so these must
 * hold the member being printed. BuildReport prints the scouts first and the adults after them in
 * the same columns, and PrintMember makes up the lines of one member.
 */
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/common/worksheet_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/custom_layouts.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/custom/custom_designer.h"
#include "lanternova/reports/custom/custom_reports.h"

namespace {

// The dialog shows the columns in two equal halves, so this has to be an even number. Design and
// Show also use it to index the arrays of WORKSHEET_LAYOUT.
constexpr int Columns = WorksheetColumns;
constexpr int LongestTitle = 49;
// One less than CellWidth, so that the longest headings of neighbouring columns do not touch.
constexpr int LongestHeading = 11;
constexpr int CellWidth = 12;
constexpr int WidestLine = 99;
// Printed wherever a column has no value for a member, to leave room for writing.
const QString Blank = "_________";

const LayoutKind WorksheetFiles{".gps", " New Worksheet", "General Purpose Worksheet", "No worksheet selected."};

// The values match the positions of the sort buttons and are stored in layouts and preferences.
enum class Sort { ByName = 0, ByBirthday = 1, ByDen = 2 };
enum class ColumnsChoice { FiveColumns = 0, TenColumns = 1 };

// What a column can show of each member; empty where the member has no such thing.
struct WorksheetItem {
    QString name;
    // May be empty, as for the first and last items. It must be tested before a call, because
    // calling an empty std::function throws.
    std::function<QString(bool adult, int number)> value;
    // When set, the function is not called for adults; they get a blank in the row and in the
    // heading.
    bool scoutsOnly = false;
};

PHONE_NUMBER CellPhone(bool adult)
{
    // The explicit span gives both branches one type. A member without a cell phone yields an
    // empty PHONE_NUMBER, so callers test the number and need no separate flag.
    return GetPhone(PhoneType::Cellular, adult ? std::span<const PHONE_NUMBER>(AdultData.phones) : ScoutData.phones)
        .value_or(PHONE_NUMBER{});
}

QString Age(const DateText& birthDate)
{
    const CDate8 born = birthDate;
    // An invalid date counts as 0 years, and 0 or less gives an empty text, which prints as a
    // blank. A child under one year therefore shows no age.
    const int years = born.IsDate() ? born.ComputeYears(CDate8::Today()) : 0;
    return years > 0 ? QString::number(years) : QString();
}

// Both values are evaluated before the call and one is dropped. Converting to QString here lets
// the two texts have different types.
QString ScoutOrAdult(bool adult, const auto& scoutValue, const auto& adultValue)
{
    return adult ? QString(adultValue) : QString(scoutValue);
}

MedicalData& Medical(bool adult)
{
    return adult ? AdultData.medical : ScoutData.medical;
}

// In the order of the lists; the last runs a line to the end of the row.
const std::vector<WorksheetItem>& Catalogue()
{
    // One list can serve all dialogs, because the functions capture nothing and read the records
    // when called.
    static const std::vector<WorksheetItem> items{
        {"", {}},
        {"Home Phone", [](bool adult, int) { return PlainPhone(adult ? AdultData.phones[0] : ParentData.homePhone); }},
        {"Cell Phone", [](bool adult, int) { return PlainPhone(CellPhone(adult)); }},
        {"BSA ID#",
         [](bool adult, int) { return ScoutOrAdult(adult, ScoutData.bsaId.Text(), AdultData.bsaId.Text()); }},
        {"SSN",
         [](bool adult, int) {
             return DisplayProtectedField(ProtectedField::SSN, adult ? AdultData.ssn.Text() : ScoutData.ssn.Text());
         }},
        {"DOB",
         [](bool adult, int) {
             return DisplayDate(DisplayProtectedField(ProtectedField::DOB,
                                                      adult ? AdultData.birthDate.Text() : ScoutData.birthDate.Text()));
         }},
        {"Age", [](bool adult, int) { return Age(adult ? AdultData.birthDate : ScoutData.birthDate); }},
        {"Boys' Life",
         [](bool adult, int) { return (adult ? AdultData.boysLife : ScoutData.boysLife) == 1 ? "Yes" : "No"; }},
        {"Form A", [](bool adult, int) { return DisplayDate(Medical(adult).healthFormA); }},
        {"Form B", [](bool adult, int) { return DisplayDate(Medical(adult).healthFormB); }},
        {"Form C", [](bool adult, int) { return DisplayDate(Medical(adult).healthFormC); }},
        {"Lead Pos",
         [](bool adult, int) {
             // For adults this is the first entry of their positions. "Pos Date" reads the date at
             // the same index, so the two columns belong together.
             return adult ? AdultData.positions.title[0].Text() : Advancement.CurrentDennerPosition();
         }},
        {"Pos Date",
         [](bool adult, int) {
             return DisplayDate(adult ? AdultData.positions.date[0].Text() : Advancement.CurrentDennerStartDate());
         }},
        {"Den", [](bool adult, int number) { return adult ? QString() : DenDisplayName(UnitInfo.DenOf(number)); }},
        {"Rank", [](bool, int) { return ScoutBadge(); }, true},
        {"Rank Date",
         [](bool, int) { return CurrentRank() == Rank::None ? QString() : DisplayDate(CurrentRankDate()); }, true},
        {"Grade", [](bool, int) { return ScoutData.grade.Text(); }, true},
        {"(Use rest of line)", {}},
    };
    return items;
}

// These two are positions in Catalogue(), counted from 0 with the empty entry first. Inserting or
// removing an entry before them means adjusting them.
constexpr int DOBItem = 5;
const int RestOfLineItem = 17;

Entries CatalogueEntries()
{
    Entries entries;
    // The size before the push is the index of the new entry, so the value of a choice can be used
    // directly as an index into Catalogue().
    for (const WorksheetItem& item : Catalogue())
        entries.push_back({item.name, int(entries.size())});
    return entries;
}

class CRepGeneralWorksheet : public WorksheetDialog {
public:
    CRepGeneralWorksheet() : WorksheetDialog("General Purpose Worksheet", "10.07i")
    {
        for (int column = 0; column < Columns; ++column) {
            headings.emplace_back(Format("#%d:", column + 1));
            items.emplace_back("", CatalogueEntries());
            // The column is captured by value, since the loop variable is gone by the time the
            // handler runs.
            headings.back().Limit(LongestHeading).Chars(LongestHeading + 2).OnLeave([this, column] {
                OnLeaveHeading(column);
            });
            items.back().Name(Format("Database Item #%d", column + 1)).OnChange([this, column] { OnItem(column); });
        }
        // Lays out half of the columns under their own captions; with ten columns, half(0) shows
        // #1 to #5 and the second call #6 to #10.
        const auto half = [&](int from) {
            std::vector<std::vector<Item>> rows{
                {Captioned(" ", Label("Col Header")), Label("Database Item (optional):")}};
            for (int column = from; column < from + Columns / 2; ++column)
                rows.push_back({headings[column], items[column]});
            return Grid(rows);
        };
        den.Name("Den");
        scouts.Name("Scout selection");
        sort.Follow([this](int) { OnSortBy(); });
        sort.OnChange([this] { OnBirthday(); });
        // The adults decide, along with the sort order, whether separate pages make sense, so a
        // change here has to go through OnSortBy too.
        adults.box.OnChange([this] { OnSortBy(); });
        SetContent(Stack{
            worksheets,
            title.Limit(LongestTitle).MinChars(40),
            Row{half(0), Gap(16), half(Columns / 2), Stretch()},
            Row{Group("Include scouts", Stack{scouts, Row{sort, Stack{Stretch(), den}}}), Gap(16),
                Stack{adults, separatePages, homePhone, cellPhone, email}, Gap(16),
                Stack{doubleSpace, AlwaysPortrait(options.alwaysPortrait), columnsChoice}},
        });
    }

private:
    void OnLoad() override
    {
        worksheets.List(WorksheetFiles.newEntry);
        UpdateColumns(columnsChoice);
        OnSortBy();
    }

    // Separate pages need more than one group: dens, or adults besides the scouts. Sorted by name
    // without adults, the box is cleared and disabled; with adults it is available in any order.
    // The den list is open only when grouping by den and otherwise returns to the whole pack.
    void OnSortBy()
    {
        const Sort choice = Sorting();
        if (!adults.box.Value() && choice < Sort::ByDen)
            separatePages.Set(false);
        if (choice != Sort::ByDen)
            den.Set(WholePack);
        den.SetEnabled(choice == Sort::ByDen);
        separatePages.SetEnabled(adults.box.Value() || choice >= Sort::ByDen);
    }

    // Sorting by birthday shows the dates, in the first free column.
    void OnBirthday()
    {
        // Does nothing more if a column already shows the date of birth, so choosing the order
        // again adds no second one.
        if (Sorting() == Sort::ByBirthday &&
            std::ranges::none_of(items, [](const Combo& item) { return item.Value() == DOBItem; })) {
            // Free means without a heading. If all the headings are filled, no column is added,
            // but the scouts are still sorted by birthday.
            const auto free = std::ranges::find_if(headings, &Text::IsEmpty);
            if (free != headings.end()) {
                free->Set("DOB");
                // The two lists run in parallel, so the distance from the start of the headings is
                // also the index of the item: with #1 and #2 filled, it is 2, which is column #3.
                items[free - headings.begin()].Set(DOBItem);
                UpdateColumns(columnsChoice);
            }
        }
        OnSortBy();
    }

    void OnItem(int column)
    {
        const int item = items[column].Value();
        // With nothing selected the value is negative; the maximum turns it into 0, the entry with
        // an empty name.
        ItemChosen(column, item == RestOfLineItem, Catalogue()[std::max(item, 0)].name);
        UpdateColumns(columnsChoice);
    }

    void OnLeaveHeading(int column)
    {
        DropItemWithoutHeading(column);
        UpdateColumns(columnsChoice);
    }

    WORKSHEET_LAYOUT Design() const
    {
        WORKSHEET_LAYOUT layout;
        layout.title = title.Value();
        for (int column = 0; column < Columns; ++column) {
            layout.headings[column] = headings[column].Value();
            // Stored by name, not by position, and found again by name in Show. Entries can be
            // reordered without harming saved layouts, but a renamed entry is no longer found.
            layout.items[column] = items[column].CurrentText();
        }
        layout.includeHomePhone = homePhone.Value();
        layout.includeCellPhone = cellPhone.Value();
        layout.includeEmail = email.Value();
        layout.doubleSpace = doubleSpace.Value();
        // Unlike the sort order, a missing choice stays -1 here and is not turned into the first
        // button.
        layout.columns = std::max(columnsChoice.Value(), -1);
        layout.separatePages = separatePages.Value();
        layout.sortBy = std::max(sort.Value(), 0);
        return layout;
    }

    void Show(const WORKSHEET_LAYOUT* layout)
    {
        // Cleared before the columns are read, so that no mark from the previous layout remains
        // when the new one has no such column.
        restOfLine = -1;
        title.Set(layout ? layout->title.Text() : QString());
        for (int column = 0; column < Columns; ++column) {
            headings[column].Set(layout ? layout->headings[column].Text() : QString());
            // findText ignores case with this flag and returns -1 for an unknown name, which
            // leaves the list without a selection; ItemOf then treats the column as having no
            // item.
            items[column]->setCurrentIndex(
                layout ? items[column]->findText(layout->items[column].Text(), Qt::MatchFixedString) : 0);
            // If several columns ask for the rest of the line, the first one counts.
            if (items[column].Value() == RestOfLineItem && restOfLine < 0)
                restOfLine = column;
        }
        const ScoutWorksheetOptions& saved = Preferences.reports.scoutWorksheet;
        homePhone.Set(layout ? layout->includeHomePhone : saved.includeHomePhone);
        cellPhone.Set(layout ? layout->includeCellPhone : saved.includeCellPhone);
        email.Set(layout ? layout->includeEmail : saved.includeEmail);
        doubleSpace.Set(layout ? layout->doubleSpace : saved.doubleSpace);
        separatePages.Set(layout ? layout->separatePages : saved.separatePages);
        sort.Set(layout ? layout->sortBy : saved.sortBy);
        columnsChoice.Set(layout ? layout->columns : saved.columns);
        // Layouts do not record whether adults are included, so loading one leaves that box as it
        // is.
        if (!layout)
            adults.box.Set(saved.includeAdults);
        UpdateColumns(columnsChoice);
        OnSortBy();
    }

    // Makes the choice usable as an index: no selection, a negative value, becomes the empty entry
    // 0, which prints a blank.
    int ItemOf(int column) const { return std::max(items[column].Value(), 0); }

    bool BuildReport() override
    {
        // A working copy of the headings. The adults' part overwrites some of them below, and the
        // texts in the dialog must not change with it.
        QStringList trimmed;
        for (const Text& heading : headings)
            trimmed << heading.Value().trimmed();
        int count = ColumnsChoice(columnsChoice.Value()) != ColumnsChoice::FiveColumns ? Columns : Columns / 2;
        for (int column = 6; column < Columns; ++column) {
            if (!trimmed[column].isEmpty())
                count = Columns;
        }
        if (!StartWideReport(count == Columns, options.alwaysPortrait))
            return false;
        Header.title = title.IsEmpty() ? UnitTitle("Scout General Purpose Worksheet") : title.Value();
        // Captures the headings by reference, so the second call, for the adults, picks up the
        // ones replaced in between.
        const auto header = [&](const QString& first) {
            Cells cells{{first, Left(30)}};
            // The heading over the long rule starts at the left, where the rule begins; the others
            // are centered over their cells.
            for (int column = 0; column < count; ++column)
                cells.push_back({trimmed[column], column == restOfLine ? Left(CellWidth) : Centered(CellWidth)});
            Column = {cells};
        };
        header("Scouts");
        StartPage();

        // The rank and denner items need the advancement data. The walk over the adults goes
        // without it, since their positions come from AdultData and the rank items are skipped.
        const WalkOptions walk{.withAdvancement = true, .doubleSpace = options.doubleSpace != 0};
        const auto scout = [&](int number) { PrintMember(false, number, count); };
        int scoutCount = 0;
        std::vector<int> selected = scouts.Records();
        if (Sorting() == Sort::ByDen) {
            scoutCount = WalkDens(selected, den.Value(), separatePages.Value(), scout, walk);
        } else {
            // Sorts the selection in place, so it has to happen before the walk. Alphabetical
            // order takes the scouts as Records() returned them.
            if (Sorting() == Sort::ByBirthday)
                SortByBirthday(selected);
            scoutCount = WalkMembers(MemberKind::Scout, selected, scout, walk);
        }
        ResetGroup();

        int adultCount = 0;
        if (adults.box.Value()) {
            for (int column = 0; column < count; ++column) {
                // The adults have nothing in a column meant for scouts, so its heading becomes a
                // blank to fill in. This must precede header("Adults"), which copies the texts
                // into the cells.
                if (Catalogue()[ItemOf(column)].scoutsOnly)
                    trimmed[column] = Blank;
            }
            header("Adults");
            if (separatePages.Value()) {
                FormFeed(1);
            } else {
                // Staying on the same page, the adults' column headings have to be printed
                // explicitly after a gap.
                BlankLine();
                PrintColHeader();
            }
            adultCount =
                WalkMembers(MemberKind::Adult, adults.Records(), [&](int number) { PrintMember(true, number, count); },
                            {.doubleSpace = options.doubleSpace != 0});
        }
        // The combined count of scouts and adults is set only when the groups share their pages.
        if (!separatePages.Value())
            Report.countText = MemberCountText(scoutCount, adultCount);
        return EndReport();
    }

    // Reads the global records of the member, so it may run only from within a walk. The count is
    // the number of columns in use.
    void PrintMember(bool adult, int number, int count) const
    {
        Cells first{{ReportName(adult ? MemberKind::Adult : MemberKind::Scout, number), Left(30)}};
        for (int column = 0; column < count; ++column) {
            if (column == restOfLine) {
                // The rule covers the remaining columns up to the widest line: from index 2 of 5
                // it is 3 * 12 = 36 wide, while from index 1 of 10 the 108 is cut to 99. Nothing
                // can follow it, hence the break.
                first.push_back(Cell(BottomRule(std::min((count - column) * CellWidth, WidestLine))));
                break;
            }
            const WorksheetItem& item = Catalogue()[ItemOf(column)];
            // Tests for a missing function and for an adult in a scout column before calling, so
            // rank and grade are not read for an adult.
            QString text = item.value && !(adult && item.scoutsOnly) ? item.value(adult, number) : QString();
            // Trimming serves only the test: a text of mere spaces becomes a blank, while any
            // other is printed as it came.
            first.push_back({text.trimmed().isEmpty() ? Blank : text, Centered(CellWidth)});
        }
        Block block;
        block.Add(first);
        const Layouts phoneLine{Left(2), Left(4), Left(15)};
        if (const PHONE_NUMBER& home = adult ? AdultData.phones[0] : ParentData.homePhone;
            options.includeHomePhone && !home.number.IsEmpty())
            block.Add(phoneLine, {"", ReportPhone(home)});
        // Held by value, because CellPhone returns a new object and not a reference into the
        // records.
        if (const PHONE_NUMBER cell = CellPhone(adult); options.includeCellPhone && !cell.number.IsEmpty())
            block.Add(phoneLine, {"", ReportPhone(cell)});
        // Adds none, one or two lines: an empty address is skipped without ending the loop, so a
        // second address prints even if the first is missing.
        for (int n = 0; n < 2 && options.includeEmail; ++n) {
            if (const QString email = adult ? GetAdultEmail(n) : GetScoutEmail(n); !email.isEmpty())
                block.Add(Layouts{Left(2), Left(30)}, {"", email});
        }
        BuildReportLines(block);
    }

    // Declared ahead of the controls, which take their starting values from it during
    // construction.
    ScoutWorksheetOptions& options = Remember(Preferences.reports.scoutWorksheet);
    // These callbacks reach controls declared below, so they may run only after construction.
    LayoutChooser<WORKSHEET_LAYOUT> worksheets{"Select Worksheet:", WorksheetFiles,
                                               [this](const WORKSHEET_LAYOUT* layout) { Show(layout); },
                                               [this] { return Design(); }};
    Text title{"Report Title:"};
    SelectionCombo scouts{"", MemberKind::Scout};
    Radio sort{"", {"Alphabetically", "Birthday", "Group by Den"}, options.sortBy};
    Sort Sorting() const { return Sort(sort.Value()); }
    Combo den{"", RosterDenChoices()};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults};
    Check separatePages{"Print each group on a separate page", options.separatePages};
    Check homePhone{"Include home phone", options.includeHomePhone};
    Check cellPhone{"Include cell phone", options.includeCellPhone};
    Check email{"Include e-mail address", options.includeEmail};
    Check doubleSpace{"Double space", options.doubleSpace};
    Radio columnsChoice{"Columns on report", {"5 columns", "10 columns"}, options.columns};
};

} // namespace

void RunGeneralWorksheet()
{
    CRepGeneralWorksheet().DoModal();
}
