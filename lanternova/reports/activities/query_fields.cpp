/*
 * Builds the fields that activity reports share for choosing types, dens and period, and turns
 * their state into an ActivityQuery. The constructor attaches the checks and the handlers that
 * link the two activity boxes; Query and Dens read the controls afresh at each call.
 */
#include "lanternova/reports/activities/query_fields.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/common/member_walk.h"

ActivityQueryFields::ActivityQueryFields(std::int32_t& withPack, std::int32_t& withDens, ACTIVITY_DEFAULT& period,
                                         const QueryFieldsStyle& style)
    : types(style.types),
      pack("Pack activities", withPack),
      dens("Den activities", withDens),
      den("", OwnDenChoices(style.allDens)),
      start(style.start, period.from),
      end(style.end, period.to),
      hasDenList(!style.allDens.isEmpty())
{
    types.Multiple(true).Rows(7).MinChars(22).Rule([this] { return !NoneSelected("Type", types); });
    types->SetEntries(ActivityTypeChoices());
    den.Name("Den");
    // Unticking the last ticked box ticks the other: with only pack on, clearing pack sets dens,
    // so that one kind stays chosen.
    pack.OnChange([this] { dens.Set(dens.Value() || !pack.Value()); });
    dens.OnChange([this] { pack.Set(pack.Value() || !dens.Value()); });
    if (style.checkOrder)
        end.Rule([this] { return !BadDateOrder(start.Value(), end.Value(), false); });
}

ActivityQueryFields::operator Item() const
{
    return Stack{types, pack, dens, hasDenList ? Indented(Wide(den)) : Item(), Stack{start, end}};
}

ActivityQuery ActivityQueryFields::Query() const
{
    // The order of chosen numbers the columns of a participation table: its first entry is column
    // 0.
    Entries chosen;
    for (const int row : types->SelectedRows())
        chosen.push_back({types->TextAt(row), types->DataAt(row)});
    return {chosen, pack.Value(), dens.Value(), start.Value(), end.Value()};
}

std::vector<int> ActivityQueryFields::Dens() const
{
    return ChosenDens(den.Value(), false);
}

Radio HeadingDatesChoice(const QString& title, HeadingDates& format)
{
    return Radio(title, {"MM/DD", "MM/DD/YY"}, format);
}

QString HeadingDate(const ListedActivity& activity, HeadingDates format)
{
    return activity.date.Display(format == HeadingDates::MonthDay ? DateFormat::MonthDay : DateFormat::Short);
}
