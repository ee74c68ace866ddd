/*
 * Deletes the activities of the chosen types, within a pack or den and a range of dates, once the
 * user has confirmed. OnOK checks the choices, asks through Confirm and passes them straight to
 * DeleteActivities. It does not close the dialog, so another round can follow.
 */
#include "lanternova/advancement/activities/delete_activities.h"

#include "lanternova/common/activity_choices.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/data/store/activity_changes.h"

CDeleteActivities::CDeleteActivities()
    : FormDialog("Delete Activities", "07.04"), den("&Pack/Den:", UpdatableDenChoices())
{
    SetButtons("&Delete", "Close");
    NeverAskToSave();
    types.Multiple(true).MinChars(20)->SetEntries(ActivityTypeChoices());
    SetContent(Row{types, Gap(12), Stack{Gap(fontMetrics().height() + 3), den.MinChars(20), Gap(4), start, end}});
    AddButton("&Instructions...", [] {
        // The flag is cleared so that the notice counts as unseen and can be shown again on
        // request.
        Preferences.noticeSeen[std::size_t(Notice::DeleteActivities)] = false;
        ShowFYINotice(Notice::DeleteActivities);
    });
}

bool CDeleteActivities::MaySave(bool)
{
    return DBAccess.CanUpdate();
}

void CDeleteActivities::OnOK()
{
    if (NoneSelected("Types", types) || !CheckAll())
        return;
    if (BadDateOrder(start.Value(), end.Value(), false))
        return start.Focus();
    if (!Confirm())
        return;
    QStringList names;
    for (const int row : types->SelectedRows())
        names << types->TextAt(row);
    // No value is different from zero: it brings up no message here, while 0 is reported as
    // nothing having qualified.
    if (const std::optional<int> deleted = DeleteActivities(den.Value(), names, start.Value(), end.Value()))
        Message(*deleted > 0 ? Format("%d activities deleted.", *deleted) : "No activities qualify.");
}

// A missing date leaves the range open on that side, and the question says so. Yes is the default
// answer just when both dates are given; for an open range it is No.
bool CDeleteActivities::Confirm() const
{
    const QString first = start.Value().Display();
    const QString last = end.Value().Display();
    const auto ask = [this](const QString& text, bool defaultYes = false) {
        return YesNo(text, windowTitle(), defaultYes);
    };
    if (first.isEmpty() && last.isEmpty())
        return ask("No starting or ending date specified.\n\nDelete selected activities for all dates?");
    if (first.isEmpty())
        return ask(Format("No starting date specified.\n\nDelete selected activities on or before %s?", last));
    if (last.isEmpty())
        return ask(Format("No ending date specified.\n\nDelete selected activities on or after %s?", first));
    return ask("Are you sure you want to delete these activities?", true);
}
