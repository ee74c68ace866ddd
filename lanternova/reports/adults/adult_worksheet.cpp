/*
 * Lets the user design a worksheet of adults, keep the design as a file, and print it with one
 * entry per adult. A loaded design passes through Load and Show into the controls, and Design
 * gathers them up again for saving. BuildReport turns headings and items into column layouts, then
 * WalkMembers calls PrintAdult, which asks CellOf for each cell of the adult in AdultData. The
 * base class member restOfLine links these steps: it holds the column whose item takes the rest of
 * the line, or -1 for none, and must be current before BuildReport runs.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/common/worksheet_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/custom_layouts.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/adults/adult_reports.h"

namespace {

using Columns = AdultWorksheetOptions::Columns;

const LayoutKind WorksheetFiles{".gpa", " New Worksheet", "General Purpose Worksheet", "No worksheet selected.",
                                "Unable to read the worksheet %1."};
// Stands in for a missing heading and for an empty cell, giving a line to write on by hand. It is
// shorter than the 12-column cells, so neighbouring blanks stay apart.
constexpr char Blank[] = "_________";
constexpr char Caption[] = "General Purpose Worksheet";
// Longer cell texts, such as a long position title, are cut to this many characters before they
// are laid out.
constexpr int CellLength = 29;
constexpr int FewColumns = 5;

// By the place of its entry in Items.
enum class DatabaseItem {
    // Zero matches the empty first entry of Items, so a column without an item needs no special
    // value.
    NoItem,
    HomePhone,
    CellPhone,
    BsaId,
    SSN,
    DOB,
    Age,
    BoysLife,
    FormA,
    FormB,
    FormC,
    LeadPos,
    PosDate,
    RestOfLine,
};
// The order must match DatabaseItem, since positions are cast to it and back. The texts are also
// what saved designs contain: rewording one means that older files no longer find their item,
// while a reordering made in both places does them no harm.
const Entries Items{"",           "Home Phone", "Cell Phone", "BSA ID#", "SSN",      "DOB",      "Age",
                    "Boys' Life", "Form A",     "Form B",     "Form C",  "Lead Pos", "Pos Date", "(Use rest of line)"};

// Takes the phone by value so that its type can be cleared without touching the record; the cell
// then shows the number without a type. No phone gives an empty text, which PrintAdult replaces
// with Blank.
QString PhoneCell(std::optional<PHONE_NUMBER> phone)
{
    if (!phone)
        return {};
    phone->type = PhoneType::None;
    return BuildPhone(*phone, false, Preferences.hide.phones);
}

// What a column shows of the adult in memory.
QString CellOf(DatabaseItem item)
{
    const ADULT_DATA& adult = AdultData;
    const MedicalData& medical = adult.medical;
    // NoItem and RestOfLine reach the default and give an empty text.
    switch (item) {
    case DatabaseItem::HomePhone:
        return PhoneCell(adult.phones[0]);
    case DatabaseItem::CellPhone:
        return PhoneCell(GetPhone(PhoneType::Cellular, adult.phones, true));
    case DatabaseItem::BsaId:
        return adult.bsaId;
    case DatabaseItem::SSN:
        return DisplayProtectedField(ProtectedField::SSN, adult.ssn);
    case DatabaseItem::DOB:
        return DisplayDate(DisplayProtectedField(ProtectedField::DOB, adult.birthDate));
    case DatabaseItem::Age: {
        const int years = CDate8(adult.birthDate).ComputeYears(CDate8::Today());
        // An age of zero or less gives an empty text, so the sheet shows a blank to fill in, not a
        // 0.
        return years > 0 ? QString::number(years) : QString();
    }
    case DatabaseItem::BoysLife:
        // A value other than 1 or 0 counts as unknown and is left empty, which prints as a blank
        // to fill in.
        return adult.boysLife == 1 ? "Yes" : adult.boysLife == 0 ? "No" : "";
    case DatabaseItem::FormA:
        return DisplayDate(medical.healthFormA);
    case DatabaseItem::FormB:
        return DisplayDate(medical.healthFormB);
    case DatabaseItem::FormC:
        return DisplayDate(medical.healthFormC);
    case DatabaseItem::LeadPos:
        return adult.positions.title[0];
    case DatabaseItem::PosDate:
        return DisplayDate(adult.positions.date[0]);
    default:
        return {};
    }
}

class CRepAdultWorksheet : public WorksheetDialog {
public:
    CRepAdultWorksheet() : WorksheetDialog(Caption, "10.02b")
    {
        // Items and headings run in parallel, one pair per column, and the loop must fill both
        // before Grid() pairs them up. The callbacks copy the column number because they run long
        // after the loop has ended. A heading is limited to 11 characters, one less than the
        // 12-column cell it is printed in.
        for (int column = 0; column < WorksheetColumns; ++column) {
            items.emplace_back(Format("Column #%d:", column + 1), Items);
            headings.push_back(Text(Format("Header #%d:", column + 1)).Limit(11).Chars(12));
            items[column].OnChange([this, column] { OnItem(column); });
            headings[column].OnLeave([this, column] { OnHeaderLeft(column); });
        }
        SetContent(Row{
            Stack{
                worksheets,
                title,
                Grid(),
            },
            Gap(12),
            Stack{
                adults,
                columns.Across(),
                homePhone,
                cellPhone,
                email,
                doubleSpace,
                AlwaysPortrait(options.alwaysPortrait),
            },
        });
    }

private:
    Item Grid() const
    {
        std::vector<Item> rows;
        for (int column = 0; column < WorksheetColumns; ++column)
            rows.push_back(Row{items[column], headings[column]});
        return Stack(rows);
    }

    void OnLoad() override
    {
        worksheets.List(WorksheetFiles.newEntry);
        UpdateColumns(columns);
    }

    // Value() can be negative when nothing is selected; the clamp turns that into NoItem, so the
    // result can index Items.
    DatabaseItem ItemOf(int column) const { return DatabaseItem(std::max(items[column].Value(), 0)); }

    void OnItem(int column)
    {
        ItemChosen(column, ItemOf(column) == DatabaseItem::RestOfLine, Items[int(ItemOf(column))].text);
        UpdateColumns(columns);
    }

    void OnHeaderLeft(int column)
    {
        // The column choice needs updating only when leaving an empty heading has really removed
        // an item.
        if (DropItemWithoutHeading(column))
            UpdateColumns(columns);
    }

    ADULT_WORKSHEET Design() const
    {
        ADULT_WORKSHEET design;
        design.title = title.Value();
        for (int column = 0; column < WorksheetColumns; ++column) {
            design.headers[column] = headings[column].Value();
            // The item is stored as text, not as a number, so a saved design does not depend on
            // the order of Items.
            design.items[column] = Items[int(ItemOf(column))].text;
        }
        design.includeHomePhone = homePhone.Value();
        design.includeCellPhone = cellPhone.Value();
        design.includeEmail = email.Value();
        design.doubleSpace = doubleSpace.Value();
        // Any negative value is stored as -1, which Show reads as no column choice.
        design.columns = std::max(columns.Value(), -1);
        return design;
    }

    // The new entry shows the options last used; a file that cannot be read leaves the dialog as it was.
    void Load(const ADULT_WORKSHEET* layout)
    {
        if (layout) {
            Show(*layout);
            return;
        }
        // Without a layout, a chosen name means that its file could not be read, while an empty
        // name means the new entry.
        if (!worksheets.Chosen().isEmpty())
            return;
        const AdultWorksheetOptions& saved = Preferences.reports.adultWorksheet;
        // Only the checks and the column count come from the saved options; title, headings and
        // items keep the defaults of ADULT_WORKSHEET.
        ADULT_WORKSHEET design;
        design.includeHomePhone = saved.includeHomePhone;
        design.includeCellPhone = saved.includeCellPhone;
        design.includeEmail = saved.includeEmail;
        design.doubleSpace = saved.doubleSpace;
        design.columns = std::int32_t(saved.columns);
        Show(design);
    }

    void Show(const ADULT_WORKSHEET& design)
    {
        title.Set(design.title);
        restOfLine = -1;
        for (int column = 0; column < WorksheetColumns; ++column) {
            headings[column].Set(design.headers[column]);
            const QString stored = design.items[column];
            int item = int(DatabaseItem::NoItem);
            // The first entry that begins with the stored text wins, whatever the case: "Form B"
            // gives 9, and a shortened "pos" gives 12 for "Pos Date". Empty text has to be kept
            // out, because every string starts with it and the column would turn into "Home
            // Phone". Unknown text ends as NoItem.
            for (int n = 1; n < std::ssize(Items) && !stored.isEmpty(); ++n) {
                if (Items[n].text.startsWith(stored, Qt::CaseInsensitive)) {
                    item = n;
                    break;
                }
            }
            items[column].Set(item);
            // Should a design hold several rest-of-line items, the first one counts.
            if (DatabaseItem(item) == DatabaseItem::RestOfLine && restOfLine < 0)
                restOfLine = column;
        }
        homePhone.Set(design.includeHomePhone);
        cellPhone.Set(design.includeCellPhone);
        email.Set(design.includeEmail);
        doubleSpace.Set(design.doubleSpace);
        columns.Offer(design.columns >= 0, 0);
        if (design.columns >= 0)
            columns.Set(design.columns);
        UpdateColumns(columns);
    }

    bool BuildReport() override
    {
        QStringList texts;
        for (const Text& header : headings) {
            // Trimming comes first, so a heading of spaces counts as empty below.
            header.Set(header.Value().trimmed());
            texts << header.Value();
        }
        // Headings after the rest-of-line column are dropped, because its rule covers their place.
        // Empty ones up to there become Blank. A typed heading beyond the first five forces the
        // full width even if five columns were chosen: with no rest-of-line item, text in column 7
        // sets count to WorksheetColumns. With that item in column 4, the same text is cleared and
        // count stays 5.
        const int last = restOfLine >= 0 ? restOfLine : WorksheetColumns - 1;
        int count = options.columns != Columns::Five ? WorksheetColumns : FewColumns;
        for (int column = 0; column < WorksheetColumns; ++column) {
            if (column > last)
                texts[column].clear();
            else if (texts[column].isEmpty())
                texts[column] = Blank;
            else if (column >= FewColumns)
                count = WorksheetColumns;
        }
        if (!StartWideReport(count == WorksheetColumns, options.alwaysPortrait))
            return false;
        const QString typed = title.Value().trimmed();
        Header.title = typed.isEmpty() ? UnitTitle("Adult General Purpose Worksheet") : typed;
        // The name takes the first layout, so column n is found at layouts[n + 1].
        Layouts layouts{Left(30)};
        for (int column = 0; column < count; ++column)
            layouts.push_back(column == restOfLine ? Left(12) : Centered(12));
        std::vector<CellText> headingCells{""};
        headingCells.insert(headingCells.end(), texts.begin(), texts.begin() + count);
        Column = {Spread(layouts, headingCells)};
        if (restOfLine >= 0 && restOfLine < count) {
            // The headings were spread with plain 12-column cells, so this change has to wait
            // until Column is set. The rule spans the remaining columns: with count 5 and
            // restOfLine 2 it is 12 * 3 = 36 wide, and 4 layouts remain, for the name, two cells
            // and the rule. The width stops at 99.
            layouts[restOfLine + 1] = BottomRule(std::min(99, 12 * (count - restOfLine))).Bold();
            layouts.resize(restOfLine + 2);
        }
        StartPage();
        // PrintAdult gets just the index and reads the rest from AdultData, so it relies on the
        // walk having loaded that adult. The number returned feeds the count text: 1 gives "( 1
        // Adult )", 0 gives "( 0 Adults )".
        const int listed =
            WalkMembers(MemberKind::Adult, adults.Records(), [&](int adult) { PrintAdult(adult, layouts, count); },
                        {.doubleSpace = options.doubleSpace != 0});
        Report.countText = Format("( %d Adult%s )", listed, listed == 1 ? "" : "s");
        return EndReport();
    }

    void PrintAdult(int adult, const Layouts& layouts, int count) const
    {
        std::vector<CellText> texts{ReportName(MemberKind::Adult, adult)};
        for (int column = 0; column < count; ++column) {
            const QString cell = CellOf(ItemOf(column)).left(CellLength);
            // The rest-of-line column gets an empty text so that its rule stands alone, without
            // the underscores of Blank.
            texts.emplace_back(column == restOfLine ? QString() : cell.isEmpty() ? QString(Blank) : cell);
        }
        Block block;
        block.Add(layouts, texts);
        const Layouts phone{Left(2), Left(4), Left(20)};
        if (options.includeHomePhone)
            block.Add(phone, {"", ReportPhone(AdultData.phones[0])});
        if (options.includeCellPhone) {
            // An adult without a cell phone still gets this line, built from an empty number
            // marked as cellular. E-mail lines, in contrast, appear only for stored addresses.
            PHONE_NUMBER cell = GetPhone(PhoneType::Cellular, AdultData.phones).value_or(PHONE_NUMBER{});
            cell.type = PhoneType::Cellular;
            block.Add(phone, {"", ReportPhone(cell)});
        }
        if (options.includeEmail) {
            for (const int n : {0, 1}) {
                if (!AdultData.email[n].IsEmpty())
                    block.Add({Left(2), Left(30)}, {"", GetAdultEmail(n)});
            }
        }
        BuildReportLines(block);
    }

    // Must stay ahead of the controls below: members are initialized in the order of their
    // declaration, and several controls take their start values from options. BuildReport and
    // PrintAdult read options too, so they rely on the controls' values having been written back.
    AdultWorksheetOptions& options = Remember(Preferences.reports.adultWorksheet);
    SelectionCombo adults{"Include:", MemberKind::Adult, AdultLeaders};
    LayoutChooser<ADULT_WORKSHEET> worksheets{"Select Worksheet:", WorksheetFiles,
                                              [this](const ADULT_WORKSHEET* layout) { Load(layout); },
                                              [this] { return Design(); }};
    Text title = Text("Report Title:").Limit(49);
    Radio columns{"", {"5 columns", "10 columns"}, options.columns};
    Check homePhone{"Include home phone", options.includeHomePhone};
    Check cellPhone{"Include cell phone", options.includeCellPhone};
    Check email{"Include e-mail address", options.includeEmail};
    Check doubleSpace{"Double space", options.doubleSpace};
};

} // namespace

void RunAdultWorksheet()
{
    CRepAdultWorksheet().DoModal();
}
