/*
 * Keeps the stored member, the global records and the pages in step while the user edits, steps,
 * follows links or deletes. Prepare fills the global records for state.record, and Show then
 * reloads the pages from them; Save goes the other way through WriteRecords. Stepping, jumping,
 * closing and opening a linked record pass through Leave, which settles pending edits first.
 * Dialogs opened from here can change the current member of the index, so it is set again from
 * state.record.
 */
#include "lanternova/members/member_editor.h"

#include "lanternova/common/member_selection.h"
#include "lanternova/data/dialogs/link_pickers.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/members/adult_editor.h"
#include "lanternova/members/poc_editor.h"
#include "lanternova/members/scout_editor.h"

#include <QScopedValueRollback>

namespace {

// Step indexes this with int(kind), so the order must follow MemberKind.
constexpr std::array NoMoreMembers{"There are no more scouts in the selected den.",
                                   "There are no more adults of the selected type.",
                                   "There are no more POC's in the selected category."};

// Makes a linked member the current one. A link that leads to nobody is reported.
bool FollowLink(MemberKind kind, int record)
{
    const bool listed = std::ranges::count(MemberRecords(kind), record) > 0;
    if (listed)
        SetCurrentMember(kind, record);
    else
        Message("The linked record no longer exists.");
    return listed;
}

} // namespace

MemberEditor::MemberEditor(MemberKind kind, EditMode mode, int selection, Openers from, const QString& helpTopic)
    : CTabDialog({}, helpTopic),
      kind(kind),
      selection(selection),
      state{mode == EditMode::Add ? NoRecord : CurrentMember(kind), from}
{
}

bool MemberEditor::PassesSaveGate(bool ask) const
{
    return ConfirmSavePackData(ask);
}

void MemberEditor::AroundSideTrip(const std::function<void()>& trip)
{
    // The rollback ends after the re-read, so a photo chosen but not yet saved outlasts both. If
    // the re-read fails, readable makes MaySave refuse.
    const QScopedValueRollback photo(state.photoPath);
    trip();
    readable = ReadRecords();
}

void MemberEditor::AddNavigation()
{
    // Without these controls jumpList stays empty, which is why Prepare and FillJumpList test it.
    if (state.Adding() || state.from.AnyEditor())
        return;
    if (kind != MemberKind::Scout || !DBAccess.IsDenRestricted()) {
        const bool archives = kind != MemberKind::POC && FileSet != DataSet::Archive;
        deleteButton = AddButton(archives ? "&Del/Archive" : "&Delete", [this] { Delete(); });
        deleteButton->SetEnabled(bool(DeleteCommand(kind)));
    }
    AddButton("Pre&v", [this] { Step(GotoPrev); });
    AddButton("Ne&xt", [this] { Step(GotoNext); });
    jumpList = AddSelectionCombo("Go to " + MemberWord(kind));
    // Leave can refuse the move. With record 12 shown and 15 picked, state.record then stays 12
    // and the list is set back to it.
    jumpList->OnChange([this] {
        if (jumpList->Value() != state.record)
            GoTo(jumpList->Value());
        jumpList->Set(state.record);
    });
    FillJumpList();
}

void MemberEditor::AddSideTrip(const QString& caption, SideTrip trip)
{
    if (state.Adding())
        return;
    // The trip may leave another member current and other filters set; both are put back.
    const auto run = [this, trip] {
        const QScopedValueRollback scouts(ScoutFilter);
        const QScopedValueRollback adults(AdultFilter);
        trip(selection);
        SetCurrentMember(kind, state.record);
    };
    // Pending edits live in the pages, and a reload would lose them. So the records are read again
    // underneath, and the lock is worked out anew. Without edits the member is shown afresh.
    const auto press = [this, run] {
        if (Changed()) {
            AroundSideTrip(run);
            SetLocked(!MaySave(false));
        } else {
            run();
            Show(state.record);
        }
        okButton.Focus();
    };
    AddLittleButton(caption, press).SetEnabled(bool(trip));
}

void MemberEditor::Begin()
{
    // Calls the virtual ClearRecords or ReadRecords, so it belongs in the derived constructor,
    // where those overrides already apply.
    Prepare(state.record);
}

void MemberEditor::Prepare(int record)
{
    state.record = record;
    state.photoPath.clear();
    if (state.Adding())
        ClearRecords();
    readable = state.Adding() || ReadRecords();
    SetCurrentMember(kind, record);
    UpdateTitle();
    if (jumpList)
        jumpList->Set(record);
}

void MemberEditor::Show(int record)
{
    Prepare(record);
    Reload();
}

void MemberEditor::ShowLinked()
{
    FillJumpList();
    Show(state.record);
}

void MemberEditor::UpdateTitle()
{
    const QString word = MemberWord(kind);
    setWindowTitle(state.Adding() ? "Add New " + word : BuildMemberCaption(kind, word, state.record, selection));
}

void MemberEditor::FillJumpList()
{
    if (jumpList) {
        jumpList->SetEntries(SelectedMemberEntries(kind));
        jumpList->Set(state.record);
    }
}

bool MemberEditor::Save()
{
    // WriteRecords gives a new member his number, so the current member is set after it.
    justSaved = WriteRecords();
    SetCurrentMember(kind, state.record);
    if (justSaved)
        FillJumpList();
    return justSaved;
}

bool MemberEditor::SaveQuietly()
{
    const QScopedValueRollback mark(quiet, true);
    return Commit();
}

