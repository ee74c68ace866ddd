/*
 * Edits the table of activity types in a dialog with one row for each slot. The fields work on a
 * copy of the types, which is compared with UserList slot by slot when saving. RefreshRows decides
 * which fields can be used, after loading and whenever a name changes. For a changed name the user
 * is asked whether existing activities should follow, and the renames agreed to are kept after a
 * successful save, so that NameNow can translate an old name.
 */
#include "lanternova/advancement/activities/define_activity_types.h"

#include "kvl/reports/fonts.h"
#include "lanternova/data/rules/gates.h"

#include <QColorDialog>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int BuiltInTypes = 3;
// MaxActivityTypes has to be even, or the last slot would be in neither of the two columns.
constexpr int RowsPerColumn = MaxActivityTypes / 2;
constexpr EditFormat Percent{.maximum = 100, .suffix = "%"};
constexpr QSize SwatchSize(26, 16);
constexpr char StandardUnit[] = "Amount";

// Packs blue into the high byte and red into the low one: pure red becomes 255, pure blue
// 16711680. Alpha is dropped.
std::int32_t StoredColor(const QColor& color)
{
    return color.blue() << 16 | color.green() << 8 | color.red();
}

} // namespace

CDefineActivityTypes::CDefineActivityTypes() : FormDialog("Define Activity Types", "07.03")
{
    for (int slot = 0; slot < MaxActivityTypes; ++slot)
        rows.push_back(MakeRow(slot));
    SetContent(Stack{
        Row{Rows(0, RowsPerColumn), Gap(28), Rows(RowsPerColumn, RowsPerColumn)},
        Gap(),
        Label("NOTE: To set or change the color for an activity type, click the box next to the name."),
    });
}

CDefineActivityTypes::TypeRow CDefineActivityTypes::MakeRow(int slot)
{
    auto* box = new QToolButton;
    box->setAutoRaise(true);
    box->setIconSize(SwatchSize);
    QSizePolicy policy = box->sizePolicy();
    // The box is hidden in rows without a name, and must not shift the grid by coming and going.
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
    connect(box, &QToolButton::clicked, this, [this, slot] { PickColor(slot); });

    const auto named = [slot](const char* column) { return Format("%s %d", column, slot + 1); };
    ActivityType& type = types[slot];
    return {Custom({}, box).Name(named("Color")),
            Text({}, type.name).Chars(13).Name(named("Type")).OnChange([this] { RefreshRows(); }),
            Text({}, type.unit).Chars(11).Name(named("Amount Label")),
            Number({}, Percent, type.minimumPercent).Chars(6).Name(named("Minimum Percent")).Called("Minimum Percent")};
}

Item CDefineActivityTypes::Rows(int first, int count) const
{
    std::vector<std::vector<Item>> cells{
        {Label("Color"), Label("Type"), Label("Amount Label"), Label("Minimum Percent")}};
    for (const TypeRow& row : std::span(rows).subspan(first, count))
        cells.push_back({row.color, row.name, row.unit, row.percent});
    return Grid(cells);
}

void CDefineActivityTypes::RefreshRows()
{
    // Of the rows without a name, just the first after the built-in ones is open for typing. With
    // slots 0 to 4 named, slot 5 is offered, and slot 6 opens once slot 5 has a name.
    bool freeRowOffered = false;
    for (int slot = 0; slot < MaxActivityTypes; ++slot) {
        TypeRow& row = rows[slot];
        const bool named = !row.name.IsEmpty();
        const bool builtIn = slot < BuiltInTypes;
        // Runs from the first letter of a new name on, so a named row is not left without a label
        // or percent.
        if (named && row.unit.IsEmpty())
            row.unit.Set(StandardUnit);
        if (named && row.percent.IsEmpty())
            row.percent.Set(0);

        // A name that is being typed anew must not lose the focus with its last letter.
        row.name.SetEnabled(!builtIn && (named || !freeRowOffered || row.name->hasFocus()));
        row.unit.SetEnabled(!builtIn && named);
        row.percent.SetEnabled(builtIn || named);
        row.color.SetVisible(builtIn || named);
        freeRowOffered = freeRowOffered || (!builtIn && !named);
        ShowColor(slot);
    }
}

