/*
 * Runs the scout editor over two shared records, ScoutData and ParentData, which the pages show
 * and store into and which WriteScout writes together with their indexes. storedHousehold is the
 * household that the scout has on file, while ParentData.recordNumber is the one on screen; they
 * differ while a sibling link awaits saving. WriteRecords saves the scout first, because his den
 * and the adult and POC copies of his parents build on the saved record. Linking a parent to an
 * existing adult or POC saves quietly first for the same reason.
 */
#include "lanternova/members/scout_editor.h"

#include "kvl/foundation/files/photos.h"
#include "lanternova/data/dialogs/link_pickers.h"
#include "lanternova/data/dialogs/select_den.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/households.h"
#include "lanternova/data/rules/missing_data.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/record_updates.h"

#include <QScopedValueRollback>

namespace {

// Whoever had the record number before leaves nothing to a new scout.
bool StartOtherRecords(int scout)
{
    // The chain stops at the first failure, and WriteScout then fails as well. The advancement
    // written is a blank temporary, and a fund record is written only in the active data set.
    return ClearScoutAttendance(scout, true) && ADVANCEMENT().Write(scout) &&
           (!IsActiveDataSet() || FundRecord<FundKind::Scout>().Write(scout));
}

} // namespace

CScoutMain::CScoutMain(EditMode mode, int selection, Openers from, std::optional<HouseholdPerson> startPerson)
    : MemberEditor(MemberKind::Scout, mode, selection, from, "05.01"), startPerson(startPerson)
{
    for (FormPage* page : std::array<FormPage*, 5>{&personal1, &personal2, &parents, &altRelative, &remarks})
        AddPage(*page);
    personal1.name.last.OnLeave([this] { OnLeaveLastName(); });
    personal1.siblings.OnChange([this] { GoTo(personal1.siblings.Value()); });
    personal1.linkSibling.OnChange([this] { BreakSiblingLink(); });
    for (FamilyMemberBlock* block : Persons()) {
        block->adult.makeLink = [=, this] { return LinkToAdult(*block); };
        block->poc.makeLink = [=, this] { return LinkToPOC(*block); };
        block->adult.open = [=, this] { OpenLinkedAdult(block->member.adultLink); };
        block->poc.open = [=, this] { OpenLinkedPOC(block->member.pocLink); };
    }

    // The button does not exist in every editor, so OnLoad tests for it before use.
    if (!from.advancement && !from.AnyEditor() && IsActiveDataSet())
        linkButton = AddButton("Link &Sibling", [this] { PickSibling(true); });
    AddNavigation();
    if (!from.advancement)
        AddSideTrip("Advancement", AdvancementTrip(true));
    AddSideTrip("Leadership", LeadershipTrip(kind));
    if (MayAssignDens())
        AddSideTrip("Den", DenTrip());
    // The cast gives both branches one type. Both parents share a page, so OnShown moves the focus
    // further when the second one is wanted.
    if (startPerson)
        ShowPage(*startPerson == AltRelative ? static_cast<FormPage&>(altRelative) : parents);
    Begin();
}

std::array<FamilyMemberBlock*, HouseholdPersons> CScoutMain::Persons()
{
    return {&parents.parents[Parent1], &parents.parents[Parent2], &altRelative.relative};
}

void CScoutMain::OnShown()
{
    if (startPerson == Parent2)
        parents.parents[Parent2].relation.Focus();
}

void CScoutMain::OnLoad()
{
    // A brother is offered only for a new scout who has no household yet. The gate is then tried
    // without a prompt, just to set the buttons.
    offersSibling = state.Adding() && ParentData.recordNumber == NoRecord;
    const bool mayChange = PassesSaveGate(false);
    if (linkButton)
        linkButton->SetEnabled(mayChange);
    if (deleteButton)
        deleteButton->SetEnabled(mayChange && DeleteCommand(kind));
}

void CScoutMain::OnOK()
{
    // The offer ends before the save, so that a change of focus on the way cannot open the sibling
    // picker.
    offersSibling = false;
    MemberEditor::OnOK();
}

bool CScoutMain::PassesSaveGate(bool ask) const
{
    // For a new scout only the user's own answer counts, so without asking the gate is open. An
    // existing scout must pass the check on his record either way.
    return state.Adding() ? !ask || SaveChanges() : ConfirmSaveScoutData(state.record, ask);
}

