/*
 * Raises the grade of each scout this user may save by one, after the user presses Promote. OnOK
 * hands the run to PromoteAll, which goes through ScoutIndex and lets Promote read, change and
 * write one record at a time in a local copy.
 */
#include "lanternova/members/promote_grade.h"

#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/gates.h"

namespace {

constexpr int LastGrade = 12;

bool Promote(int number)
{
    SCOUT_DATA scout;
    if (!scout.Read(number))
        return false;
    // "K", like any other text, counts as 0.
    const int grade = std::max(std::atoi(qPrintable(scout.grade)), 0);
    // A blank grade or one from 12 up is left alone and counts as success. "K" becomes "1", "11"
    // becomes "12", and "12" stays.
    if (scout.grade.IsEmpty() || grade >= LastGrade)
        return true;
    scout.grade = QString::number(grade + 1);
    return scout.Write(number);
}

bool PromoteAll()
{
    const WaitCursor wait;
    // A scout who may not be saved is passed over without a question, but the first failed read or
    // write ends the run.
    return std::ranges::all_of(ScoutIndex.Records(),
                               [](int scout) { return !ConfirmSaveScoutData(scout, false) || Promote(scout); });
}

} // namespace

CPromoteGrade::CPromoteGrade() : FormDialog("Promote Grade", "05.04")
{
    QString text = "This option is designed to be run at the end of the school year. It promotes all the scouts in "
                   "your unit one grade so that you don't have to retrieve each scout and promote them manually.\n\n"
                   "Only those scouts who have a 'grade' entered in their personal data will be affected.";
    if (!DBAccess.IsDenRestricted())
        text += " Scouts in downloaded dens will NOT be promoted.";
    SetContent(Label(text).Wrap());
    SetButtons("Promote", "Cancel");
}

void CPromoteGrade::OnOK()
{
    // So that one Enter too many does not promote everybody again.
    cancelButton.Focus();
    if (PromoteAll())
        Message("Grade promotion complete");
}
