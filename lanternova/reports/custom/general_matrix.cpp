/*
 * Lets the user compose a table from column headings and prints it with a row for each chosen
 * member and no values in the cells. The list of headings drives the column count: adding or
 * removing a heading sets the number to the length of the list, after which the user may raise it
 * to get columns without headings. Show and Design carry the settings between the dialog and a
 * saved MATRIX_LAYOUT. BuildReport fits the headings to the column count, then prints the scouts
 * as one table or one for each den, and the adults last, with a new page between tables.
 */
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/data/records/custom_layouts.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/custom/custom_reports.h"

#include <QToolButton>

namespace {

// Design fills the layout's headings up to this bound, so that array must be at least as long. The
// dialog's texts spell out 65 and have to follow any change.
constexpr int MostHeadings = MatrixColumns;
// A table of 40 columns still counts as narrow; from 41 on, BuildReport asks for a wide report.
constexpr int MostPortraitColumns = 40;
constexpr int LongestTitle = 49;
constexpr int LongestHeading = 15;
constexpr int NameWidth = 30;

const LayoutKind MatrixFiles{".gpm", " New Matrix", "General Purpose Matrix", "No matrix selected."};

// The arrows beside "Number of Columns:", which step it from 0 to 65.
QWidget* UpDown(const Number& number)
{
    auto* arrows = new QWidget;
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int step : {1, -1}) {
        auto* button = new QToolButton;
        button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setAccessibleName(step > 0 ? "More columns" : "Fewer columns");
        button->setFixedSize(18, 11);
        // The number is captured by value, which works because a copy of a Number still acts on
        // the same control. With arrows as the context object, the connection ends when that
        // widget is destroyed.
        QObject::connect(button, &QToolButton::clicked, arrows, [number, step] {
            // At the ends a click has no effect: 65 + 1 is brought back to 65, and 0 - 1 to 0.
            number.Set(std::clamp(number.Value() + step, 0, MostHeadings));
            number.MarkChanged();
        });
        layout->addWidget(button);
    }
    return arrows;
}

class CRepGeneralMatrix : public ReportDialog {
public:
    CRepGeneralMatrix() : ReportDialog("General Purpose Matrix", "10.07h")
    {
        // Text waiting in the entry box is not part of the design, since Design() does not read
        // it. The matrix changes only when the text joins the list.
        header.NotAChange();
        headings.Rows(8).MinChars(24);
        columns.Called("Number of Columns");
        scouts.box.OnChange([this] { OnIncludeScouts(); });
        sort.Follow([this](int) { OnSortBy(); });
        den.Name("Den");
        SetContent(Stack{
            Label("NOTE: This report will allow you to create a general purpose matrix with up to 65 columns. You can "
                  "include additional columns with empty column headers by manually increasing the number of columns "
                  "for the report.")
                .Wrap(90),
            matrices,
            title.Limit(LongestTitle).MinChars(40),
            Row{Stack{header.Limit(LongestHeading), Row{addButton, removeButton}}, Gap(12), headings,
                Buttons({moveUpButton, moveDownButton, resetButton}), Stretch()},
            Row{columns, Item(UpDown(columns)), Label("(max 65)"), Stretch()},
            Row{Stack{scouts, Indented(Row{sort, den})}, Gap(24),
                Stack{adults, includePhone, AlwaysPortrait(options.alwaysPortrait), headers}},
        });
    }

private:
    void OnLoad() override
    {
        matrices.List(MatrixFiles.newEntry);
        UpdateColumnCount();
        OnIncludeScouts();
    }

    // Turning the scouts on starts from alphabetical order. OnSortBy runs in both cases so that
    // the den list follows the sort radio.
    void OnIncludeScouts()
    {
        const bool on = scouts.box.Value();
        sort.Offer(on, 0);
        if (on)
            sort.Set(0);
        OnSortBy();
    }

    void OnSortBy()
    {
        // 1 is the position of "Group by Den" in the radio.
        const bool byDen = sort.Value() == 1;
        if (!byDen)
            den.Set(WholePack);
        den.SetEnabled(byDen);
    }

    QStringList Headings() const
    {
        QStringList texts;
        for (int row = 0; row < headings->Count(); ++row)
            texts << headings->TextAt(row);
        return texts;
    }

    // Replaces a number the user raised by hand: with three headings and the number at 10, adding
    // a fourth heading sets it to 4. Call it after each change in the length of the list, since it
    // also enables or disables the buttons.
    void UpdateColumnCount()
    {
        const int count = headings->Count();
        columns.Set(count);
        addButton.SetEnabled(count < MostHeadings);
        for (Button button : {removeButton, moveUpButton, moveDownButton})
            button.SetEnabled(count > 0);
    }

    void OnAdd()
    {
        // Checked here as well as by the state of the button, because OnOK calls this method too.
        if (header.Value().isEmpty() || headings->Count() >= MostHeadings)
            return;
        headings->Add(header.Value());
        UpdateColumnCount();
        // Emptying the box and returning the focus to it lets several headings be typed one after
        // another.
        header.Set({});
        header.Focus();
    }

    void OnRemove()
    {
        if (DeleteLBString("Column Header", headings))
            UpdateColumnCount();
    }

    void OnMove(int step)
    {
        const int row = headings->CurrentRow();
        // Refuses when no row is selected or when the move would leave the list: in a list of
        // three, row 2 cannot move by 1, as 3 is past the end.
        if (row < 0 || row + step < 0 || row + step >= headings->Count())
            return;
        // The item is taken out before it is put back, so the target index applies to the
        // shortened list. Moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
        // The length stays the same, so a column number raised by hand survives.
        headings->insertTopLevelItem(row + step, headings->takeTopLevelItem(row));
        headings->SelectRow(row + step);
    }

