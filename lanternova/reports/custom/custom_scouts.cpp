/*
 * Lets the user choose items about scouts in a dialog and prints the chosen ones for the selected
 * scouts. The catalogue pairs item labels with functions that run at print time. Most of those
 * functions take no scout number and read the global ScoutData, ParentData and Advancement, so
 * these must hold the right scout before a scout's lines are printed. BuildReport puts the
 * selection in order and passes a print function to a walk over it. The sort order and the
 * page-break choice move between the dialog and a saved layout through ShowOptions and
 * DesignOptions.
 */
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/custom/custom_designer.h"
#include "lanternova/reports/custom/custom_reports.h"

namespace {

// The values are the positions of the buttons in the "Sort By" radio, and they are also what
// preferences and layouts store. Reordering the buttons would give stored choices another meaning.
enum class Sort { ByName = 0, ByBirthDate = 1, ByDen = 2 };

const LayoutKind ScoutLayouts{".crs", " New Report", "Scout Custom Report", "No custom report selected."};

// Keeps a reference and formats the address only when the item is printed, so it shows the record
// of that moment. The argument must outlive the catalogue; the callers pass fields of the global
// ParentData.
CustomValue Address(const ADDRESS& address)
{
    return [&address](int) { return PackAddress(true, address); };
}

// The order here is the order of the phone items in the catalogue, for the scout as well as for
// the parents and the alternate relative.
const std::array<std::pair<const char*, PhoneType>, 6> PhoneKinds{{{"Work", PhoneType::Work},
                                                                   {"Fax", PhoneType::Fax},
                                                                   {"Cellular", PhoneType::Cellular},
                                                                   {"Pager", PhoneType::Pager},
                                                                   {"Voice Mail", PhoneType::VoiceMail},
                                                                   {"Other", PhoneType::Other}}};

// The items of a parent or of the alternate relative, who also has a spouse and a home of his own.
void AddPerson(CustomCatalogue& items, const QString& prefix, int person)
{
    const bool alt = person == AltRelative;
    // Read once and captured by value below, so the label and the printed name agree even if the
    // preference changes while the dialog is open.
    const bool formal = Preferences.formalNames != 0;
    // Fetches the person anew at each call. A reference taken once here would tie the items to
    // whatever Person returned while the catalogue was being built.
    const auto member = [person]() -> const FamilyMember& { return ParentData.Person(person); };
    const auto first = [=] { return GetParentFirstName(person, formal); };
    items.push_back({Format("%s %s", prefix, formal ? "First Name" : "Nickname"), 22, ItemText(first)});
    items.push_back({prefix + " Full Name", 30, ItemText([=] { return first() + ' ' + GetParentLastName(person); })});
    // These fields exist once in ParentData and are read without the person index, so they may be
    // offered for the alternate relative alone.
    if (alt) {
        items.push_back({prefix + " Spouse", 16, ItemText([] { return ParentData.altSpouse.Text(); })});
        items.push_back({prefix + " Home Address", 30, Address(ParentData.altHomeAddress), true});
        items.push_back({prefix + " Mail Address", 30, Address(ParentData.altMailingAddress), true});
        items.push_back({prefix + " Home Ph", 18, ItemText([] { return PlainPhone(ParentData.altHomePhone); })});
    }
    for (const auto& [kind, type] : PhoneKinds) {
        // Work and Other say too little by themselves and get a suffix: "Parent #1 Work Ph", but
        // "Parent #1 Fax".
        const QString name = type == PhoneType::Work || type == PhoneType::Other ? QString(kind) + " Ph" : kind;
        items.push_back({prefix + ' ' + name, 18, ItemText([=] { return PhoneOfType(member().phones, type); })});
    }
    // The index passed on counts from 0, the label from 1.
    for (const int n : {0, 1})
        items.push_back(
            {Format("%s Email %d", prefix, n + 1), 30, ItemText([=] { return GetParentEmail(person, n); })});
    items.push_back({prefix + " SSN", 12,
                     ItemText([=] { return DisplayProtectedField(ProtectedField::SSN, member().ssn.Text()); })});
    items.push_back({prefix + " Drivers Lic", 20, ItemText([=] {
                         return DriversLicense(member().driversLicense.Text(), member().licenseState.Text());
                     })});
    items.push_back({prefix + " Employer", 30, ItemText([=] { return member().employer.Text(); })});
    items.push_back({prefix + " Occupation", 30, ItemText([=] { return member().occupation.Text(); })});
}

// Built anew for each dialog: the user field labels and the formal-names preference name some of the items.
CustomCatalogue ScoutItems()
{
    // The [&] captures below reach through this reference to the global ScoutData, so they stay
    // valid after the function returns. Were this a local copy, they would dangle and show old
    // data.
    const MedicalData& medical = ScoutData.medical;
    CustomCatalogue items{
        {},
        {"Name", 30, [](int scout) { return QStringList{ReportName(MemberKind::Scout, scout)}; }},
        {"Home Address", 30, Address(ParentData.homeAddress), true},
        {"Mailing Address", 30, Address(ParentData.mailingAddress), true},
        {"Home Phone", 18, ItemText([] { return PlainPhone(ParentData.homePhone); })},
    };
    for (const auto& [kind, type] : PhoneKinds) {
        const QString name = type == PhoneType::Work || type == PhoneType::Other ? QString(kind) + " Phone" : kind;
        items.push_back({name, 18, ItemText([type] { return PhoneOfType(ScoutData.phones, type); })});
    }
    // A rank date is shown only when there is a current rank; otherwise the item is empty. The den
    // is looked up by scout number, so that item takes the argument the others ignore.
    const std::vector<CustomItem> more{
        {"Email 1", 30, ItemText([] { return GetScoutEmail(0); })},
        {"Email 2", 30, ItemText([] { return GetScoutEmail(1); })},
        {"BSA ID#", 10, ItemText([] { return ScoutData.bsaId.Text(); })},
        {"DOB", 10,
         ItemText([] { return DisplayDate(DisplayProtectedField(ProtectedField::DOB, ScoutData.birthDate)); })},
        {"Age", 5, ItemText(ScoutAge)},
        {"SSN", 12, ItemText([] { return DisplayProtectedField(ProtectedField::SSN, ScoutData.ssn.Text()); })},
        {"Grade", 7, ItemText([] { return ScoutData.grade.Text(); })},
        {"School", 30, ItemText([] { return ScoutData.school.Text(); })},
        {"Church", 30, ItemText([] { return ScoutData.church.Text(); })},
        {"Boys' Life", 10, ItemText([] { return CheckText(ScoutData.boysLife); })},
        {"Joined Unit", 14, ItemText([] { return DisplayDate(ScoutData.joinedUnit); })},
        {"Health Form A", 14, ItemText([&] { return DisplayDate(medical.healthFormA); })},
        {"Health Form B", 14, ItemText([&] { return DisplayDate(medical.healthFormB); })},
        {"Health Form C", 14, ItemText([&] { return DisplayDate(medical.healthFormC); })},
        {"Emergency Contact", 30, ItemText([&] { return medical.emergencyContact[0].Text(); })},
        {"Emergency Phone", 18, ItemText([&] { return PlainPhone(medical.emergencyPhone[0]); })},
        {"Emergency Contact #2", 30, ItemText([&] { return medical.emergencyContact[1].Text(); })},
        {"Emergency Phone #2", 18, ItemText([&] { return PlainPhone(medical.emergencyPhone[1]); })},
        {"Highest Rank", 15, ItemText(ScoutBadge)},
        {"Date of Rank", 14,
         ItemText([] { return CurrentRank() == Rank::None ? QString() : DisplayDate(CurrentRankDate()); })},
        {"Leadership Pos", 20, ItemText([] { return Advancement.CurrentDennerPosition(); })},
        {"Lead Pos Date", 20, ItemText([] { return DisplayDate(Advancement.CurrentDennerStartDate()); })},
        {"Den", 20, [](int scout) { return QStringList{DenDisplayName(UnitInfo.DenOf(scout))}; }},
    };
    items.insert(items.end(), more.begin(), more.end());
    AddUserFields(items, UnitInfo.scoutLabels, ScoutData.otherFields);
    AddPerson(items, "Parent #1", Parent1);
    AddPerson(items, "Parent #2", Parent2);
    AddPerson(items, "Alt Parent", AltRelative);
    return items;
}

class CRepCustomScouts : public CustomDesigner {
public:
    // ScoutItems() runs before the members of this class exist, so it can depend on global data
    // only.
    CRepCustomScouts() : CustomDesigner("Custom Report - Scouts", ScoutLayouts, ScoutItems())
    {
        UseOptions({saved.title, saved.items, saved.doubleSpace, saved.alwaysPortrait});
        den.Name("Den");
        sort.Follow([this](int) { OnSortBy(); });
        SetContent(Content(scouts, Stack{Group("Sort By", Row{sort, Stack{Stretch(), den}}), separatePages}));
    }

private:
    // Keeps the den list and the page-break box in line with the sort order. By den, both are
    // enabled. By name or birth date, the den goes back to the whole pack and the page-break tick
    // is cleared, so no choice lingers in a disabled control.
    void OnSortBy()
    {
        const Sort choice = Sort(sort.Value());
        if (choice == Sort::ByName || choice == Sort::ByBirthDate)
            separatePages.Set(false);
        if (choice != Sort::ByDen)
            den.Set(WholePack);
        den.SetEnabled(choice == Sort::ByDen);
        separatePages.SetEnabled(choice >= Sort::ByDen);
    }

