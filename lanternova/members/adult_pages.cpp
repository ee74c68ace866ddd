/*
 * Builds two pages of the adult editor on the shared AdultData record. The personal page hands the
 * record's fields to its controls when it is built, so its own load step only sets up the two
 * links. The prior service page works on a copy instead: loading fills history, the buttons move
 * entries between history and the entry fields, and storing rewrites the record from history. An
 * entry being edited is in the fields and no longer in history, so the check that puts it back has
 * to come before the store.
 */
#include "lanternova/members/adult_pages.h"

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/unit_info.h"

#include <QHeaderView>

CAdultPersonal1::CAdultPersonal1(EditorState& state)
    : FormPage("Personal #1"),
      name(AdultData.name, "Adult", state),
      poc("POC", AdultData.pocLink),
      parent("Parent", AdultData.householdLink),
      home("&Address:", AdultData.homeAddress),
      mailing(MailingBlock("&Mailing Address:", AdultData.mailingAddress)),
      homePhone("Home &Phone:", AdultData.phones[0]),
      birthDate(BirthDateField(AdultData.birthDate)),
      ssn(SSNField(AdultData.ssn)),
      licenseState(LicenseStateField(AdultData.licenseState)),
      state(state)
{
    const Item names = Grid{
        {name.last, name.first, name.middle, name.suffix},
        {Text("BSA ID#:", AdultData.bsaId).Limit(10), name.nickname, Text("Spouse:", AdultData.spouse)},
        {Captioned("Sex:", SexField(AdultData.sex)), LinkRow({poc, Gap(), parent})},
    };
    // Slot 0 of the phones is the home phone with its own row, so the other rows start at slot 1
    // and take their types from UnitInfo.
    const Item contact =
        Stack(Joined({home.Needed().Rows(),
                      {Gap(2)},
                      mailing.Rows(),
                      {PhoneHeadings(), homePhone.Home().Needed()},
                      OtherPhoneRows(std::span(AdultData.phones).subspan(1), UnitInfo.adultPhoneTypes)}));
    const Item personal = Stack{
        Row{birthDate, ssn},
        Row{LicenseField(AdultData.driversLicense), licenseState},
        Text("Church:", AdultData.church),
        Text("Employer:", AdultData.employer),
        Text("Occupation:", AdultData.occupation),
        OccupationTypeField(AdultData.occupationCode),
    };
    const Item scouting = Grid{
        {Date("&Joined Unit:", AdultData.joinedUnit), Date("Became Leader:", AdultData.becameLeader)},
        {Check("Include on leader reports", AdultData.leader), Indented(Check("Boys' Life", AdultData.boysLife))},
    };
    SetContent(Stack{
        Group("Adult", Row{names, Gap(), Buttons({name.photo})}),
        Row{Group("Address and Phone", contact),
            Stack{Group("Email", Stack(EmailRows(AdultData.email, AdultData.emailReports, true))),
                  Group("Personal", personal), Tall(Group("Scouting", scouting))}},
    });
}

void CAdultPersonal1::OnLoad()
{
    // The first flag is the same for both links and turns false as soon as state.from reports any
    // editor. The second depends on the one editor that belongs to the link.
    poc.Show(!state.from.AnyEditor(), !state.from.pocEditor);
    parent.Show(!state.from.AnyEditor(), !state.from.scoutEditor);
}

CAdultPriorService::CAdultPriorService(const EditorState& state) : FormPage("Prior Service"), state(state)
{
    list.Name("Prior Service").Headings({"From", "To", "Level", "Unit #", "Council"}).OnActivate([this] { Edit(); });
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Saving adds an entry that has both dates, so leaving must ask about it.
    for (Date* date : {&from, &to})
        date->OnChange([this] {
            if (!from.IsEmpty() && !to.IsEmpty())
                SetChanged();
        });
    SetContent(Stack{
        Group("Prior Experience", Row{from.NotAChange().Past(), to.NotAChange(), level.NotAChange(),
                                      unit.NotAChange().Limit(4), council.NotAChange().Limit(3), Wide({}), add}),
        Row{list, Buttons({remove, edit})},
    });
}

