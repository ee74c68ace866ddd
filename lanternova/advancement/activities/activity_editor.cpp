/*
 * Adds activities one after another, or steps through the existing ones and edits them, in one
 * dialog. The field controls are bound to a single entry and the attendance panel holds the marks,
 * so a change of activity first replaces those two and then calls Reload to bring the controls in
 * line. The mode decides whether Save adds a record or updates the current one. Editing works on
 * the current position of the shared activity list, which Step moves before the entry and marks
 * are read again.
 */
#include "lanternova/advancement/activities/activity_editor.h"

#include "lanternova/advancement/activities/define_activity_types.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/activity_summary.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/activity_changes.h"
#include "lanternova/data/upward_calls.h"

CActivityEdit::CActivityEdit(int den, Mode mode, const QString& typeFilter, const QString& presetDate)
    : FormDialog("Add New Activity", "07.01"),
      den(den),
      mode(mode),
      typeFilter(typeFilter),
      presetPending(!presetDate.isEmpty())
{
    SetContent(Row{Wide(Details(), 2), Gap(12), Wide(attendance.Content(), 3)});
    CheckFirst(details.type.Required("Type"), date.Required("Date"), details.amount.Required("Amount"));
    // The scout filter is shared with other screens, so it is set to this den before any marks are
    // shown: Show lists whoever the filter holds at that moment.
    attendance.ResetDisplay();
    if (mode == Mode::Edit) {
        ReadCurrent();
    } else {
        StartNew();
        // Must follow StartNew, which replaces the whole entry and would wipe the date. Later
        // activities in the same run therefore start without it.
        entry.date = presetDate;
    }
}

Item CActivityEdit::Details()
{
    const auto scheduleEmail = [] {
        if (CheckOptionAvailable(Gate::Sound))
            Upward.emailSchedule();
    };
    // Each button is live only when its upward call is set, because the handlers make the call
    // without testing it again.
    const Item paperwork = Buttons({
        Button("Permission Slip...", [this] { OpenPermissionSlip(); }).SetEnabled(bool(Upward.permissionForm)),
        Button("Tour Permit...", [this] { OpenTourPermit(); })
            .SetEnabled(bool(Upward.tourPermit))
            .Tip("Create a new Tour Permit"),
        Button("Schedule email reminder...", scheduleEmail).SetEnabled(bool(Upward.emailSchedule)),
    });
    return Group("Activity",
                 Stack{
                     Row{details.type,
                         Button("De&fine Types...", [this] { DefineTypes(); }).SetEnabled(!DBAccess.IsDenRestricted())},
                     Indented(details.onCalendar),
                     Gap(4),
                     date,
                     details.startTime,
                     details.endTime,
                     details.amount,
                     Gap(4),
                     details.location,
                     details.remarks.MinChars(36),
                     Stretch(),
                     Indented(Row{Panel(paperwork)}),
                 });
}

void CActivityEdit::SetMode(Mode newMode)
{
    mode = newMode;
    const bool editing = mode == Mode::Edit;
    const QString shown = typeFilter.isEmpty() ? DenDisplayName(den) : DenDisplayName(den) + ' ' + typeFilter;
    setWindowTitle(editing ? Format("Edit/Review Activity  (%s)", shown) : "Add New Activity");
    previous.SetEnabled(editing);
    next.SetEnabled(editing);
    remove.SetEnabled(editing && MaySave(false));
    combined.SetEnabled(MaySave(false));
}

void CActivityEdit::StartNew()
{
    // Only the type carries over to the next activity; the other fields return to their defaults.
    entry = {.type = entry.type};
    attendance.ResetMarker();
    attendance.Show(ATTEND());
}

void CActivityEdit::ReadCurrent()
{
    entry = EntryOfActivity(Activity.CurrentRecord());
    const std::optional<ATTEND> marks = ReadMarks(Activity.CurrentRecord(), den);
    // When the marks can't be read the panel shows blank ones, and this flag makes MaySave refuse,
    // so the blanks never replace what is stored.
    marksRead = marks.has_value();
    attendance.Show(marks.value_or(ATTEND()));
}

void CActivityEdit::OnLoad()
{
    SetMode(mode);
    details.ShowUnit();
    // A preset date counts as a change, or OK would take the new activity for an untouched one and
    // close without saving it. The exchange clears the flag, so a later load does not do this
    // again.
    if (std::exchange(presetPending, false))
        SetChanged();
}

