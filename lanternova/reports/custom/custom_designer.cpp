/*
 * Turns a grid of pickers into the columns of a printed list, and holds the helpers that the
 * custom reports share. A picker's value is an item's place in the catalogue, with 0 for blank,
 * and ItemOf is the checked way to read it. Designs travel two ways: OnLoad and OnStore keep item
 * numbers between sessions, while Show and Design exchange item names with stored layouts. For a
 * report, StartDesign must run first, because it fills the columns that PrintMemberLines then
 * prints for the member in memory.
 */
#include "lanternova/reports/custom/custom_designer.h"

#include "kvl/reports/person_text.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/protected_fields.h"

#include <QAbstractItemView>

namespace {

constexpr int LongestTitle = 49;
constexpr int WidestPortrait = 100;
constexpr int PickerChars = 15;

// Entries carry the catalogue number as their value, so leaving out a nameless item does not shift
// the numbers of those after it.
Entries PickerEntries(const CustomCatalogue& catalogue)
{
    Entries entries{{"", 0}};
    for (int item = 1; item < std::ssize(catalogue); ++item) {
        if (!catalogue[item].name.isEmpty())
            entries.push_back({catalogue[item].name, item});
    }
    return entries;
}

// The top and middle heading lines are left out when they name nothing.
Cells Heading(const Cells& cells)
{
    return std::ranges::all_of(cells, &Cell::IsBlank) ? Cells() : cells;
}

} // namespace

CustomDesigner::CustomDesigner(const QString& title, const LayoutKind& files, CustomCatalogue catalogue)
    : ReportDialog(title, "10.08"),
      catalogue(std::move(catalogue)),
      defaultTitle(title),
      layouts(
          "Select Report:", files, [this](const CUSTOM_REPORT_LAYOUT* layout) { Show(layout); },
          [this] { return Design(); })
{
    // The parameter of the same name has been moved from by now, so the member must be read here.
    const Entries entries = PickerEntries(this->catalogue);
    for (int line = 0; line < CustomLines; ++line) {
        for (int column = 0; column < CustomColumns; ++column) {
            Combo& picker = pickers.emplace_back(Format("Col %d:", column + 1), entries);
            // The handler takes line and column and not the picker's address, because the vector
            // may move its elements as it grows.
            picker.Chars(PickerChars).OnChange([this, line, column] { CheckAddressColumn(line, column); });
            picker->view()->setMinimumWidth(picker->view()->sizeHintForColumn(0) + 24);
        }
    }
}

void CustomDesigner::UseOptions(const CustomOptions& options)
{
    title = Text("Title:", options.title);
    doubleSpace = Check("Double space", options.doubleSpace);
    alwaysPortrait = AlwaysPortrait(options.alwaysPortrait);
    // The address taken is that of the caller's remembered array, not of the passed struct, so the
    // struct may be a temporary but the array must outlive the dialog.
    remembered = &options.items;
}

Item CustomDesigner::Content(const Item& selection, const Item& ownOptions)
{
    std::vector<Item> content{layouts, title.Limit(LongestTitle).MinChars(50)};
    for (int line = 0; line < CustomLines; ++line) {
        std::vector<Item> row;
        for (int column = 0; column < CustomColumns; ++column)
            row.push_back(Picker(line, column));
        row.push_back(Gap(8));
        row.push_back(Button("Clear Fields", [this, line] { OnClearLine(line); }));
        content.push_back(Group(Format("Report Line %d", line + 1), Row(row)));
    }
    content.push_back(Row{Stack{selection, Stretch()}, Gap(16), ownOptions, Gap(16),
                          Stack{doubleSpace, alwaysPortrait, Stretch()}, Stretch()});
    return Stack(content);
}

int CustomDesigner::ItemOf(int line, int column) const
{
    const int item = pickers[line * CustomColumns + column].Value();
    return item > 0 && item < std::ssize(catalogue) && !catalogue[item].name.isEmpty() ? item : 0;
}

// An address fills all three lines of its column, chosen in any of them; the two copies stay locked until another
// item is chosen in the picker that is not.
void CustomDesigner::CheckAddressColumn(int line, int column)
{
    Combo& changed = Picker(line, column);
    std::vector<Combo*> others;
    for (int other = 0; other < CustomLines; ++other) {
        if (other != line)
            others.push_back(&Picker(other, column));
    }
    const int item = ItemOf(line, column);
    if (catalogue[item].address) {
        // The question is asked only while the dialog is on screen; a remembered address locks its
        // column again without it.
        if (!isVisible() ||
            YesNo("If 'Address' is selected for this column, the 'Address' field must be set for the entire "
                  "column.\n\nDo you wish to continue?",
                  "Include Address")) {
            for (Combo* other : others) {
                other->Set(item);
                other->SetEnabled(false);
            }
            return;
        }
        changed.Set(0);
    }
    // Reached for an ordinary item and also after a refused address. A disabled picker holds a
    // copy of the address, so it is blanked; an enabled one keeps its own item.
    for (Combo* other : others) {
        if (!(*other)->isEnabled())
            other->Set(0);
        other->SetEnabled(true);
    }
}