bool MemberEditor::SaveForLink(const Text& last, const Text& first, const QString& placeholder)
{
    if (!last.IsEmpty() && !first.IsEmpty())
        return SaveQuietly();
    // The typed names return if the save fails. With the last name Lee and no first name, the save
    // sees "__link__" and the placeholder; a failure brings back Lee and the empty field.
    const std::pair typed(last.Value(), first.Value());
    last.Set("__link__");
    first.Set(placeholder);
    if (SaveQuietly())
        return true;
    last.Set(typed.first);
    first.Set(typed.second);
    return false;
}

bool MemberEditor::LinkToHouseholdPerson(const Text& last, const Text& first, const std::int32_t& householdLink)
{
    const bool adult = kind == MemberKind::Adult;
    const int link = SelectParentToLink(adult ? LinkFrom::Adult : LinkFrom::POC, last.Value(), first.Value());
    // The save comes before the link, because state.record must hold a number that the household
    // person can refer to.
    if (!IsHouseholdLink(link) || !SaveForLink(last, first, "__parent__"))
        return false;
    const int person = PersonOfLink(link);
    if (ParentData.Read(HouseholdOfLink(link))) {
        FamilyMember& linked = ParentData.Person(person);
        (adult ? linked.adultLink : linked.pocLink) = state.record;
        if (adult ? CopyParentToAdult(person, true) : CopyParentToPOC(person, true))
            CompleteParentLinks();
    }
    ShowLinked();
    // householdLink refers to a field of the global record, which ShowLinked has just read again,
    // so this tests what was stored.
    return householdLink != NoRecord;
}

void MemberEditor::OnOK()
{
    // Taken before Commit, which gives the new member a number and so ends Adding().
    const bool adding = state.Adding();
    if (adding && !Changed())
        return accept();
    if (!Commit())
        return;
    // A true result from CheckRecordLimit means that no further record may be added, so the dialog
    // closes instead of showing another blank member.
    if (!adding || CheckRecordLimit(RecordKind(kind)))
        return accept();
    Show(NoRecord);
    tabs->setCurrentIndex(0);
    CurrentPage()->FocusFirst();
}

void MemberEditor::OnCancel()
{
    if (Leave())
        done(justSaved ? Accepted : Rejected);
}

bool MemberEditor::Leave()
{
    // OnCancel reads this afterwards, so it must tell of this leaving alone.
    justSaved = false;
    if (!ResolveChanges())
        return false;
    // The records in memory may hold edits that were declined, which must not reach the linked ones.
    if (!justSaved && !state.Adding() && ReadRecords() && MaySave(false))
        MirrorLinks();
    SetCurrentMember(kind, state.record);
    return true;
}

void MemberEditor::GoTo(int record)
{
    if (Leave())
        Show(record);
}

void MemberEditor::Step(StepFunction step)
{
    if (!Leave())
        return;
    if (const int next = StepMember(kind, state.record, step); next != NoRecord)
        return Show(next);
    Message(NoMoreMembers[int(kind)]);
    accept();
}

void MemberEditor::Delete()
{
    if (state.from.advancement) {
        return Message("You cannot delete a scout while his advancement record is open. Please return to the main "
                       "menu and then access this scout's records through the Scout Management dialog.");
    }
    // The command works in the global records, to which the pages go back when the user thinks better of it.
    const QScopedValueRollback scout(ScoutData);
    const QScopedValueRollback household(ParentData);
    const QScopedValueRollback adult(AdultData);
    const QScopedValueRollback poc(POCData);
    if (DeleteCommand(kind)())
        accept();
}

void MemberEditor::Visit(const std::function<void(Openers)>& openEditor)
{
    if (!Leave())
        return;
    // The copy tells the linked editor which editors are open beneath it. An adult reached from a
    // POC gets pocEditor set, and AddNavigation then adds no buttons.
    Openers chain = state.from;
    chain.advancement = false;
    (kind == MemberKind::Scout   ? chain.scoutEditor
     : kind == MemberKind::Adult ? chain.adultEditor
                                 : chain.pocEditor) = true;
    openEditor(chain);
    ShowLinked();
    okButton.Focus();
}

void MemberEditor::OpenLinkedAdult(const std::int32_t& link)
{
    // The link is held by reference and tested after Leave, which may have saved or re-read the
    // record and so changed it.
    Visit([&link](Openers chain) {
        if (link != NoRecord && FollowLink(MemberKind::Adult, link))
            CAdultMain(EditMode::Edit, AllMembers, chain).DoModal();
    });
}

void MemberEditor::OpenLinkedPOC(const std::int32_t& link)
{
    Visit([&link](Openers chain) {
        if (link != NoRecord && FollowLink(MemberKind::POC, link))
            CPOCEdit(EditMode::Edit, AllMembers, chain).DoModal();
    });
}

void MemberEditor::OpenLinkedHousehold(const std::int32_t& link)
{
    Visit([&link](Openers chain) {
        // A local household leaves ParentData as it is. The household is reached through its first
        // scout, whose editor is told which person the link means.
        PARENT_DATA household;
        if (IsHouseholdLink(link) && household.Read(HouseholdOfLink(link)) &&
            FollowLink(MemberKind::Scout, household.scouts.front()))
            CScoutMain(EditMode::Edit, AllMembers, chain, HouseholdPerson(PersonOfLink(link))).DoModal();
    });
}
