/*
 * Shows a row of consecutive months with the activities of one den or the pack, and a legend of
 * the activity types. Loading fills the type filter and legend, reads the chosen den's list into
 * the shared Activity, and then draws. Every later change of month or type goes through ShowFrom,
 * which works from the list already read; only another den, or accepted type definitions, read it
 * again. The first month's date, start, decides what each block shows.
 */
#include "lanternova/advancement/activities/activity_calendar.h"

#include "kvl/foundation/dialogs/prompts.h"
#include "lanternova/advancement/activities/activity_editor.h"
#include "lanternova/advancement/activities/activity_management.h"
#include "lanternova/advancement/activities/define_activity_types.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"

#include <QGridLayout>

namespace {

constexpr int LegendColumns = 8;
constexpr int LegendTileWidth = 92;

Entries DenChoices()
{
    Entries choices = PackAndDenChoices();
    if (!DBAccess.IsDenRestricted())
        choices.push_back({DenDisplayName(UnassignedDen), UnassignedDen});
    return choices;
}

} // namespace

// One month back, so the second block shows the current month; ShowFrom moves the date to the
// first of its month.
CActivityCalendar::CActivityCalendar()
    : FormDialog("Calendar", "07.02"), start(CDate8::Today().ToQDate().addMonths(-1)), den("Pac&k/Den:", DenChoices())
{
    SetButtons({}, {});
    NeverAskToSave();
    // Set before the change handler is attached, so the first read is left to OnLoad.
    den.Set(DBAccess.CurrentDen(), true);
    den.MinChars(22).OnChange([this] { ReadList(); });
    type.MinChars(16).OnChange([this] { ShowFrom(start); });
    SetContent(Stack{
        Row{Button("<<  &Prev", [this] { ShowFrom(start.addMonths(-1)); }).Tip("Prev Month"), Stretch(), Wide(den, 0),
            Wide(type, 0), Stretch(), Button("&Next  >>", [this] { ShowFrom(start.addMonths(1)); }).Tip("Next Month")},
        Gap(2),
        Months(),
        Gap(2),
        Legend(),
    });
}

Item CActivityCalendar::Months()
{
    std::vector<Item> cards;
    for (int block = 0; block < std::ssize(months); ++block) {
        months[block] =
            new CalendarMonth([this, block] { Jump(block); }, [this](const CCalendarDay& day) { OpenDay(day); });
        cards.push_back(months[block]);
    }
    return Row(cards);
}

Item CActivityCalendar::Legend()
{
    auto* key = new QWidget;
    auto* grid = new QGridLayout(key);
    grid->setContentsMargins({});
    grid->setSpacing(4);
    const auto addTile = [&](int row, int column) {
        auto* tile = new CalendarTile;
        connect(tile, &QAbstractButton::clicked, this, [this] { DefineTypes(); });
        grid->addWidget(tile, row, column);
        return tile;
    };
    // One tile for each type there can be, eight to a row: place 10 lands in row 1, column 2.
    // ShowTypes hides those not needed.
    for (int place = 0; place < MaxActivityTypes; ++place) {
        legend.push_back(addTile(place / LegendColumns, place % LegendColumns));
        legend.back()->setMinimumWidth(LegendTileWidth);
        legend.back()->setFocusPolicy(Qt::ClickFocus); // they all do the same, so Tab stops only at the last
    }
    grid->setColumnStretch(LegendColumns, 1);
    CalendarTile* several = addTile(0, LegendColumns + 1);
    several->setText("Multiple Activities");
    several->ShowSeveral();
    return Wide(key);
}

void CActivityCalendar::OnLoad()
{
    ShowTypes();
    ReadList();
}

void CActivityCalendar::ShowTypes()
{
    // New entries put the filter back to all types, so a caller that wants to keep the choice must
    // save it first.
    type.SetEntries(ActivityTypeFilterChoices());
    type.Set(AllActivityTypes);
    // The tile advances only past a name that is filled in, so blank names leave no gaps: with
    // only the first and third named, tiles 0 and 1 show and the rest are hidden.
    auto tile = legend.begin();
    for (const auto& name : UserList.activityTypeNames) {
        if (name.IsEmpty())
            continue;
        (*tile)->setText(LiteralCaption(name));
        (*tile)->ShowType(name);
        (*tile++)->show();
    }
    std::for_each(tile, legend.end(), std::mem_fn(&QWidget::hide));
}

void CActivityCalendar::ReadList()
{
    Activity.ReadOwn(den.Value());
    ShowFrom(start);
}

void CActivityCalendar::ShowFrom(QDate day)
{
    start = QDate(day.year(), day.month(), 1);
    // The range ends on the last day of the last block: three blocks from 1 February end on 30
    // April.
    const auto activities = ActivitiesByDay(start, start.addMonths(months.size()).addDays(-1),
                                            type.Value() == AllActivityTypes ? QString() : type.CurrentText());
    for (int block = 0; block < std::ssize(months); ++block)
        months[block]->Show(start.addMonths(block), activities);
}

void CActivityCalendar::Jump(int block)
{
    QString date;
    // The month found appears in the block that was clicked: 14 May asked for in block 2 makes
    // March the first month. A cancelled or invalid date changes nothing.
    if (GetDate(date, "Enter date to search for") && CDate8(date).IsDate())
        ShowFrom(CDate8(date).ToQDate().addMonths(-block));
}

void CActivityCalendar::OpenDay(const CCalendarDay& day)
{
    // Scouts without a den have no list to keep activities in.
    if (den.Value() == UnassignedDen)
        return;
    const CDate8 date = day.date;
    // A day with a single activity opens the list at its type, one with several at no particular
    // type.
    if (!day.held.empty())
        CActivityManagement(date.GetDate(), day.held.size() == 1 ? day.held[0].type : QString(), den.Value()).DoModal();
    else if (YesNo(Format("Create new activity on %s", date.Display()), "Create New Activity"))
        CActivityEdit(den.Value(), CActivityEdit::Mode::Add, {}, date.GetDate()).DoModal();
    else
        return;

    // Either dialog may have led to Define Types.
    const int shownType = type.Value();
    ShowTypes();
    type.Set(shownType, true);
    ShowFrom(start);
}

void CActivityCalendar::DefineTypes()
{
    // Unlike the return from a day's dialog, this leaves the filter at all types.
    if (CDefineActivityTypes().DoModal() == Accepted)
        OnLoad();
}