// A locked copy of an address stays; an address chosen in the line goes, with its copies.
void CustomDesigner::OnClearLine(int line)
{
    for (int column = 0; column < CustomColumns; ++column) {
        Combo& picker = Picker(line, column);
        if (line > 0 && !picker->isEnabled())
            continue;
        picker.Set(0);
        CheckAddressColumn(line, column);
    }
}

void CustomDesigner::OnLoad()
{
    layouts.List(layouts.Kind().newEntry);
    for (int place = 0; place < std::ssize(pickers); ++place)
        pickers[place].Set(remembered ? (*remembered)[place] : 0);
    for (int column = 0; column < CustomColumns; ++column)
        CheckAddressColumn(0, column);
}

// A picker without a choice is remembered as blank.
void CustomDesigner::OnStore()
{
    for (int place = 0; remembered && place < std::ssize(pickers); ++place)
        (*remembered)[place] = ItemOf(place / CustomColumns, place % CustomColumns);
}

void CustomDesigner::Show(const CUSTOM_REPORT_LAYOUT* layout)
{
    for (Combo& picker : pickers) {
        picker.SetEnabled(true);
        picker.Set(0);
    }
    // A new report starts with the item at place 1. A layout whose first place is blank replaces
    // it, as its empty text matches the blank entry.
    Picker(0, 0).Set(1);
    title.Set(layout ? layout->title.Text() : QString());
    if (layout) {
        for (int line = 0; line < CustomLines; ++line) {
            for (int column = 0; column < CustomColumns; ++column) {
                // The match ignores case. An item that is no longer offered is not found, and its
                // picker keeps the value set above.
                const int found =
                    Picker(line, column)->findText(layout->items[line][column].Text(), Qt::MatchFixedString);
                if (found >= 0)
                    Picker(line, column)->setCurrentIndex(found);
            }
        }
        doubleSpace.Set(layout->doubleSpace);
        alwaysPortrait.Set(layout->alwaysPortrait);
    }
    ShowOptions(layout);
    for (int column = 0; column < CustomColumns; ++column)
        CheckAddressColumn(0, column);
}

// Items are stored by name, so a layout still loads after the catalogue's numbers have changed.
// Blank pickers store an empty name.
CUSTOM_REPORT_LAYOUT CustomDesigner::Design() const
{
    CUSTOM_REPORT_LAYOUT layout;
    layout.title = title.Value();
    for (int line = 0; line < CustomLines; ++line) {
        for (int column = 0; column < CustomColumns; ++column)
            layout.items[line][column] = catalogue[ItemOf(line, column)].name;
    }
    layout.doubleSpace = doubleSpace.Value();
    layout.alwaysPortrait = alwaysPortrait.Value();
    DesignOptions(layout);
    return layout;
}

bool CustomDesigner::StartDesign()
{
    columns.clear();
    int total = 0;
    for (int column = 0; column < CustomColumns; ++column) {
        DesignColumn taken;
        for (int line = 0; line < CustomLines; ++line) {
            taken.items[line] = ItemOf(line, column);
            // The widest item sets the column's width: a 30 wide name above an 18 wide phone gives
            // 30.
            taken.width = std::max(taken.width, catalogue[taken.items[line]].width);
        }
        // An empty column takes no room, and the columns to its right move left.
        if (std::ranges::all_of(taken.items, [](int item) { return item == 0; }))
            continue;
        columns.push_back(taken);
        total += taken.width;
    }
    if (columns.empty()) {
        Message("No data items selected.");
        return false;
    }
    // Columns of 30, 30, 30 and 10 total 100 and already count as wide; without the last, 90 does
    // not.
    if (!StartWideReport(total >= WidestPortrait, alwaysPortrait.Value()))
        return false;
    Header.title = title.IsEmpty() ? defaultTitle : title.Value();

    // Three heading lines, aligned at the bottom; an address is named once.
    Cells top, middle, main;
    for (const DesignColumn& column : columns) {
        std::array<QString, CustomLines> names;
        for (int line = 0; line < CustomLines; ++line) {
            const CustomItem& item = catalogue[column.items[line]];
            names[line] = line > 0 && item.address ? QString() : item.name;
        }
        const CellLayout layout = Left(column.width);
        if (!names[2].isEmpty())
            top.push_back({names[0], layout}), middle.push_back({names[1], layout}), main.push_back({names[2], layout});
        else if (!names[1].isEmpty())
            top.push_back(layout), middle.push_back({names[0], layout}), main.push_back({names[1], layout});
        else
            top.push_back(layout), middle.push_back(layout), main.push_back({names[0], layout});
    }
    Column = {};
    Column.main = main;
    Column.top = Heading(top);
    Column.middle = Heading(middle);
    StartPage();
    return true;
}

