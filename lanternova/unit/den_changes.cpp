/*
 * Carries changes of dens over to the records of scouts and leaders. The constructor notes the
 * state before editing; the two save methods compare it with UnitInfo, which must hold the new
 * state by then. They update the members first and write UnitInfo last. Both share one effective
 * date, asked for only when a change needs it.
 */
#include "lanternova/unit/den_changes.h"

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/record_updates.h"

namespace {

class CDenLevelChanged : public FormDialog {
public:
    CDenLevelChanged() : FormDialog("Den Level Changed", "04.02")
    {
        SetContent(Stack{
            Label("One or more of the changes you have made affect other data items in the system "
                  "(i.e., scout 'Became Cub/Webelos' dates, den leader positions names, etc.)")
                .Wrap(),
            Gap(),
            Label("If you would like Lanternova to automatically update these other items, please enter the effective "
                  "date of these changes below.")
                .Wrap(),
            Gap(),
            Row{Date("Effective Date:", date), Stretch()},
        });
        NeverAskToSave();
    }

    QString date = CDate8::Today().GetDate();
};

DenLevel LevelOfScout(int scout)
{
    return UnitInfo.LevelOf(UnitInfo.DenOf(scout));
}

bool IsWebelos(DenLevel level)
{
    // Relies on the order of DenLevel, in which Webelos and what follows it count alike.
    return level >= DenLevel::Webelos;
}

// Changing "3a" to "3A" is not a new number and asks for no date.
bool SameNumber(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

DenChanges::DenChanges()
{
    // Levels are noted per scout and not per den, so a scout's rise is found whether he changed
    // dens or his den changed its level.
    for (int scout = 0; scout < MaxScouts; ++scout)
        oldLevel[scout] = LevelOfScout(scout);
}

bool DenChanges::SaveDefinitions()
{
    // A new attempt after a failed one asks for the date again.
    effectiveDate.reset();
    for (const int scout : ScoutIndex.Records()) {
        if (!MoveUp(scout))
            return false;
        if (IsWebelos(oldLevel[scout]) && !IsWebelos(LevelOfScout(scout)))
            EffectiveDate(); // for the leaders
    }
    if (!std::ranges::equal(oldNumber, UnitInfo.denNumber, SameNumber))
        EffectiveDate();
    // Titles are rebuilt even if no date was asked for; they then get an empty one.
    return RetitleLeaders() && UnitInfo.Write();
}

bool DenChanges::SaveAssignments()
{
    effectiveDate.reset();
    const auto follow = [this](int scout) {
        // Attendance is cleared only when the den itself differs, and only after the scout's move
        // has been recorded. The first failure ends the whole run.
        return MoveUp(scout) && (oldDen[scout] == UnitInfo.DenOf(scout) || ClearScoutAttendance(scout, false));
    };
    return std::ranges::all_of(ScoutIndex.Records(), follow) && UnitInfo.Write();
}

bool DenChanges::MoveUp(int scout)
{
    const DenLevel from = oldLevel[scout];
    const DenLevel to = LevelOfScout(scout);
    const bool leavesTigers = from == DenLevel::Tiger && to > DenLevel::Tiger;
    // From Tiger straight to Webelos both conditions hold: the Tiger mark is set and the date goes
    // to becameWebelos. A scout who had no level before meets neither, so nothing is written for
    // him.
    const bool joinsWebelos = from != DenLevel::None && !IsWebelos(from) && IsWebelos(to);
    if (!leavesTigers && !joinsWebelos)
        return true;

    const QString date = EffectiveDate();
    if (leavesTigers && !UpdateRecord<ADVANCEMENT>(scout, [](ADVANCEMENT& record) { record.movedUpFromTiger = 1; }))
        return false;
    // Without a date the stored dates stay as they are, and this counts as success. The Tiger mark
    // has been set regardless.
    return date.isEmpty() || UpdateRecord<SCOUT_DATA>(scout, [&](SCOUT_DATA& record) {
               (joinsWebelos ? record.becameWebelos : record.becameCub) = date;
           });
}

bool DenChanges::RetitleLeaders()
{
    const auto retitle = [this](ADULT_DATA& adult) {
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot)
            BuildDenPositionTitle(adult, slot, effectiveDate.value_or(QString()));
    };
    return std::ranges::all_of(AdultIndex.Records(),
                               [&](int adult) { return UpdateRecord<ADULT_DATA>(adult, retitle); });
}

QString DenChanges::EffectiveDate()
{
    // An unset value means not yet asked, an empty string means declined, so a refusal is not
    // followed by the same question for the next scout.
    if (!effectiveDate) {
        CDenLevelChanged prompt;
        effectiveDate = prompt.DoModal() == QDialog::Accepted ? prompt.date : QString();
    }
    return *effectiveDate;
}
