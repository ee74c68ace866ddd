/*
 * Edits one adult over four pages, with the data held in the shared AdultData record. The
 * constructor sets up the pages, the link boxes and the side trips, and Begin starts the editing.
 * WriteRecords saves the adult and his index entry, then passes the data on to a linked POC and
 * household. Linking works the other way at first: LinkToPOC copies the chosen POC into the adult.
 */
#include "lanternova/members/adult_editor.h"

#include "kvl/foundation/files/photos.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/data/dialogs/link_pickers.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/missing_data.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/record_updates.h"

namespace {

// Whoever had the record number before leaves nothing to a new adult.
bool StartOtherRecords(int adult)
{
    // Attendance is cleared first, and a failure there stops the rest. The empty fund record is
    // written only in the active data set.
    return ClearAdultAttendance(adult) && (!IsActiveDataSet() || FundRecord<FundKind::Adult>().Write(adult));
}

} // namespace

CAdultMain::CAdultMain(EditMode mode, int selection, Openers from)
    : MemberEditor(MemberKind::Adult, mode, selection, from, "08.01a")
{
    for (FormPage* page : std::array<FormPage*, 4>{&personal1, &personal2, &priorService, &remarks})
        AddPage(*page);
    // The result of makeLink tells whether the box stays ticked.
    personal1.poc.makeLink = [this] { return LinkToPOC(); };
    personal1.parent.makeLink = [this] {
        return LinkToHouseholdPerson(personal1.name.last, personal1.name.first, AdultData.householdLink);
    };
    personal1.poc.open = [this] { OpenLinkedPOC(AdultData.pocLink); };
    personal1.parent.open = [this] { OpenLinkedHousehold(AdultData.householdLink); };

    AddNavigation();
    AddSideTrip("Awards", AwardsTrip(kind));
    // The filter is set to all members before the trip opens, so the selection passed in is
    // ignored.
    AddSideTrip("Leadership", [](int) {
        AdultFilter.SetSelection(AllMembers);
        LeadershipTrip(MemberKind::Adult)(AllMembers);
    });
    AddSideTrip("Training", TrainingTrip());
    // Comes last, when the pages, links and buttons are in place.
    Begin();
}

void CAdultMain::ClearRecords()
{
    // Init has to come first, since the defaults for a new adult are laid over the cleared record.
    AdultData.Init();
    AdultData.homeAddress = DefaultAddress();
    AdultData.licenseState = UnitInfo.defaultState;
    AdultData.emailReports = {1, 1};
    AdultData.leader = 1;
}

bool CAdultMain::ReadRecords()
{
    if (!AdultData.Read(state.record))
        return false;
    state.photoPath = GetPhotoPath(AdultData.photoKind, "Adult", state.record);
    return true;
}

// True means that the user chose to fill the gaps, and the focus is then on the first missing
// field.
bool CAdultMain::WantsToEnterMissingData()
{
    const MissingData missing = MissingScoutNETData(ScoutNETRecord::Adult);
    if (!missing.WantsToEnter())
        return false;
    const CAdultPersonal1& own = personal1;
    // The first missing item is looked up in this list, so the order of the fields matters.
    FocusMissingItem(missing.firstItem, Joined({{own.name.last, own.name.first, own.home.line1},
                                                PlaceItems(own.home),
                                                PlaceItems(own.mailing),
                                                {own.homePhone.number, own.birthDate, own.licenseState, own.ssn}}));
    return true;
}

bool CAdultMain::WriteRecords()
{
    // Checked before anything is changed, so going back to the missing fields leaves the index and
    // the record alone. A quiet save does not ask.
    if (IsActiveDataSet() && !Quiet() && WantsToEnterMissingData())
        return false;
    IndexUpdate adults(AdultIndex);
    const int adult = adults.Enter(state.record, AdultData.name);
    if (adult == NoRecord)
        return false;
    AdultIndex.leader[adult] = AdultData.leader;
    // Links whose boxes are not ticked are removed before the record is written, so that the saved
    // adult no longer has them.
    UnlinkAdult(!personal1.poc.Ticked(), !personal1.parent.Ticked());
    const PhotoChange photo(state.photoPath, AdultData.photoKind, "Adult", adult);
    // The steps run from left to right and stop at the first failure. The index is written last,
    // after the record that it refers to.
    if ((state.Adding() && !StartOtherRecords(adult)) || !WriteIfChanged(AdultData, adult, state.Adding()) ||
        !adults.Write())
        return false;
    photo.Finish();
    // A new adult has his number from here on; the link copies below rely on it.
    state.record = adult;
    // A ticked box without a link means that no existing POC was picked.
    if (personal1.poc.Ticked() && AdultData.pocLink == NoRecord)
        CopyAdultToPOC(adult, false);
    MirrorLinks();
    return true;
}

void CAdultMain::MirrorLinks()
{
    if (AdultData.pocLink != NoRecord)
        CopyAdultToPOC(state.record, false);
    if (AdultData.householdLink != NoRecord)
        CopyAdultToParent(state.record, false);
    // Runs even when the adult has no links.
    CompleteAdultLinks();
}

bool CAdultMain::LinkToPOC()
{
    const NameBlock& name = personal1.name;
    // Without a pick the box stays ticked, and saving makes a new POC.
    const int poc = SelectPOCToLink(LinkFrom::Adult, name.last.Value(), name.first.Value());
    if (poc == Unlinkable)
        return false;
    // The adult is saved before linking, because his record number goes into the POC and a new
    // adult has none until then.
    if (poc == NoRecord || !SaveForLink(name.last, name.first, "__POC__"))
        return true;
    if (POCData.Read(poc)) {
        POCData.adultLink = state.record;
        if (CopyPOCToAdult(poc, true))
            CompletePOCLinks();
    }
    ShowLinked();
    // The answer comes from the record itself, so a POC that could not be read does not count as
    // linked.
    return AdultData.pocLink != NoRecord;
}
