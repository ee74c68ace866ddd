/*
 * Moves a dialog from member to member and keeps the current member, the record in memory and the
 * window title in agreement. GoTo and the step buttons settle unsaved edits first and then call
 * Show, where Prepare reads the record before Reload fills the form.
 */
#include "lanternova/common/member_dialog.h"

#include "lanternova/common/member_selection.h"
#include "lanternova/data/rules/gates.h"

int StepMember(MemberKind kind, int from, StepFunction step)
{
    const std::vector<int> records = MemberRecords(kind);
    const int count = int(records.size());
    int index = int(std::ranges::find(records, from) - records.begin());
    // The step comes before the test, so `from` itself is tried last: from index 1 of three,
    // GotoNext tries 2, 0 and 1. Without records the loop never runs.
    for (int tried = 0; tried < count; ++tried) {
        step(MemberWord(kind), index, count - 1, 0);
        if (FilterOf(kind).Qualifies(records[index]))
            return records[index];
    }
    return NoRecord;
}

MemberDialog::MemberDialog(MemberKind kind, int selection, const Titles& titles, const QString& helpTopic)
    : FormDialog(titles.alone, helpTopic), kind(kind), selection(selection), member(CurrentMember(kind)), titles(titles)
{
}

int MemberDialog::DoModal()
{
    // Not done in the constructor, where the derived class's ReadMember cannot be reached yet.
    Prepare(member);
    return FormDialog::DoModal();
}

void MemberDialog::AddStepButtons(const QString& previous, const QString& next)
{
    AddButton(previous, [this] { Step(GotoPrev); });
    AddButton(next, [this] { Step(GotoNext); });
}

bool MemberDialog::GoTo(int number)
{
    // The edits belong to the present member, so they are settled before Prepare replaces his
    // number and record.
    if (!ResolveChanges())
        return false;
    Show(number);
    return true;
}

void MemberDialog::Show(int number)
{
    Prepare(number);
    Reload();
}

bool MemberDialog::MaySave(bool ask)
{
    // After a failed read the record in memory is somebody else's.
    return readable && (kind == MemberKind::Scout ? ConfirmSaveScoutData(member, ask) : ConfirmSavePackData(ask));
}

void MemberDialog::Prepare(int number)
{
    member = number;
    SetCurrentMember(kind, member);
    readable = ReadMember();
    setWindowTitle(
        BuildMemberCaption(kind, selection == AllMembers ? titles.alone : titles.withSelection, member, selection));
}

void MemberDialog::Step(StepFunction step)
{
    if (!ResolveChanges())
        return;
    const int next = StepMember(kind, member, step);
    Show(next == NoRecord ? member : next);
}