void CScoutMain::ClearRecords()
{
    ScoutData.Init();
    ScoutData.school = UnitInfo.defaultSchool;
    ScoutData.emailReports = {1, 1};
    ParentData.Init();
    ParentData.homeAddress = ParentData.altHomeAddress = ParentData.altMailingAddress = DefaultAddress();
    ParentData.parent2.sex = Sex::Female;
    for (FamilyMemberBlock* block : Persons()) {
        block->member.licenseState = UnitInfo.defaultState;
        block->member.emailReports = {1, 1};
    }
    // A new scout has no household on file, so a later save finds none to dissolve.
    storedHousehold = NoRecord;
}

bool CScoutMain::ReadRecords()
{
    // Blanked first, so that a scout without a household does not show the one of the scout before
    // him.
    ParentData.Init();
    if (!ScoutData.Read(state.record))
        return false;
    state.photoPath = GetPhotoPath(ScoutData.photoKind, "Scout", state.record);
    storedHousehold = ScoutData.household;
    if (storedHousehold != NoRecord && !ParentData.Read(storedHousehold))
        return false;
    ParentData.recordNumber = storedHousehold;
    return true;
}

void CScoutMain::AroundSideTrip(const std::function<void()>& trip)
{
    // The trip may load something else into the shared ParentData. It is put back on return, so
    // that a sibling's household that was picked but not saved is not lost.
    const QScopedValueRollback household(ParentData);
    MemberEditor::AroundSideTrip(trip);
    personal1.ShowStageDates();
}

bool CScoutMain::WantsToEnterMissingData()
{
    const MissingData missing = MissingScoutNETData(ScoutNETRecord::Scout);
    // When the user does not want to fill the gaps, the findings are noted with each person and
    // the save goes on. Otherwise the first gap gets the focus, and the true result makes
    // WriteRecords give up.
    if (!missing.WantsToEnter()) {
        for (FamilyMemberBlock* block : Persons())
            block->member.scoutnetComplete = missing.complete[block->person];
        return false;
    }
    const auto [first, second, relative] = Persons();
    const CScoutPersonal1& own = personal1;
    const bool onlyRelative = !relative->first.IsEmpty() && first->first.IsEmpty() && second->first.IsEmpty();
    // firstItem is a position in this joined list, so the order of the fields must stay in step
    // with the numbering in MissingScoutNETData. The last entry is the relative's last name if he
    // is the only person with a first name, and otherwise that of the first parent.
    FocusMissingItem(missing.firstItem, Joined({{own.name.last, own.name.first, own.home.line1},
                                                PlaceItems(own.home),
                                                PlaceItems(own.mailing),
                                                {own.homePhone.number, own.birthDate, own.grade, own.ssn},
                                                {first->licenseState, first->ssn, second->licenseState, second->ssn},
                                                PlaceItems(altRelative.home),
                                                PlaceItems(altRelative.mailing),
                                                {altRelative.homePhone.number, relative->licenseState, relative->ssn},
                                                {onlyRelative ? relative->last : first->last}}));
    return true;
}

bool CScoutMain::WriteRecords()
{
    ChooseReportEmail(ScoutData, ParentData);
    if (IsActiveDataSet() && !Quiet() && WantsToEnterMissingData())
        return false;
    // The unit's city was only an offer, for a relative whom most scouts do not have.
    if (ParentData.recordNumber == NoRecord && !altRelative.Changed() && ParentData.altRelative.name.last.IsEmpty())
        ParentData.altHomeAddress = ParentData.altMailingAddress = {};

    // Asked before WriteScout, which gives state.record its new number.
    const bool adding = state.Adding();
    if (!WriteScout())
        return false;
    // A scout on file in household 7 who was linked to a brother in household 12 has 12 in
    // ScoutData by now, so 7 is dissolved in favour of 12. This waits until the scout himself is
    // written, since until then his record still names 7.
    if (storedHousehold != NoRecord && storedHousehold != ScoutData.household)
        DissolveHousehold(storedHousehold, ScoutData.household);
    storedHousehold = ScoutData.household;
    // A new scout may get a record number whose den entry is still filled. It is emptied first,
    // because AssignDen leaves a scout alone who already has a den.
    if (adding && std::exchange(UnitInfo.scoutDen[state.record], UnassignedDen) != UnassignedDen)
        UnitInfo.Write();
    AssignDen();

    for (const FamilyMemberBlock* block : Persons()) {
        if (block->poc.Ticked())
            CopyParentToPOC(block->person, false);
    }
    for (const FamilyMemberBlock* block : Persons()) {
        if (block->adult.Ticked())
            CopyParentToAdult(block->person, false);
    }
    CompleteParentLinks();
    return true;
}

