/*
 * Offers the adults' data as items for a report that the user lays out, and prints the chosen
 * adults with them. AdultItems builds the catalogue; its functions read the shared AdultData
 * record only when a line is printed, so the adult's record must be in memory by then. The dialog
 * hands the catalogue to the designer, binds its remembered options and supplies the walk:
 * StartDesign fixes the columns, then WalkMembers calls PrintMemberLines for the adults, and
 * EndReport closes the report.
 */
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/custom/custom_designer.h"
#include "lanternova/reports/custom/custom_reports.h"

namespace {

const LayoutKind AdultLayouts{".cra", " New Report", "Adult Custom Report", "No custom report selected."};

// Remembered designs keep an item's place in this list, while stored layouts keep its name. An
// item inserted in the middle therefore shifts the former, and a renamed item is no longer found
// by the latter. Name must stay at place 1, which the designer picks for a new report.
CustomCatalogue AdultItems()
{
    // This names a part of AdultData and not a copy, so the health form items show the adult in
    // memory when they run.
    const MedicalData& medical = AdultData.medical;
    const auto phone = [](PhoneType type) { return ItemText([type] { return PhoneOfType(AdultData.phones, type); }); };
    CustomCatalogue items{
        {},
        {"Name", 30, [](int adult) { return QStringList{ReportName(MemberKind::Adult, adult)}; }},
        {"Spouse", 16, ItemText([] { return AdultData.spouse.Text(); })},
        {"Home Address", 30, [](int) { return PackAddress(true, AdultData.homeAddress); }, true},
        {"Mailing Address", 30, [](int) { return PackAddress(true, AdultData.mailingAddress); }, true},
        {"Home Phone", 18, phone(PhoneType::Home)},
        {"Work Phone", 18, phone(PhoneType::Work)},
        {"Fax", 18, phone(PhoneType::Fax)},
        {"Cellular", 18, phone(PhoneType::Cellular)},
        {"Pager", 18, phone(PhoneType::Pager)},
        {"Voice Mail", 18, phone(PhoneType::VoiceMail)},
        {"Other Phone", 18, phone(PhoneType::Other)},
        {"Email 1", 30, ItemText([] { return GetAdultEmail(0); })},
        {"Email 2", 30, ItemText([] { return GetAdultEmail(1); })},
        {"BSA ID#", 10, ItemText([] { return AdultData.bsaId.Text(); })},
        {"DOB", 10,
         ItemText([] { return DisplayDate(DisplayProtectedField(ProtectedField::DOB, AdultData.birthDate)); })},
        {"SSN", 12, ItemText([] { return DisplayProtectedField(ProtectedField::SSN, AdultData.ssn.Text()); })},
        {"Drivers Lic", 20,
         ItemText([] { return DriversLicense(AdultData.driversLicense.Text(), AdultData.licenseState.Text()); })},
        {"Church", 30, ItemText([] { return AdultData.church.Text(); })},
        {"Employer", 30, ItemText([] { return AdultData.employer.Text(); })},
        {"Occupation", 30, ItemText([] { return AdultData.occupation.Text(); })},
        {"Boys' Life", 10, ItemText([] { return CheckText(AdultData.boysLife); })},
        {"Joined Unit", 14, ItemText([] { return DisplayDate(AdultData.joinedUnit); })},
        {"Became Leader", 14, ItemText([] { return DisplayDate(AdultData.becameLeader); })},
        {"Health Form A", 14, ItemText([&] { return DisplayDate(medical.healthFormA); })},
        {"Health Form B", 14, ItemText([&] { return DisplayDate(medical.healthFormB); })},
        {"Health Form C", 14, ItemText([&] { return DisplayDate(medical.healthFormC); })},
    };
    for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
        // The slot is captured by value, since the loop is over by the time the item prints. Slot
        // 0 is labelled "Lead Pos #1".
        items.push_back({Format("Lead Pos #%d", slot + 1), 20,
                         ItemText([slot] { return AdultData.positions.title[slot].Text(); })});
        items.push_back({Format("Lead Pos #%d Date", slot + 1), 14,
                         ItemText([slot] { return DisplayDate(AdultData.positions.date[slot]); })});
    }
    AddUserFields(items, UnitInfo.adultLabels, AdultData.otherFields);
    return items;
}

class CRepCustomAdults : public CustomDesigner {
public:
    CRepCustomAdults() : CustomDesigner("Custom Report - Adults", AdultLayouts, AdultItems())
    {
        // UseOptions replaces the title and check controls, so Content must follow it to lay out
        // the bound ones.
        UseOptions({saved.title, saved.items, saved.doubleSpace, saved.alwaysPortrait});
        SetContent(Content(adults, {}));
    }

private:
    // A new design takes the remembered double spacing; portrait stays as the user left it.
    void ShowOptions(const CUSTOM_REPORT_LAYOUT* layout) override
    {
        if (!layout)
            doubleSpace.Set(Preferences.reports.customAdults.doubleSpace);
    }

    // Design has already filled in the title, the items and both checks, and this dialog has no
    // option of its own to add.
    void DesignOptions(CUSTOM_REPORT_LAYOUT&) const override {}

    bool BuildReport() override
    {
        if (!StartDesign())
            return false;
        WalkMembers(MemberKind::Adult, adults.Records(), [this](int adult) { PrintMemberLines(adult); },
                    {.doubleSpace = saved.doubleSpace != 0});
        return EndReport();
    }

    CustomAdultsOptions& saved = Remember(Preferences.reports.customAdults);
    SelectionCombo adults{"Include:", MemberKind::Adult, AllMembers};
};

} // namespace

void RunCustomAdults()
{
    // The dialog is built anew for each call, so the catalogue takes the unit's current labels for
    // the user-defined fields.
    CRepCustomAdults().DoModal();
}
