/*
 * Builds the pages of the scout editor that hold the scout himself, his two parents and another
 * relative. The fields are bound to the shared ScoutData and ParentData when the pages are built,
 * so a record must be read into these objects and not into new ones. FamilyMemberBlock serves both
 * parents and the relative, and hands its rows to the page that lays them out. OnLoad sets what
 * depends on the record shown, and OnStore fills in or clears values that were only offered.
 */
#include "lanternova/members/scout_pages.h"

#include "kvl/foundation/widgets/pick_lists.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"

#include <QEvent>

CScoutPersonal1::CScoutPersonal1(EditorState& state)
    : FormPage("Personal #1"),
      name(ScoutData.name, "Scout", state),
      home("&Address:", ParentData.homeAddress),
      mailing(MailingBlock("&Mailing Address:", ParentData.mailingAddress)),
      homePhone("Family Home &Phone:", ParentData.homePhone),
      birthDate(BirthDateField(ScoutData.birthDate)),
      ssn(SSNField(ScoutData.ssn)),
      grade("&Grade:", ScoutData.grade),
      state(state)
{
    // Picking a sibling moves to another record and is no edit of this one.
    siblings.NotAChange().MinChars(14).Tip("Select name to switch to sibling record");
    // The drop-down list is watched, so that eventFilter can change the caption while it is open.
    siblings->view()->installEventFilter(this);
    // Room for the longer caption is kept from the start, so that the row does not shift when the
    // text changes.
    Item(siblings).caption->setMinimumWidth(fontMetrics().horizontalAdvance("Switch To:  ") + 2);
    linkSibling.NotAChange();
    const Item names = Grid{
        {name.last, name.first, name.middle, name.suffix},
        {Text("BSA ID#:", ScoutData.bsaId).Limit(10), name.nickname, siblings, Indented(linkSibling)},
    };
    const Item contact = Stack(Joined({home.Needed().Rows(),
                                       {Gap(2)},
                                       mailing.Rows(),
                                       {PhoneHeadings(), homePhone.Home().Needed()},
                                       OtherPhoneRows(ScoutData.phones, UnitInfo.scoutPhoneTypes)}));
    const Item personal = Stack{
        Row{birthDate, ssn, Needed(grade).Digits()},
        Text("School:", ScoutData.school),
        Text("Church:", ScoutData.church),
    };
    SetContent(Stack{
        Group("Scout", Row{names, Gap(), Buttons({name.photo})}),
        Row{Group("Address and Phone", contact),
            Stack{Group("Email", Stack(EmailRows(ScoutData.email, ScoutData.emailReports))),
                  Group("Personal", personal), Tall(Group("Scouting", Dates()))}},
    });
}

bool CScoutPersonal1::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        siblings.SetCaption(event->type() == QEvent::Show ? "Switch To:" : "Siblings:");
    // False lets the list handle the event as usual.
    return false;
}

Item CScoutPersonal1::Dates()
{
    // 120 months are ten years: a birth date of May 3, 2012 offers May 3, 2022. A date already
    // entered is kept.
    constexpr int WebelosAgeInMonths = 120;
    Date joined("&Joined Unit:", ScoutData.joinedUnit);
    Date serviceStar("Service Star Comp. Date:", ScoutData.serviceStarDate);
    Date eligible("Eligible Webelos:", ScoutData.eligibleWebelos);
    // Leaving the joining date offers it as the start for service stars, but only while that field
    // is empty. Text that is no date gives a blank date.
    joined.OnLeave([edit = joined.Get(), serviceStar] {
        if (serviceStar.IsEmpty())
            serviceStar.Set(edit->GetData().value_or(CDate8()));
    });
    birthDate.OnLeave([this, eligible] {
        if (eligible.IsEmpty())
            eligible.Set(birthDate.Value().AddTime(WebelosAgeInMonths, 0));
    });
    return Grid{
        {joined, serviceStar.Tip("Date used to calculate time for service stars")},
        {StageDate("Became Tiger:", ScoutData.becameTiger).Tip("Date joined Tiger Den"),
         StageDate("Became Cub:", ScoutData.becameCub).Tip("Date joined Cub/Wolf/Bear Den")},
        {eligible.Tip("Date scout turns 10 or completes 3rd grade"),
         StageDate("Became Webelos:", ScoutData.becameWebelos).Tip("Date joined Webelos Den")},
        {StageDate("Became Boy Scout:", ScoutData.becameBoyScout), Indented(Check("Boys' Life", ScoutData.boysLife))},
    };
}

