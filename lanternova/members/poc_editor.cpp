/*
 * Puts a POC on a single page bound to POCData and supplies MemberEditor with the steps that read,
 * write and mirror his records. OnLoad fills the widgets that are not bound directly, such as the
 * skills and the choice of display name, and OnStore puts them back into POCData. Ticking a link
 * box runs LinkToAdult or LinkToHouseholdPerson; once a record is picked, they save the POC first,
 * because that record has to hold his number.
 */
#include "lanternova/members/poc_editor.h"

#include "lanternova/common/member_selection.h"
#include "lanternova/data/dialogs/link_pickers.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/record_updates.h"
#include "lanternova/members/poc_categories.h"
#include "lanternova/unit/define_list.h"

namespace {

Entries Categories()
{
    // Sorted by place, not by name, so the order matches the one in the categories dialog. The
    // blank entry goes in after sorting to stay first.
    Entries entries = DefinedEntries(UserList.pocCategories);
    std::ranges::sort(entries, {}, &Entry::data);
    entries.insert(entries.begin(), {"", NoRecord});
    return entries;
}

} // namespace

CPOCEdit::CPOCEdit(EditMode mode, int selection, Openers from)
    : MemberEditor(MemberKind::POC, mode, selection, from, "08.02"),
      last("&Last:", POCData.name.last),
      first("First:", POCData.name.first),
      organization("&Org/Employer:", POCData.employer),
      category("&Category:", Categories(), POCData.category),
      adult("Adult", POCData.adultLink),
      parent("Parent", POCData.householdLink)
{
    adult.makeLink = [this] { return LinkToAdult(); };
    parent.makeLink = [this] { return LinkToHouseholdPerson(last, first, POCData.householdLink); };
    adult.open = [this] { OpenLinkedAdult(POCData.adultLink); };
    parent.open = [this] { OpenLinkedHousehold(POCData.householdLink); };

    // The home phone has a row of its own. The other rows start at phones[1], which takes the
    // first default type.
    const Item contact = Stack(Joined({AddressBlock("&Address:", POCData.address).Rows(),
                                       {PhoneHeadings(), PhoneRow("Home &Phone:", POCData.phones[0]).Home()},
                                       OtherPhoneRows(std::span(POCData.phones).subspan(1), UnitInfo.adultPhoneTypes),
                                       {Gap(2)},
                                       EmailRows(POCData.email, POCData.emailReports, true),
                                       {Text("&Website:", POCData.website)}}));
    page.SetContent(Stack{
        Group("Name", Identity()),
        Row{Group("Address and Phone", contact), Stack{Tall(Skills(), 2), RemarksField(POCData.remarks)}},
    });
    AddPage(page);
    AddNavigation();
    Begin();
}

Item CPOCEdit::Identity()
{
    // An organisation needs no person.
    last.Rule([this] { return !organization.IsEmpty() || RequireText(last.Value(), "Last Name"); });
    first.Rule([this] { return !organization.IsEmpty() || RequireText(first.Value(), "First Name"); });
    for (Text* name : {&last, &first, &organization})
        name->OnChange([this] { FillListAs(); });
    // Remembered apart from the list, whose entries are rebuilt with every change of a name.
    listAs.OnChange([this] { preferredKind = POCKind(listAs.Value()); });
    listAs.MinChars(18).Tip("Your selection here controls how this POC is displayed on reports and displays; i.e., "
                            "by name or by organization.");
    const Button define = Button("Define...", [this] { DefineCategories(); }).Name("Define Categories");
    return Grid{
        {last, Row{Text("Title:", POCData.name.title), first.MinChars(10)},
         Row{Text("Initial:", POCData.name.initial), Text("Spouse:", POCData.spouse).MinChars(10)}},
        {organization, Text("Position:", POCData.position), Text("Occupation:", POCData.occupation)},
        {listAs, Row{category.MinChars(14), define}, LinkRow({adult, Gap(), parent})},
    };
}

Item CPOCEdit::Skills()
{
    skills.Sorted().Rows(7).MinChars(22).Name("Skills/Interests");
    offeredSkills.Rows(7).MinChars(22).OnActivate([this] {
        // A full skill list disables the button, and activating a row must respect that too.
        if (addSkill->isEnabled())
            AddSkill();
    });
    offeredSkills->SetEntries(DefinedEntries(UserList.pocSkills));
    const Button define = Button("Define...", [this] { DefineSkills(); }).Name("Define Skills");
    return Row{skills, Buttons({Stretch(), addSkill, removeSkill, Gap(), define, Stretch()}), offeredSkills};
}

void CPOCEdit::FillListAs()
{
    Entries choices;
    // With Lee, Ann and Acme filled in there are two choices; without the first name only Acme
    // remains.
    if (!last.IsEmpty() && !first.IsEmpty())
        choices.push_back({Format("%s,   %s", last.Value(), first.Value()), int(POCKind::Person)});
    if (!organization.IsEmpty())
        choices.push_back({organization.Value(), int(POCKind::Organization)});
    listAs.SetEntries(choices);
    listAs.Set(int(preferredKind), true);
}