// Writes the household before the scout, so that no scout on file names a household that is not
// there yet. A new household gets its number first, because the scout's record and both indexes
// build on it. Any false return leaves state.record as it was, so a new scout is still being added
// at the next try.
bool CScoutMain::WriteScout()
{
    // After a failure the indexes and the household are as they were, ready for another try.
    IndexUpdate scouts(ScoutIndex);
    IndexUpdate households(ParentIndex);
    QScopedValueRollback household(ParentData);
    const int scout = scouts.Enter(state.record, ScoutData.name);
    if (scout == NoRecord || !JoinHousehold(ParentData, scout, storedHousehold))
        return false;
    const bool newHousehold = ParentData.recordNumber == NoRecord;
    if (newHousehold && (ParentData.recordNumber = ParentIndex.Allocate()) == NoRecord)
        return false;

    // A box that is not ticked ends that person's link to the adult or the POC.
    for (const FamilyMemberBlock* block : Persons())
        UnlinkParent(block->person, !block->adult.Ticked(), !block->poc.Ticked());
    const PhotoChange photo(state.photoPath, ScoutData.photoKind, "Scout", scout);
    ScoutData.household = ParentData.recordNumber;
    ScoutIndex.swimmingLevel[scout] = ScoutData.swimmingLevel;
    if ((state.Adding() && !StartOtherRecords(scout)) ||
        !WriteIfChanged(ParentData, ParentData.recordNumber, newHousehold) || !households.Write())
        return false;
    // The household is on file now, so ParentData keeps its number even if the scout's own write
    // fails. Another try then uses that number and does not allocate a second household.
    household.commit();
    if (!WriteIfChanged(ScoutData, scout, state.Adding()) || !scouts.Write())
        return false;
    // Reached only when both records and both indexes are written, so a failed save does not
    // finish the photo change.
    photo.Finish();
    state.record = scout;
    return true;
}

void CScoutMain::AssignDen()
{
    // A reference into UnitInfo, so setting it changes the unit's record in memory at once.
    std::int32_t& den = UnitInfo.scoutDen[state.record];
    if (!IsActiveDataSet() || den != UnassignedDen)
        return;
    // A den's leader is not asked. Without his den he would be locked out of the scout whom he is still entering.
    if (DBAccess.IsDenRestricted())
        den = DBAccess.CurrentDen();
    else if (!Quiet())
        den = SelectDen(true);
    // If the unit cannot be written, the assignment is taken back in memory too, and the next save
    // tries again.
    if (den != UnassignedDen && !UnitInfo.Write())
        den = UnassignedDen;
}

// Goes by the links in the record and not by the ticks as WriteRecords does, so a box that is
// ticked but not linked yet makes no new adult or POC here.
void CScoutMain::MirrorLinks()
{
    for (const FamilyMemberBlock* block : Persons()) {
        if (block->member.pocLink != NoRecord)
            CopyParentToPOC(block->person, false);
        if (block->member.adultLink != NoRecord)
            CopyParentToAdult(block->person, false);
    }
    CompleteParentLinks();
}

void CScoutMain::OnLeaveLastName()
{
    const QString name = personal1.name.last.Value();
    parents.SetScoutLastName(name);
    // A click on Cancel or OK also leaves the field.
    const bool stillEntering = tabs->isAncestorOf(focusWidget()) && isActiveWindow();
    // PickSibling opens a dialog and so comes last in the chain. When nobody could be offered it
    // returns false, and the offer stays open for a corrected name.
    if (offersSibling && stillEntering && !name.isEmpty() && IsActiveDataSet() && PickSibling(false))
        offersSibling = false;
}

bool CScoutMain::PickSibling(bool anyName)
{
    const SiblingChoice choice = LinkSibling(personal1.name.last.Value(), anyName);
    // The pick arrives as the current record of ScoutIndex, so it is taken before this scout is
    // made the current one again.
    const int brother = ScoutIndex.CurrentRecord();
    SetCurrentMember(kind, state.record);
    if (choice != SiblingChoice::Chosen)
        return choice == SiblingChoice::Cancelled;

    SCOUT_DATA sibling;
    PARENT_DATA household;
    if (!sibling.Read(brother) || !household.Read(sibling.household))
        return true;
    household.recordNumber = sibling.household;
    // The joining is tried on a copy, so a refusal leaves the household on screen untouched. The
    // real joining happens in WriteScout.
    if (PARENT_DATA trial = household; !JoinHousehold(trial, state.record, storedHousehold))
        return true;
    ChangeHousehold([&] { ParentData = household; }, true);
    ShowPage(personal1);
    (personal1.name.last.IsEmpty() ? personal1.name.last : personal1.name.first).Focus();
    return true;
}