Date CScoutPersonal1::StageDate(const QString& caption, DateText& date)
{
    // The field is remembered with the text in ScoutData that it shows, so that ShowStageDates can
    // look at that text again later.
    return stageDates.emplace_back(Date(caption, date), &date).first;
}

// Called after a side trip, which may have put dates into ScoutData. Only a field that is empty
// and unchanged takes the stored date, so a date that the user has typed or just cleared is not
// overwritten.
void CScoutPersonal1::ShowStageDates()
{
    for (const auto& [field, stored] : stageDates) {
        if (field.IsEmpty() && !field.Changed())
            field.Set(*stored);
    }
}

void CScoutPersonal1::OnLoad()
{
    Entries others;
    for (const int scout : ParentData.Scouts()) {
        // The scout himself and records without a last name in the index are left out. If nobody
        // remains, both the list and the link box are hidden.
        if (scout != state.record && !ScoutIndex.last[scout].IsEmpty())
            others.push_back({ScoutIndex.FormatName(scout), scout});
    }
    siblings.SetEntries(others);
    siblings.SetVisible(!others.empty());
    linkSibling.Set(!others.empty());
    linkSibling.SetVisible(!others.empty())
        .SetEnabled(IsActiveDataSet() && (state.Adding() || ConfirmSaveScoutData(state.record, false)));
}

void CScoutPersonal1::OnStore()
{
    name.Store();
    // Covers a star date that is still empty when the page is stored: a scout who joined on
    // September 1 gets September 1 here too.
    if (ScoutData.serviceStarDate.IsEmpty())
        ScoutData.serviceStarDate = ScoutData.joinedUnit;
}

FamilyMemberBlock::FamilyMemberBlock(HouseholdPerson person, const EditorState& state)
    : person(person),
      member(ParentData.Person(person)),
      last("Last:", member.name.last),
      first("First:", member.name.first),
      nickname("Nickname:", member.name.nickname),
      adult("Adult", member.adultLink),
      poc("POC", member.pocLink),
      relation("Relation:", LoadRelations(), ScoutData.relation[person]),
      sex(SexField(member.sex)),
      ssn(SSNField(member.ssn)),
      licenseState(LicenseStateField(member.licenseState)),
      tigerAdult(person == AltRelative ? "Tiger adult" : "Tiger Adult", member.tigerAdult),
      state(state)
{
    // The same function is used again in OnStore, which passes it the stored nickname and first
    // name.
    offer = OfferNickname(first, nickname);
    // A relation that names a sex sets it, until the leader chooses the sex himself.
    sex.OnChange([this] { sexChosen = true; });
    // A relation that names no sex leaves the field as it is.
    relation.OnChange([this] {
        if (const std::optional<Sex> named = SexNamedBy(Relation(relation.Value())); named && !sexChosen)
            sex.Set(int(*named));
    });
    // A Tiger's adult partner must have an adult record.
    tigerAdult.SetEnabled(IsActiveDataSet()).OnChange([this] {
        if (tigerAdult.Value() && !adult.Ticked())
            adult.Tick();
    });
    // The other half of that rule: without the adult link the Tiger mark goes too, so it cannot
    // stay behind alone.
    adult.box.OnChange([this] {
        if (!adult.Ticked())
            tigerAdult.Set(false);
    });
}

std::vector<Item> FamilyMemberBlock::NameRows() const
{
    const Check guardian = Check("Guardian", ScoutData.guardian[person])
                               .Tip("Indicates this person has legal responsibility,\nnot that s/he is a guardian "
                                    "instead of a parent.\nMost parents are also guardians.");
    return {
        Row{Needed(last).MinChars(12), Needed(first).MinChars(12)},
        Row{Text("Initial:", member.name.initial).Upper(), Text("Suffix:", member.name.suffix),
            Text(nickname).MinChars(10)},
        Row{Needed(relation), Gap(), guardian},
        Captioned("Sex:", sex),
        LinkRow({adult, Gap(), poc, Gap(), tigerAdult}),
    };
}

std::vector<Item> FamilyMemberBlock::PhoneRows() const
{
    return OtherPhoneRows(member.phones, UnitInfo.adultPhoneTypes);
}