void CPOCEdit::ClearRecords()
{
    POCData.Init();
    POCData.address = DefaultAddress();
    POCData.emailReports = {1, 1};
    // The selection may be something other than a category, and then the POC starts without one.
    POCData.category = InRange(selection, UserList.pocCategories) ? selection : NoRecord;
}

bool CPOCEdit::ReadRecords()
{
    return POCData.Read(state.record);
}

void CPOCEdit::OnLoad()
{
    adult.Show(!state.from.AnyEditor(), !state.from.adultEditor);
    // A household opens in the scout editor, so that is the one that would lead back.
    parent.Show(!state.from.AnyEditor(), !state.from.scoutEditor);
    preferredKind = POCData.kind;
    // OnStore compares the nickname with this to tell a copy from a nickname of its own.
    loadedFirst = POCData.name.first.Text();
    FillListAs();
    skills->clear();
    for (const FixedText<30>& skill : POCData.skills) {
        if (!skill.IsEmpty())
            skills->Add(skill);
    }
    EnableSkillButtons();
}

void CPOCEdit::OnStore()
{
    // The placeholders of a link step were not typed.
    FillListAs();
    POCData.kind = POCKind(listAs.Value());
    // The nickname that is only a copy of the first name follows a corrected one.
    if (POCData.name.nickname.IsEmpty() || POCData.name.nickname == loadedFirst)
        POCData.name.nickname = POCData.name.first;
    // Every slot is assigned, so the slots follow the rows of the list and gaps close up.
    for (int row = 0; FixedText<30> & skill : POCData.skills)
        skill = skills->TextAt(row++);
}

bool CPOCEdit::WriteRecords()
{
    IndexUpdate pocs(POCIndex);
    const int poc = pocs.Enter(state.record, POCData);
    if (poc == NoRecord)
        return false;
    // An unticked box asks for its link to be dropped, ahead of the write of POCData.
    UnlinkPOC(!adult.Ticked(), !parent.Ticked());
    if (!WriteIfChanged(POCData, poc, state.Adding()) || !pocs.Write())
        return false;
    // Set only after both writes, so that a failed save of a new POC leaves the editor adding.
    state.record = poc;
    // The box can be ticked without a link when no adult was picked. The parent box needs no such
    // step, since LinkToHouseholdPerson leaves it ticked only with a link.
    if (adult.Ticked() && POCData.adultLink == NoRecord)
        CopyPOCToAdult(poc, false);
    MirrorLinks();
    return true;
}

void CPOCEdit::MirrorLinks()
{
    if (POCData.adultLink != NoRecord)
        CopyPOCToAdult(state.record, false);
    if (POCData.householdLink != NoRecord)
        CopyPOCToParent(state.record, false);
    CompletePOCLinks();
}

void CPOCEdit::DefineCategories()
{
    if (!CheckOptionAvailable(PackSetUp))
        return;
    // SetEntries replaces the list, so the choice is put back by its place, which may now carry
    // another name.
    const int chosen = category.Value();
    CDefinePOCCategories().DoModal();
    category.SetEntries(Categories());
    category.Set(chosen);
    UpdateTitle();
}

void CPOCEdit::AddSkill()
{
    if (NoneSelected("Skill/Interest", offeredSkills))
        return;
    const QString skill = offeredSkills->CurrentText();
    // A skill that is already there in another letter case, say "camping" for "Camping", is
    // selected and not added, and nothing is marked as changed.
    for (int row = 0; row < skills->Count(); ++row) {
        if (skills->TextAt(row).compare(skill, Qt::CaseInsensitive) == 0)
            return skills->SelectRow(row);
    }
    // Add returns the row, which in a sorted list need not be the last.
    skills->SelectRow(skills->Add(skill));
    SetChanged();
    EnableSkillButtons();
}

void CPOCEdit::RemoveSkill()
{
    if (DeleteLBString("Skill/Interest", skills))
        SetChanged();
    EnableSkillButtons();
}

void CPOCEdit::DefineSkills()
{
    if (!CheckOptionAvailable(PackSetUp))
        return;
    CDefineList(UserListKind::POCSkills).DoModal();
    // Just the offered list is refilled; skills that the POC already has keep their text.
    offeredSkills->SetEntries(DefinedEntries(UserList.pocSkills));
}

void CPOCEdit::EnableSkillButtons()
{
    // POCData has a fixed number of slots, and OnStore has no place for further rows.
    addSkill.SetEnabled(skills->Count() < std::ssize(POCData.skills));
    removeSkill.SetEnabled(skills->Count() > 0);
}

bool CPOCEdit::LinkToAdult()
{
    // Without a pick the box stays ticked, and saving makes a new adult.
    const int picked = SelectAdultToLink(LinkFrom::POC, last.Value(), first.Value());
    if (picked == NoRecord)
        return CheckAddDeleteMembers(MemberChange::POCs);
    if (!SaveForLink(last, first, "__adult__"))
        return true;
    if (AdultData.Read(picked)) {
        // state.record is valid here even for a new POC, because SaveForLink has just saved him.
        AdultData.pocLink = state.record;
        if (CopyAdultToPOC(picked, true))
            CompleteAdultLinks();
    }
    ShowLinked();
    // ShowLinked has read POCData again, so this reports the stored link.
    return POCData.adultLink != NoRecord;
}