void CustomDesigner::PrintMemberLines(int number) const
{
    std::array<Cells, CustomLines> lines;
    int count = 0;
    for (int line = 0; line < CustomLines; ++line) {
        for (const DesignColumn& column : columns) {
            const CustomItem& item = catalogue[column.items[line]];
            const QStringList values = item.value ? item.value(number) : QStringList();
            // An ordinary item gives its first text; an address gives the text of this report
            // line. An index past the end yields an empty cell, so a two-line address leaves the
            // third blank.
            lines[line].push_back({values.value(item.address ? line : 0), Left(column.width)});
        }
        if (!std::ranges::all_of(lines[line], &Cell::IsBlank))
            count = line + 1;
    }
    Block block;
    // Blank lines after the last filled one are dropped, but one between filled lines is printed.
    for (int line = 0; line < count; ++line)
        block.Add(lines[line]);
    BuildReportLines(block);
}

int WalkDens(const std::vector<int>& scouts, int choice, bool separatePages, const std::function<void(int)>& print,
             const WalkOptions& options)
{
    int count = 0;
    for (const int den : ChosenDens(choice)) {
        const std::vector<int> members = ScoutsOfDen(scouts, den);
        if (!members.empty() && Page.hasBody && !options.doubleSpace)
            BlankLine();
        WalkOptions inDen = options;
        inDen.group = DenDisplayName(den);
        count += WalkMembers(MemberKind::Scout, members, print, inDen);
        if (separatePages)
            FormFeed(1, true, false);
    }
    return count;
}

void SortByBirthday(std::vector<int>& scouts)
{
    std::vector<std::pair<QString, int>> keyed;
    for (const int number : scouts) {
        // Scouts from the unreadable record onward are missing from the result too, as the list is
        // rebuilt from those collected.
        if (!ScoutData.Read(number))
            break;
        keyed.emplace_back(DisplayProtectedField(ProtectedField::DOB, ScoutData.birthDate.Text()), number);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<QString, int>::first);
    scouts.clear();
    for (const auto& [key, number] : keyed)
        scouts.push_back(number);
}

QString CheckText(std::int32_t value)
{
    return value == 1 ? "Yes" : value == 0 ? "No" : "";
}

QString PlainPhone(const PHONE_NUMBER& phone)
{
    PHONE_NUMBER bare = phone;
    bare.type = PhoneType::None;
    return BuildPhone(bare, false, Preferences.hide.phones).remove('\t').trimmed();
}

QString PhoneOfType(std::span<const PHONE_NUMBER> phones, PhoneType type)
{
    const std::optional<PHONE_NUMBER> phone = GetPhone(type, phones);
    return phone ? PlainPhone(*phone) : QString();
}

QString DriversLicense(const QString& number, const QString& state)
{
    const QString shown = DisplayProtectedField(ProtectedField::DriversLicense, number);
    return state.trimmed().isEmpty() ? shown : Format("%s (%s)", shown, state.trimmed());
}

CustomValue ItemText(std::function<QString()> text)
{
    return [text = std::move(text)](int) { return QStringList{text()}; };
}

void AddUserFields(CustomCatalogue& items, const OTHER_FIELD_LABELS& labels, const OTHER_FIELDS& fields)
{
    // The labels are copied now, but the values are read through the reference when printing, so
    // the fields must outlive the catalogue. An unlabelled field still takes its place, which
    // keeps the numbers of the others steady.
    for (int field = 0; field < 4; ++field)
        items.push_back(
            {labels.text[field].Text(), 30, ItemText([&fields, field] { return fields.text[field].Text(); })});
    for (int field = 0; field < 4; ++field)
        items.push_back(
            {labels.check[field].Text(), 15, ItemText([&fields, field] { return CheckText(fields.check[field]); })});
}