void CAdultPriorService::OnLoad()
{
    const PriorService& stored = AdultData.priorService;
    history.clear();
    // Slots without a From date are skipped, so gaps close up: entries in slots 0 and 2 become
    // rows 0 and 1, and are stored in slots 0 and 1.
    for (int i = 0; i < PriorService::Capacity; ++i) {
        if (!stored.from[i].IsEmpty())
            history.push_back(
                {stored.from[i], stored.to[i], stored.level[i], stored.unitNumber[i], stored.councilNumber[i]});
    }
    ShowEntry({.level = state.Adding() ? "Troop" : "Pack"});
    ShowHistory(0);
}

bool CAdultPriorService::OnCheck()
{
    // Two dates make an entry that still has to be added. A single date counts only if the entry
    // was taken back from the list; Add then refuses it and the page stays. Clearing both dates of
    // such an entry passes the check and leaves it out of history.
    const int dates = !from.IsEmpty() + !to.IsEmpty();
    const bool pending = dates == 2 || (dates == 1 && takenBack);
    return !pending || Add();
}

void CAdultPriorService::OnStore()
{
    // The record is emptied first, so slots after the last entry keep nothing old. The index stays
    // below Capacity because a full history disables the fields and the Add button.
    PriorService& stored = AdultData.priorService = {};
    for (int i = 0; const Service& service : history) {
        stored.from[i] = service.from.GetDate();
        stored.to[i] = service.to.GetDate();
        stored.level[i] = service.level;
        stored.unitNumber[i] = service.unit;
        stored.councilNumber[i++] = service.council;
    }
}

bool CAdultPriorService::Add()
{
    for (const auto& [date, name] : {std::pair(from, "From Date"), std::pair(to, "To Date")}) {
        if (!RequireText(date->Text(), name) || !date.Valid())
            return date.Focus(), false;
    }
    if (BadDateOrder(from.Value(), to.Value(), true))
        return from.Focus(), false;
    const Service service{from.Value(), to.Value(), level.CurrentText(), unit.Value(), council.Value()};
    // The entry goes before the first one whose From date is the same or later. Between entries
    // from 1990 and 2000, one from 1995 gets row 1; without a later one the row is the old count.
    // The row is worked out before the insertion, which invalidates the iterator.
    const auto later = std::ranges::find_if(history, [&](const Service& other) { return other.from >= service.from; });
    const int row = int(later - history.begin());
    history.insert(later, service);
    // The blank dates also reset takenBack, so the next check does not take the emptied fields for
    // an entry.
    ShowEntry({.level = "Troop"});
    AfterEdit(row);
    return true;
}

void CAdultPriorService::Edit()
{
    if (NoneSelected("Prior Service", list))
        return;
    const int row = list->CurrentRow();
    // The copy is the only one left once the entry is erased. A refused Add has not touched
    // history, so the entry can go back to the same row.
    const Service service = history[row];
    history.erase(history.begin() + row);
    // An entry that is still in the fields would be lost under this one.
    if (!OnCheck())
        return void(history.insert(history.begin() + row, service));
    ShowEntry(service);
    AfterEdit(row);
}

void CAdultPriorService::Remove()
{
    if (NoneSelected("Prior Service", list))
        return;
    history.erase(history.begin() + list->CurrentRow());
    AfterEdit(list->CurrentRow());
}

void CAdultPriorService::ShowEntry(const Service& service)
{
    from.Set(service.from);
    to.Set(service.to);
    level.SetText(service.level);
    unit.Set(service.unit);
    council.Set(service.council);
    takenBack = !service.from.IsEmpty();
}

void CAdultPriorService::ShowHistory(int selectedRow)
{
    list->clear();
    for (const Service& service : history)
        list->Add(
            QStringList{service.from.Display(), service.to.Display(), service.level, service.unit, service.council}
                .join('\t'));
    // Removing the bottom entry selects the one above it; an empty history gives -1.
    list->SelectRow(std::min(selectedRow, list->Count() - 1));
    remove.SetEnabled(!history.empty());
    edit.SetEnabled(!history.empty());
    // Editing an entry of a full history still works, since the entry has left history by now and
    // the count is one below Capacity.
    const auto enableWithRoom = [this](auto&... controls) {
        (controls.SetEnabled(history.size() < PriorService::Capacity), ...);
    };
    enableWithRoom(from, to, level, unit, council, add);
}

void CAdultPriorService::AfterEdit(int selectedRow)
{
    ShowHistory(selectedRow);
    SetChanged();
    from.Focus();
}