void CDefineActivityTypes::ShowColor(int slot)
{
    QPixmap swatch(SwatchSize);
    swatch.fill(ColorOf(types[slot].color));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is made
    // one pixel smaller to keep the border within the swatch.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    static_cast<QToolButton*>(rows[slot].color.Get())->setIcon(swatch);
}

void CDefineActivityTypes::PickColor(int slot)
{
    // QColorDialog keeps its custom colours for the whole application, so ours are put in before
    // it opens and read back afterwards. They are read back even when the picker is cancelled, as
    // the user may have changed them by then.
    for (int i = 0; i < std::ssize(customColors); ++i)
        QColorDialog::setCustomColor(i, ColorOf(customColors[i]));
    QColorDialog picker(this);
    picker.setOption(QColorDialog::DontUseNativeDialog); // the desktop's own has no place for our custom colours
    picker.setCurrentColor(ColorOf(UserList.activityTypeColors[slot]));
    const bool picked = RunModal(picker) == Accepted;
    for (int i = 0; i < std::ssize(customColors); ++i)
        customColors[i] = StoredColor(QColorDialog::customColor(i));
    if (!picked)
        return;
    types[slot].color = StoredColor(picker.selectedColor());
    ShowColor(slot);
    // The colour is written straight into types and not through a field, so the form has to be
    // told of the change.
    SetChanged();
}

void CDefineActivityTypes::OnLoad()
{
    RefreshRows();
    // Typing at once adds a type, instead of replacing the name of one.
    const auto own = std::span(rows).subspan(BuiltInTypes);
    const auto free = std::ranges::find_if(own, [](const TypeRow& row) { return row.name.IsEmpty(); });
    (free == own.end() ? own.front() : *free).name.Focus();
}

bool CDefineActivityTypes::OnCheck()
{
    QStringList names;
    for (const TypeRow& row : rows) {
        // Empty names are added as well, so names.size() is the slot of the row at hand. The
        // built-in rows are thus not checked against each other, but a later row is checked
        // against them too, and "hike" counts as a duplicate of "Hike".
        if (names.size() >= BuiltInTypes && !row.name.IsEmpty() &&
            names.contains(row.name.Value(), Qt::CaseInsensitive)) {
            Message("Duplicate activity type. You cannot define the same type more than once.");
            row.name.Focus();
            return false;
        }
        names << row.name.Value();
    }
    return true;
}

void CDefineActivityTypes::OnStore()
{
    // A name that is cleared to be typed anew keeps its type's amount label, colour and percent until then.
    for (ActivityType& type : types) {
        if (type.name.IsEmpty())
            type = {};
        else if (type.unit.IsEmpty())
            type.unit = StandardUnit;
    }
}

bool CDefineActivityTypes::MaySave(bool ask)
{
    return ConfirmSavePackData(ask);
}

bool CDefineActivityTypes::Save()
{
    TypeRenames wanted;
    for (int slot = 0; slot < MaxActivityTypes; ++slot) {
        const QString before = UserList.activityTypeNames[slot];
        const QString after = types[slot].name;
        // A rename is a slot that had a name and now has another. A slot newly filled or cleared
        // raises no question, while a mere change of case does.
        if (before.isEmpty() || after.isEmpty() || before == after)
            continue;
        if (YesNo(Format("You have edited an existing activity type (%s -> %s).\n\nWould you like to rename all of the "
                         "existing activities of the old type to reflect the new one?",
                         before, after),
                  "Rename Activities"))
            wanted[before] = after;
    }
    UserList.customColors = customColors;
    if (!SaveActivityTypes(types, wanted))
        return false;
    // Set after the save has succeeded, so that a failed one does not make NameNow give out names
    // that were not stored.
    renames = wanted;
    return true;
}
