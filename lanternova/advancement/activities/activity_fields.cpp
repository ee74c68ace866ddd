/*
 * Binds the controls that describe an activity to the fields of one entry, and captions the amount
 * by the unit of the chosen type.
 */
#include "lanternova/advancement/activities/activity_fields.h"

#include "lanternova/common/activity_choices.h"
#include "lanternova/data/records/user_list.h"

ActivityFields::ActivityFields(ActivityEntry& entry)
    : type("Activity &Type:", ActivityTypeChoices(), TextBinding(entry.type)),
      onCalendar("&Include on Calendar", entry.onCalendar),
      startTime("Start Time:", EditKind::Time, entry.startTime),
      endTime("End Time:", EditKind::Time, entry.endTime),
      amount("Amount:", CAmount, entry.amount),
      location("&Location:", entry.location),
      remarks("&Remarks:", entry.remarks)
{
    type.MinChars(12).OnChange([this] { ShowUnit(); });
    startTime.Chars(10);
    endTime.Chars(10);
    amount.Chars(10).Tip("Number of nights camped, miles hiked, service hours worked, etc.");
    // Gives the entry the type the box shows at the start, before the user has chosen one.
    entry.type = type.CurrentText();
}

void ActivityFields::ShowUnit()
{
    const QString name = type.CurrentText();
    // Without a type the caption is "Amount:"; a type with the unit "Miles" gets "Miles:".
    amount.SetCaption(LiteralCaption(name.isEmpty() ? "Amount" : UserList.ActivityTypeUnit(name)) + ':');
}