    void ShowOptions(const CUSTOM_REPORT_LAYOUT* layout) override
    {
        const CustomScoutsOptions& remembered = Preferences.reports.customScouts;
        // A null layout means that the remembered preferences fill the dialog. With a layout,
        // double spacing and portrait are left alone here and only the page breaks and the sort
        // order are taken from it.
        if (!layout) {
            doubleSpace.Set(remembered.doubleSpace);
            alwaysPortrait.Set(remembered.alwaysPortrait);
        }
        separatePages.Set(layout ? layout->separatePages : remembered.separatePages);
        sort.Set(layout ? layout->sortBy : remembered.sortBy);
    }

    void DesignOptions(CUSTOM_REPORT_LAYOUT& layout) const override
    {
        // A negative value, with no button chosen, is stored as 0, which is alphabetical.
        layout.sortBy = std::max(sort.Value(), 0);
        layout.separatePages = separatePages.Value();
    }

    bool BuildReport() override
    {
        if (!StartDesign())
            return false;
        const auto print = [this](int scout) { PrintMemberLines(scout); };
        // The rank and leadership items need the advancement data, so the walk is asked to provide
        // it for each scout.
        const WalkOptions walk{.withAdvancement = true, .doubleSpace = saved.doubleSpace != 0};
        // Not const, because SortByBirthday reorders it in place.
        std::vector<int> selected = scouts.Records();
        if (Sort(saved.sortBy) == Sort::ByDen) {
            WalkDens(selected, den.Value(), saved.separatePages != 0, print, walk);
        } else {
            // For the alphabetical choice nothing is sorted here: the scouts are printed in the
            // order in which Records() returned them.
            if (Sort(saved.sortBy) == Sort::ByBirthDate)
                SortByBirthday(selected);
            WalkMembers(MemberKind::Scout, selected, print, walk);
        }
        return EndReport();
    }

    // Must stay ahead of the controls: members are initialized in the order of declaration, and
    // the sort radio and the page-break box take their starting values from it.
    CustomScoutsOptions& saved = Remember(Preferences.reports.customScouts);
    SelectionCombo scouts{"Include:", MemberKind::Scout};
    Radio sort{"", {"Alphabetically", "Date of Birth", "Group by Den"}, saved.sortBy};
    Combo den{"", RosterDenChoices()};
    Check separatePages{"Print each group on a separate page", saved.separatePages};
};

} // namespace

// The dialog is a temporary that lives until DoModal returns, so nothing of its state carries over
// to the next run except what was saved.
void RunCustomScouts()
{
    CRepCustomScouts().DoModal();
}
