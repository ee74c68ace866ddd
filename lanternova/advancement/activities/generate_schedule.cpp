/*
 * Enters a series of recurring activities in one go. The user describes one activity, a period and
 * a frequency; Generate turns the period into a list of dates, from which unwanted ones can be
 * removed, and saving passes on the activity with the dates that are left. After a save the dialog
 * is emptied and stays open for the next series.
 */
#include "lanternova/advancement/activities/generate_schedule.h"

#include "kvl/foundation/widgets/form.h"
#include "lanternova/advancement/activities/activity_fields.h"
#include "lanternova/advancement/activities/define_activity_types.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/rules/activity_dates.h"
#include "lanternova/data/store/activity_changes.h"

namespace {

constexpr int RemarksLimit = 34;

class CGenerateSchedule : public FormDialog {
public:
    CGenerateSchedule();

private:
    void OnLoad() override;
    bool OnCheck() override;
    bool Save() override;
    void OnOK() override;
    void OnCancel() override;

    void DefineTypes();
    void Generate();
    void ShowCount();

    // Holds what the fields are bound to, so that OnOK can reset all of it by one assignment. It
    // must be declared before the fields, whose initialisers refer to it.
    struct Series {
        ActivityEntry entry;
        DateText from;
        DateText to;
        Frequency frequency = Frequency::Weekly;
    } series;

    ActivityFields details{series.entry};
    Combo den{"&Pack/Den:", UpdatableDenChoices()};
    Date from{"Fr&om:", series.from};
    Date to{"To:", series.to};
    List dates{{}}; // each row stands for its Julian day, since its text has no century
    Label count;
    Button remove{"<< Re&move", [this] {
                      DeleteLBString("Date", dates);
                      ShowCount();
                  }};
};

CGenerateSchedule::CGenerateSchedule() : FormDialog("Generate Schedule", "07.05")
{
    SetButtons("&Save", "Close");
    const Stack activity{
        Row{details.type, Button("De&fine Types...", [this] { DefineTypes(); })},
        Indented(details.onCalendar),
        Gap(4),
        den,
        details.startTime,
        details.endTime,
        details.amount,
        Gap(4),
        details.location,
        details.remarks.Limit(RemarksLimit).MinChars(30),
    };
    const Radio frequency("Frequency", {"Weekly", "Bi-weekly", "1st && 3rd week", "2nd && 4th week", "Monthly"},
                          series.frequency);
    const Row generation{
        Wide(Stack{from, to, Gap(4), frequency}, 0),
        Gap(4),
        Buttons({Stretch(), Button("&Generate >>", [this] { Generate(); }), remove, Stretch()}),
        Gap(4),
        Stack{dates.Name("Dates").MinChars(14), count.Centered()},
    };
    SetContent(Row{Group("Activity", activity), Gap(12), Group("Date Generation", generation)});
    CheckFirst(details.type.Required("type"), details.amount.Called("amount").Required("amount"));
}

void CGenerateSchedule::OnLoad()
{
    details.type->setCurrentIndex(0);
    details.ShowUnit();
    dates->clear();
    ShowCount();
    // ShowCount has just disabled Save and Remove for the empty list; its "0  Date(s)" is blanked,
    // as nothing has been generated yet.
    count.Set({});
}

bool CGenerateSchedule::OnCheck()
{
    if (!BadDateOrder(from.Value(), to.Value(), true))
        return true;
    from.Focus();
    return false;
}

bool CGenerateSchedule::Save()
{
    std::vector<CDate8> days;
    for (int row = 0; row < dates->Count(); ++row)
        days.emplace_back(QDate::fromJulianDay(dates->DataAt(row)));
    return SaveActivitySeries(den.Value(), series.entry, days);
}

// If Commit fails, everything stays as typed. After a save, Load brings the emptied series into
// the fields, and OnLoad clears the dates.
void CGenerateSchedule::OnOK()
{
    if (!Commit())
        return;
    series = {};
    Load();
    details.type.Focus();
}

// Without dates there is nothing to save, so the dialog closes without a question, whatever the
// fields hold. Otherwise it closes if SaveChanges returns false or if Commit succeeds, and a
// failed Commit keeps it open.
void CGenerateSchedule::OnCancel()
{
    if (dates->Count() == 0 || !SaveChanges() || Commit())
        done(Rejected);
}

void CGenerateSchedule::DefineTypes()
{
    CDefineActivityTypes().DoModal();
    // The types may have changed in the other dialog, so the choices are read anew and the first
    // is selected, with its unit shown to match.
    details.type.SetEntries(ActivityTypeChoices());
    details.type->setCurrentIndex(0);
    details.ShowUnit();
}

void CGenerateSchedule::Generate()
{
    if (!CheckAll())
        return;
    // ScheduleDates reads series, which has the typed values just after Store. The list is then
    // built from scratch, so dates removed earlier come back.
    Store();
    dates->clear();
    for (const CDate8& date : ScheduleDates(series.from, series.to, series.frequency))
        dates->Add(date.Display(), int(date.ToQDate().toJulianDay()));
    ShowCount();
}

// Has to follow every change to the list, since it also decides whether Save and Remove are
// enabled.
void CGenerateSchedule::ShowCount()
{
    count.Set(Format("%d  Date(s)", dates->Count()));
    okButton.SetEnabled(dates->Count() > 0);
    remove.SetEnabled(dates->Count() > 0);
}

} // namespace

void GenerateSchedule()
{
    if (DBAccess.CanUpdate())
        CGenerateSchedule().DoModal();
    else
        Message("You do not have authorization to update this area of the program.");
}