void CScoutMain::BreakSiblingLink()
{
    // The click has already cleared the box. It is ticked again at once, because the link holds
    // until the user agrees and the household really changes; loading the page then sets the box
    // by the siblings that are left.
    personal1.linkSibling.Set(true);
    const QString question = Format("This operation will break the sibling link and will create a new, separate "
                                    "household record for %s %s.\n\nDo you wish to continue?",
                                    personal1.name.first.Value(), personal1.name.last.Value());
    if (!YesNo(question, "Break Sibling Link"))
        return;
    // A link that is not saved yet is simply taken back.
    if (storedHousehold == NoRecord)
        return ChangeHousehold([] { DetachHousehold(ParentData); }, true);
    if (PARENT_DATA own; storedHousehold != ParentData.recordNumber) {
        if (own.Read(storedHousehold))
            ChangeHousehold([&] { ParentData = own; }, true);
        return;
    }
    // Here the shared household is the one on file, so the scout needs a household number of his
    // own. Without one nothing changes.
    const int separate = SeparateFromSiblings(state.record);
    if (separate == NoRecord)
        return;
    // All three numbers must change together. If storedHousehold kept the old one, the next save
    // would take the siblings' household for one that the scout has just left, and dissolve it.
    const auto moveOut = [&] {
        DetachHousehold(ParentData);
        ParentData.AddScout(state.record);
        ScoutData.household = ParentData.recordNumber = storedHousehold = separate;
    };
    // No record holds these ticks yet.
    std::vector<const LinkBox*> pending;
    for (const FamilyMemberBlock* block : Persons())
        pending.insert(pending.end(), {&block->adult, &block->poc});
    // Keeps only the boxes whose link is still to be made. They are collected before
    // ChangeHousehold, since loading the pages sets the boxes by the records.
    std::erase_if(pending, std::not_fn(&LinkBox::Pending));
    ChangeHousehold(moveOut, false);
    for (const LinkBox* link : pending)
        link->box.Set(true);
    okButton.Focus();
}

// What has been typed goes through the records in memory, and so outlives the loading of the pages.
void CScoutMain::ChangeHousehold(const std::function<void()>& change, bool countsAsEdit)
{
    // Read before the pages are stored and loaded again, and put back after that. With
    // countsAsEdit false, earlier edits still count, but the change itself adds none.
    const bool edited = countsAsEdit || Changed();
    Store();
    change();
    Load();
    SetChanged(edited);
}

// The result tells whether the box stays ticked. The scout is saved before the link is made,
// because the adult's link needs the number of a household on file. The adult is written only
// after his data has been copied to the parent, and the answer after that is whether the parent
// now holds a link.
bool CScoutMain::LinkToAdult(const FamilyMemberBlock& block)
{
    // Without a pick the box stays ticked, and saving makes a new adult.
    const int adult = SelectAdultToLink(LinkFrom::Parent, block.last.Value(), block.first.Value());
    if (adult == NoRecord || !SaveQuietly())
        return true;
    if (AdultData.Read(adult)) {
        AdultData.householdLink = HouseholdLink(ScoutData.household, block.person);
        if (CopyAdultToParent(adult, block.person != AltRelative) && AdultData.Write(adult))
            CompleteAdultLinks();
    }
    Show(state.record);
    return block.member.adultLink != NoRecord;
}

bool CScoutMain::LinkToPOC(const FamilyMemberBlock& block)
{
    const int poc = SelectPOCToLink(LinkFrom::Parent, block.last.Value(), block.first.Value());
    // Unlinkable clears the tick, whereas no pick keeps it, and saving then makes a new POC.
    if (poc == Unlinkable)
        return false;
    if (poc == NoRecord || !SaveQuietly())
        return true;
    if (POCData.Read(poc)) {
        POCData.householdLink = HouseholdLink(ScoutData.household, block.person);
        if (CopyPOCToParent(poc, block.person != AltRelative))
            CompletePOCLinks();
    }
    Show(state.record);
    return block.member.pocLink != NoRecord;
}