bool CActivityEdit::MaySave(bool ask)
{
    // Marks that could not be read must not be overwritten with blank ones.
    return CheckDenAccess(den, ask) && marksRead && (!ask || SaveChanges());
}

bool CActivityEdit::Save()
{
    if (mode == Mode::Add)
        return SaveNewActivity(den, entry, attendance.Marks());
    // An unchanged activity counts as saved without being written. A null pointer in place of the
    // marks says that only the entry changed.
    return !Changed() || SaveCurrentActivity(den, entry, attendance.Changed() ? &attendance.Marks() : nullptr);
}

bool CActivityEdit::SaveAndGoOn()
{
    if (!CheckAll())
        return false;
    const bool saved = Commit();
    // Checked after the save so that the activity just added is counted. With the list full there
    // is no room for another, so the dialog closes instead of offering a blank one.
    if (mode == Mode::Add && CheckRecordLimit(den == WholePack ? RecordKind::Activities : RecordKind::DenActivities)) {
        accept();
        return false;
    }
    return saved;
}

void CActivityEdit::OnOK()
{
    // OK on an untouched new activity is how a run of additions ends.
    if (mode == Mode::Add && !Changed())
        return accept();
    if (!SaveAndGoOn())
        return;
    if (mode == Mode::Edit)
        return accept();
    StartNew();
    Reload();
    details.type.Focus();
}

// An outing that counts as two kinds of activity: the second starts from the first, with the same attendance.
void CActivityEdit::Combine()
{
    if (!SaveAndGoOn())
        return;
    // Switched only after the save, so the first activity is stored under the old mode and the
    // next save adds a second one. The entry still holds the first one's values.
    mode = Mode::Add;
    entry.amount = 0;
    attendance.Show(ReadMarks(Activity.CurrentRecord(), den).value_or(attendance.Marks()));
    Reload();
    // The copy is not stored yet. Without this, OK would see an unchanged new activity and close
    // without adding it.
    SetChanged();
    details.type.Focus();
}

void CActivityEdit::Step(bool forward)
{
    if (!ResolveChanges())
        return;
    const auto wanted = [this] {
        return typeFilter.isEmpty() || Activity.type[Activity.CurrentRecord()] == typeFilter;
    };
    // Limited to one step for each activity, so the search ends even if no activity has the type.
    // With an empty filter the first step is enough.
    for (int steps = 0; steps < Activity.count; ++steps) {
        (forward ? GotoNext : GotoPrev)("Activity", Activity.current, Activity.count, 1);
        if (wanted())
            break;
    }
    if (!wanted()) {
        Message("There are no more activities of the selected type.");
        return accept();
    }
    ReadCurrent();
    Reload();
}

void CActivityEdit::Delete()
{
    if (DeleteActivity(den))
        accept();
}

void CActivityEdit::DefineTypes()
{
    CDefineActivityTypes types;
    types.DoModal();
    // Taken before the entries are replaced, while the box still shows the old choice. The filter
    // goes through the same lookup, so that Previous and Next look for the type under its present
    // name.
    const QString chosen = types.NameNow(details.type.CurrentText());
    typeFilter = types.NameNow(typeFilter);
    details.type.SetEntries(ActivityTypeChoices());
    details.type.SetText(chosen);
    details.ShowUnit();
    SetMode(mode);
    attendance.ResetDisplay();
    // ResetDisplay sets only the box and the filter; this fills the list from them.
    attendance.ApplyDisplay();
    SetChanged();
}

std::optional<ACTIVITY_SUMMARY> CActivityEdit::Summarize()
{
    if (!CheckAll())
        return std::nullopt;
    // Brings the entry up to date with the controls, since the summary is made from the entry. The
    // activity itself is not saved here.
    Store();
    return SummarizeActivity(entry, attendance.Marks());
}

void CActivityEdit::OpenTourPermit()
{
    if (const auto summary = Summarize()) {
        Upward.tourPermit(*summary);
        attendance.ApplyDisplay();
    }
}

void CActivityEdit::OpenPermissionSlip()
{
    // The slips' own member selection moves the scout filter that the roll call is listed by.
    if (const auto summary = Summarize()) {
        Upward.permissionForm(*summary, den);
        attendance.ApplyDisplay();
    }
}