    void OnReset()
    {
        if (!YesNo("Reset all column headers?", "Reset Headers"))
            return;
        headings->clear();
        UpdateColumnCount();
    }

    // Enter in "Header:" adds the heading instead of printing.
    void OnOK() override
    {
        // With a full list the waiting text cannot be added, so it does not hold up printing.
        if (!header.Value().isEmpty() && headings->Count() < MostHeadings) {
            OnAdd();
            return;
        }
        ReportDialog::OnOK();
    }

    // The sort order and the den are not part of a layout. The column number is stored apart from
    // the headings because it may be larger than their count.
    MATRIX_LAYOUT Design() const
    {
        MATRIX_LAYOUT layout;
        layout.title = title.Value();
        const QStringList texts = Headings();
        for (int place = 0; place < std::min<int>(texts.size(), MostHeadings); ++place)
            layout.headings[place] = texts[place];
        layout.includeScouts = scouts.box.Value();
        layout.includeAdults = adults.box.Value();
        layout.includePhone = includePhone.Value();
        layout.columns = std::clamp(columns.Value(), 0, MostHeadings);
        return layout;
    }

    // A null layout clears the title and the headings and takes the check boxes from the
    // preferences.
    void Show(const MATRIX_LAYOUT* layout)
    {
        const GeneralMatrixOptions& saved = Preferences.reports.generalMatrix;
        title.Set(layout ? layout->title.Text() : QString());
        header.Set({});
        headings->clear();
        if (layout) {
            for (const auto& heading : layout->headings) {
                // Unused places in the layout are empty and would otherwise become blank rows in
                // the list.
                if (!heading.IsEmpty())
                    headings->Add(heading.Text());
            }
        }
        scouts.box.Set(layout ? layout->includeScouts : saved.includeScouts);
        adults.box.Set(layout ? layout->includeAdults : saved.includeAdults);
        includePhone.Set(layout ? layout->includePhone : saved.includePhone);
        UpdateColumnCount();
        // Has to follow UpdateColumnCount, which sets the number to the count of headings. A
        // layout with 3 headings and 10 columns goes to 3 there and to 10 here.
        if (layout)
            columns.Set(layout->columns);
    }

    bool BuildReport() override
    {
        const int count = columns.Value();
        if (!StartWideReport(count > MostPortraitColumns, options.alwaysPortrait))
            return false;
        Header.title = title.IsEmpty() ? UnitTitle("General Purpose Matrix") : title.Value();
        Header.title.blankLines = 2;
        StartPage();

        QStringList texts = Headings();
        // Fits the headings to the chosen number: 3 headings with 10 columns gain seven empty
        // ones, while with 2 columns the third heading is dropped.
        texts.resize(count);
        if (headings->Count() == 0)
            texts[0] = QString(8, ' ');
        ResetTable();
        Table.nameWidth = NameWidth;
        Table.vertical = headers.Value() == VerticalHeaders;
        SetTableWidth(25, count, 5);
        for (const QString& text : texts)
            Table.Add(text);

        // StartPage has already opened the first page, so a page feed is due only from the second
        // table on.
        bool first = true;
        const auto print = [&](MemberKind kind, const QString& group, const std::vector<int>& members) {
            if (!first)
                FormFeed(1, false);
            first = false;
            // Set before PrintTableHeader, so that the header carries the name of this group.
            Table.title = group;
            PrintTableHeader();
            WalkMembers(kind, members,
                        [&](int member) { PrintMatrixRow(MatrixLabel(kind, member, options.includePhone != 0), {}); });
        };
        if (scouts.box.Value()) {
            const std::vector<int> selected = scouts.Records();
            if (sort.Value() != 1) {
                if (!selected.empty())
                    print(MemberKind::Scout, "Scouts", selected);
            } else {
                for (const int group : ChosenDens(den.Value())) {
                    // A den without selected scouts is skipped, so it does not cost a page with a
                    // bare header.
                    if (const std::vector<int> members = ScoutsOfDen(selected, group); !members.empty())
                        print(MemberKind::Scout, DenDisplayName(group), members);
                }
            }
        }
        if (adults.box.Value())
            print(MemberKind::Adult, "Adults", adults.Records());
        return EndReport();
    }

    GeneralMatrixOptions& options = Remember(Preferences.reports.generalMatrix);
    // The callbacks use controls declared further down, so they must not run until the whole
    // dialog is constructed.
    LayoutChooser<MATRIX_LAYOUT> matrices{"Select Matrix:", MatrixFiles,
                                          [this](const MATRIX_LAYOUT* layout) { Show(layout); },
                                          [this] { return Design(); }};
    Text title{"Report Title:"};
    Text header{"Header:"};
    List headings{"Column Headers:"};
    Button addButton{"Add", [this] { OnAdd(); }};
    Button removeButton{"Remove", [this] { OnRemove(); }};
    Button moveUpButton{"Move Up", [this] { OnMove(-1); }};
    Button moveDownButton{"Move Down", [this] { OnMove(1); }};
    Button resetButton{"Reset", [this] { OnReset(); }};
    Number columns{"Number of Columns:", EditFormat{EditKind::Number, 1, MostHeadings}};
    IncludeMembers scouts{"Include scouts", MemberKind::Scout, options.includeScouts};
    Radio sort{"", {"Alphabetically", "Group by Den"}, options.sortBy};
    Combo den{"", RosterDenChoices()};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults};
    Check includePhone{"Include phone number", options.includePhone};
    Radio headers = TableHeadersChoice();
};

} // namespace

void RunGeneralMatrix()
{
    CRepGeneralMatrix().DoModal();
}
