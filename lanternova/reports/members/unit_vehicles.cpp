/*
 * Lists the vehicles of scouts' households and of adults, with drivers, phones, licences and
 * insurance. BuildReport calls PrintScouts once for all scouts or once for each chosen den, then
 * PrintAdults. Both walk the members, gather one household or adult in a Block and print it whole.
 * AddVehicle adds to vehicleCount as it goes, and listed remembers the scouts whose household has
 * been met, so that linked siblings neither repeat a household unasked nor count its vehicles
 * twice.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/household_names.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

// The cells before the second label add up to 44 columns here and in the next three layouts (2 +
// 12 + 30, or 16 + 3 + 25), which keeps those labels under one another. A phone fills two cells, 3
// and 20 wide, from one value, split at its tab.
const Layouts NameLine{Left(44).Bold(), Left(11).Bold(), Left(3), Left(20)};
const Layouts DriverLine{Left(2), Left(12).Bold(), Left(30), Left(11).Bold(), Left(21), Left(4).Bold(), Left(3)};
const Layouts RelativeLine{Left(2), Left(12).Bold(), Left(30), Left(11).Bold(), Left(3), Left(20)};
const Layouts CellAndLicense{Left(16), Left(3), Left(25), Left(11).Bold(), Left(21), Left(4).Bold(), Left(3)};
const Layouts VehicleLine{Left(2), Left(12).Bold(), Left(32), Left(11).Bold(), Left(15), Left(11).Bold(), Left(10)};

// A make or a model makes a vehicle; a year or a licence plate alone does not.
bool IsPresent(const VEHICLE& vehicle)
{
    return !vehicle.make.IsEmpty() || !vehicle.model.IsEmpty();
}

QString FormatInsurance(const VEHICLE& vehicle)
{
    // Nothing is printed only when all three amounts are missing. Otherwise both slashes stay, so
    // that each amount keeps its place: 100 and 300 without a property amount give "100 / 300 / ".
    if (vehicle.insurancePerPerson.IsEmpty() && vehicle.insurancePerAccident.IsEmpty() &&
        vehicle.propertyInsurance.IsEmpty())
        return {};
    return Format("%s / %s / %s", vehicle.insurancePerPerson, vehicle.insurancePerAccident, vehicle.propertyInsurance);
}

QString Phone(const PHONE_NUMBER& phone)
{
    return ReportPhone(phone);
}

QString License(const FixedText<20>& number)
{
    return DisplayProtectedField(ProtectedField::DriversLicense, number);
}

// The dialog and its report in one: the controls write to options and newPage, and the printing
// methods read them from there.
class CRepUnitVehicles : public ReportDialog {
public:
    CRepUnitVehicles() : ReportDialog("Unit Vehicles", "10.07r")
    {
        // Clearing one of the two boxes ticks the other, so the report has at least one kind of
        // member to list. OnSort follows, because the separate pages depend on both boxes.
        scouts.box.Follow([this](bool on) {
            if (!on)
                adults.box.Set(true);
            OnSort();
        });
        adults.box.Follow([this](bool on) {
            if (!on)
                scouts.box.Set(true);
            OnSort();
        });
        sort.Follow([this](int) { OnSort(); });
        SetContent(Row{
            Stack{scouts, Group("Sort By", Stack{sort, Indented(den)}), adults},
            Gap(12),
            Stack{
                Check("Include cell phone", options.includeCellPhone),
                Check("Include alternate relative", options.includeAltRelative),
                Check("Include households with no vehicles", options.includeNoVehicles),
                Check("Include duplicate parent vehicles for linked siblings", options.includeDuplicates),
                separatePages,
                Check("Double space", options.doubleSpace),
            },
        });
    }

private:
    void OnLoad() override { OnSort(); }

    void OnSort()
    {
        // 1 is the second radio choice, "Group By Den".
        const bool byDen = sort.Value() == 1;
        const bool both = scouts.box.Value() && adults.box.Value();
        if (!byDen) {
            // An alphabetical list has no den to choose, so the choice goes back to the whole
            // pack. Without adults it is also a single group, and the tick for separate pages is
            // taken away.
            den.Set(WholePack, true);
            if (!adults.box.Value())
                separatePages.Set(false);
        }
        // Separate pages are offered where there can be more than one group: several dens, or
        // scouts and adults.
        separatePages.SetEnabled(byDen || both);
        den.SetEnabled(byDen);
    }

    void OnStore() override { options.sortByDenCopy = options.sortByDen; }

    bool BuildReport() override
    {
        if (!StartUnitReport("Vehicles"))
            return false;
        StartPage();
        // The count and the marks start afresh with each report. They are shared by all the dens,
        // so a sibling listed in one den is known as a repeat in the next.
        vehicleCount = 0;
        listed.assign(MaxScouts, false);
        if (options.includeScouts) {
            if (!options.sortByDen) {
                // An alphabetical list of scouts gets its "Scouts" heading only when adults follow
                // and the two must be told apart.
                PrintScouts(scouts.Records(), "Scouts", options.includeAdults != 0);
            } else {
                for (const int number : ChosenDens(den.Value())) {
                    // A den with no household listed adds neither a page nor a blank line.
                    if (PrintScouts(ScoutsOfDen(scouts.Records(), number), DenDisplayName(number), true) == 0)
                        continue;
                    if (newPage)
                        FormFeed(1, false);
                    else
                        BlankLine(!options.doubleSpace);
                }
            }
        }
        if (options.includeAdults)
            PrintAdults();
        // The total is given only when the groups run on without page breaks.
        if (!newPage)
            Report.countText = Format("   ( %d Vehicle%s )", vehicleCount, Plural(vehicleCount));
        return EndReport();
    }

    // Gives the number of households listed.
    int PrintScouts(const std::vector<int>& members, const QString& group, bool titled)
    {
        int listedHere = 0;
        bool pending = titled;
        Header.group = titled ? group : QString();
        WalkMembers(MemberKind::Scout, members, [&](int scout) {
            // Read before the marks below are set, or each scout would look like a repeat of
            // himself. If scouts 4 and 9 are linked, the visit to 4 marks both; at 9 this is true,
            // and the household is passed over or, with duplicates included, printed without being
            // counted again.
            const bool again = listed[scout];
            if (again && !options.includeDuplicates)
                return;
            listed[scout] = true;
            for (const int brother : ParentData.Scouts()) {
                // The list of linked scouts may hold numbers that are no index into listed, which
                // has MaxScouts entries.
                if (brother >= 0 && brother < MaxScouts)
                    listed[brother] = true;
            }
            if (!options.includeNoVehicles && !IsPresent(ParentData.vehicles[0]) && !IsPresent(ParentData.vehicles[1]))
                return;
            // Called only after the tests above, so a group in which nobody qualifies gets no
            // heading.
            PrintGroup(pending);
            ++listedHere;
            Block block;
            block.Add(NameLine, {ReportName(MemberKind::Scout, scout), "Phone:", Phone(ParentData.homePhone)});
            for (const int parent : {Parent1, Parent2})
                AddParent(block, parent);
            // AddVehicle takes this by reference and clears it with the first vehicle it prints.
            // If the first slot is empty, the label moves to the second vehicle.
            bool first = true;
            for (const VEHICLE& vehicle : ParentData.vehicles)
                AddVehicle(block, vehicle, first, !again);
            if (options.includeAltRelative && HasAltRelative() && IsPresent(ParentData.altVehicle))
                AddRelative(block, !again);
            BuildReportLines(block);
            BlankLine(options.doubleSpace);
        });
        return listedHere;
    }

    // Without a cell phone to show, the bare tab still fills the two cells of a phone, and the
    // licence after it keeps its column.
    QString CellPhone(std::span<const PHONE_NUMBER> phones) const
    {
        const std::optional<PHONE_NUMBER> cell = GetPhone(PhoneType::Cellular, phones);
        return options.includeCellPhone && cell ? Phone(*cell) : "\t";
    }

    void AddParent(Block& block, int parent) const
    {
        const FamilyMember& person = ParentData.Person(parent);
        // The nickname decides whether there is a parent to print; without one the licence and the
        // cell phone are left out too.
        if (person.name.nickname.IsEmpty())
            return;
        block.Add(DriverLine, {"", RelationLabel[ScoutData.relation[parent]] + ':', PersonName(parent),
                               "Drivers Lic:", License(person.driversLicense), "ST:", person.licenseState});
        const std::optional<PHONE_NUMBER> cell = GetPhone(PhoneType::Cellular, person.phones);
        if (options.includeCellPhone && cell)
            block.Add({Left(16), Left(3), Left(15)}, {"", Phone(*cell)});
    }

    static QString PersonName(int person)
    {
        return GetParentFirstName(person, Preferences.formalNames) + ' ' + GetParentLastName(person);
    }

    void AddRelative(Block& block, bool counted)
    {
        const FamilyMember& relative = ParentData.altRelative;
        block.Blank(options.doubleSpace);
        block.Add(RelativeLine, {"", RelationLabel[ScoutData.relation[AltRelative]] + ':', PersonName(AltRelative),
                                 "Phone:", Phone(ParentData.altHomePhone)});
        block.Add(CellAndLicense, {"", CellPhone(relative.phones), "Drivers Lic:", License(relative.driversLicense),
                                   "ST:", relative.licenseState});
        // The relative has one vehicle, so the flag starts anew here and the singular label is
        // always printed.
        bool first = true;
        AddVehicle(block, ParentData.altVehicle, first, counted, "Vehicle:");
    }

    // Adds one line for a vehicle that is present and leaves the block, the flag and the count
    // alone for one that is not. A repeated household passes counted as false: its vehicles are
    // printed but not added to the total.
    void AddVehicle(Block& block, const VEHICLE& vehicle, bool& first, bool counted,
                    const QString& label = "Vehicle(s):")
    {
        if (!IsPresent(vehicle))
            return;
        // Five belts and a hitch end the text with "(5 belts + hitch)".
        const QString belts = Format("%s %s %s (%d belts%s)", vehicle.year, vehicle.make, vehicle.model,
                                     vehicle.seatBelts, vehicle.trailerHitch ? " + hitch" : "");
        block.Add(VehicleLine, {"", first ? label : QString(), belts, "Insurance:", FormatInsurance(vehicle),
                                "Lic Plate:", vehicle.licensePlate});
        first = false;
        // The bool adds 1 or 0.
        vehicleCount += counted;
    }

    void PrintAdults()
    {
        // Adults get a page of their own when separate pages are wanted; where they follow on the
        // same page, a blank line parts them from what stands above.
        if (newPage || LinesOnPage() < 5) {
            EndPage();
            StartPage();
        } else {
            BlankLine();
        }
        bool pending = true;
        Header.group = "Adults";
        WalkMembers(MemberKind::Adult, adults.Records(), [&](int adult) {
            if (!options.includeNoVehicles && !IsPresent(AdultData.vehicles[0]) && !IsPresent(AdultData.vehicles[1]))
                return;
            PrintGroup(pending);
            Block block;
            block.Add(NameLine, {ReportName(MemberKind::Adult, adult), "Phone:", Phone(AdultData.phones[0])});
            block.Add({Left(14), Left(3), Left(27), Left(11).Bold(), Left(21), Left(4).Bold(), Left(3)},
                      {"", CellPhone(AdultData.phones), "Drivers Lic:", License(AdultData.driversLicense),
                       "ST:", AdultData.licenseState});
            bool first = true;
            // Adults are not checked for repeats, so each vehicle printed here counts.
            for (const VEHICLE& vehicle : AdultData.vehicles)
                AddVehicle(block, vehicle, first, true);
            BuildReportLines(block);
            BlankLine(options.doubleSpace);
        });
    }

    // Has to stay above the controls: members are initialised in the order of their declaration,
    // and the controls bind to these fields. The same holds for newPage and separatePages.
    UnitVehicleOptions& options = Remember(Preferences.reports.unitVehicles);
    std::int32_t newPage = 0; // not remembered
    IncludeMembers scouts{"Include scouts", MemberKind::Scout, options.includeScouts};
    Radio sort{"", {"Alphabetically", "Group By Den"}, options.sortByDen};
    Combo den{"Den:", RosterDenChoices()};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults};
    Check separatePages{"Print each group on separate page", newPage};
    int vehicleCount = 0;
    std::vector<bool> listed;
};

} // namespace

void RunUnitVehicles()
{
    CRepUnitVehicles().DoModal();
}