std::vector<Item> FamilyMemberBlock::OtherRows() const
{
    // The "&" gives the relative's email a shortcut key. The two parents share a page, where one
    // key would stand for two fields, so they get none and are told apart by "Parent #1" and
    // "Parent #2".
    return Joined({{Row{ssn, LicenseField(member.driversLicense), licenseState}, Text("Employer:", member.employer),
                    Text("Occupation:", member.occupation), OccupationTypeField(member.occupationCode)},
                   EmailRows(member.email, member.emailReports, false, person == AltRelative ? "&Email:" : "Email:",
                             person == AltRelative ? QString() : Format("Parent #%d", person + 1))});
}

void FamilyMemberBlock::OnLoad()
{
    // Each record starts afresh, so a choice made for one scout's parent does not stop the
    // relation from setting the sex for the next.
    sexChosen = false;
    adult.Show(!state.from.AnyEditor(), !state.from.adultEditor);
    poc.Show(!state.from.AnyEditor(), !state.from.pocEditor);
}

void FamilyMemberBlock::OnStore()
{
    // The stored nickname is whatever the offer function makes of the nickname and the first name,
    // so both must be in the record by now.
    member.name.nickname = offer(member.name.nickname.Text(), member.name.first.Text());
    // A parent's last name is offered before it is known that there is such a parent.
    if (person != AltRelative && member.name.first.IsEmpty())
        member.name.last.Clear();
}

// One function lays out both columns, so a change to it shows for both parents.
CScoutParentalData::CScoutParentalData(const EditorState& state)
    : FormPage("Parents"), parents{{{Parent1, state}, {Parent2, state}}}
{
    const auto column = [](const QString& title, const FamilyMemberBlock& parent) {
        const Item headings = Captioned("Phone(s):", PhoneHeadings());
        std::vector<Item> phones = parent.PhoneRows();
        // The first phone row is replaced by itself with "Primary" beside it, so PhoneRows must
        // return at least one row.
        phones.front() = Row{Wide(phones.front(), 0), Label("Primary")};
        return Group(title, Stack(Joined({parent.NameRows(), {headings}, phones, {Gap(2)}, parent.OtherRows()})));
    };
    SetContent(Row{column("Parent #1", parents[0]), column("Parent #2", parents[1])});
}

// If "Smiht" was offered and is corrected to "Smith", a parent who has "Smiht" and no first name
// follows. A parent with a first name keeps his last name, unless it is empty.
void CScoutParentalData::SetScoutLastName(const QString& name)
{
    for (const FamilyMemberBlock& parent : parents) {
        // What was offered before follows a correction, until the parent has been entered.
        if (parent.last.IsEmpty() || (parent.first.IsEmpty() && parent.last.Value() == offeredName))
            parent.last.Set(name);
    }
    offeredName = name;
}

void CScoutParentalData::OnLoad()
{
    // Nothing has been offered for this record yet, so a last name that it brings along is not
    // mistaken for an offer and replaced.
    offeredName.clear();
    for (FamilyMemberBlock& parent : parents)
        parent.OnLoad();
}

void CScoutParentalData::OnStore()
{
    for (FamilyMemberBlock& parent : parents)
        parent.OnStore();
}

// The relative has an address and a home phone of his own in ParentData, apart from those of the
// scout's family.
CScoutAltRelative::CScoutAltRelative(const EditorState& state)
    : FormPage("Alt Relative"),
      relative(AltRelative, state),
      home("&Address:", ParentData.altHomeAddress),
      mailing(MailingBlock("&Mailing Address:", ParentData.altMailingAddress)),
      homePhone("Home &Phone:", ParentData.altHomePhone)
{
    const Item person = Stack(Joined({relative.NameRows(),
                                      {Text("Spouse:", ParentData.altSpouse)},
                                      relative.OtherRows(),
                                      {Text("&Remarks:", ParentData.altRemarks)}}));
    const Item contact = Stack(Joined(
        {home.Needed().Rows(), mailing.Rows(), {PhoneHeadings(), homePhone.Home().Needed()}, relative.PhoneRows()}));
    // The row builder takes a range of vehicles, so the single one is passed as a range of length
    // one.
    const Item vehicle = Row{VehicleRows({&ParentData.altVehicle, 1}, {"Vehicle:"}, true), Gap(),
                             Stack{Stretch(), Check("Link vehicles to adult", ParentData.altLinkVehicles)}};
    SetContent(Stack{
        Row{Group("Relative", person), Group("Address and Phone", contact)},
        Tall(Group("Family Vehicle", vehicle), 0),
    });
}
