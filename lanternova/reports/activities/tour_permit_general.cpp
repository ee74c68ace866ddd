/*
 * Lays out the general page of the tour permit and ties its controls to the fields of TourPermit.
 * Each list of adults comes from AdultList, which also records where that list's choice is kept,
 * so that OnStore can go over them all. Choosing a trained adult runs LookUp, which fills the date
 * fields beside the list from that adult's training record.
 */
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/reports/activities/tour_permit_pages.h"

namespace {

const QStringList TripTypes{"Day Trip", "Short Term Camp", "Long Term Camp", "High Adventure"};
constexpr int MostDays = 999;

} // namespace

Combo CTourPermitGeneral::AdultList(const QString& caption, std::int32_t& adult)
{
    Entries entries{{"", NoRecord}};
    for (const int number : AdultIndex.Records())
        entries.push_back({AdultIndex.FormatName(number), number});
    Combo list = Combo(caption, entries, adult).MinChars(24);
    // The pointer kept here leads into the global TourPermit, so OnStore can still write through
    // it long after this call; adult must therefore never refer to a local variable.
    adults.emplace_back(list, &adult);
    return list;
}

void CTourPermitGeneral::LookUp(const QComboBox* list, const std::vector<std::pair<Date, const char*>>& courses)
{
    ADULT_DATA adult;
    const int chosen = list->currentIndex() < 0 ? NoRecord : list->currentData().toInt();
    // Without a usable record read stays false, and the loop then empties each field. A date typed
    // earlier is replaced as well: for an adult with SSD but no SA, the swim date is filled and
    // the afloat date is cleared.
    const bool read = chosen >= 0 && chosen < MaxAdults && adult.Read(chosen);
    for (const auto& [field, code] : courses) {
        const std::optional<QString> latest = read ? LatestCourseDate(adult.training, code) : std::nullopt;
        field.Set(CDate8(latest.value_or(QString())));
    }
}

CTourPermitGeneral::CTourPermitGeneral()
    : FormPage("General"), tripType("Type of Trip:", TripTypes, TourPermit.tripType)
{
    std::array<SafetyTraining, 2>& safety = TourPermit.safetyTraining;
    const auto trainedRow = [&](int n) {
        const Date swim("Safe Swim", safety[n].safeSwim);
        const Date afloat("Safety Afloat", safety[n].safetyAfloat);
        const Date climb("Climb on Safely", safety[n].climbOnSafely);
        Combo list = AdultList(n == 0 ? "Trained Adult:" : "Second Trained Adult:", TourPermit.safetyAdult[n]);
        // The handler runs after the constructor has returned, so it takes copies of the date
        // controls and of the list's pointer; references to these locals would dangle.
        list.OnChange([=, box = list.Get()] { LookUp(box, {{swim, "SSD"}, {afloat, "SA"}, {climb, "S74"}}); });
        return std::vector<Item>{list, swim, afloat, climb};
    };
    const auto trainedAdult = [this](const QString& caption, std::int32_t& adult, DateText& date, const char* code) {
        const Date taken("Date Taken:", date);
        Combo list = AdultList(caption, adult);
        list.OnChange([=, box = list.Get()] { LookUp(box, {{taken, code}}); });
        return std::vector<Item>{list, taken};
    };
    const Text agency = Text("Agency", TourPermit.cprAgency).Limit(24);
    const Date cprDate("CPR Date Taken:", TourPermit.cprDate);
    Combo cpr = AdultList("CPR Trained Adult:", TourPermit.cprAdult);
    // The agency belongs to the adult chosen before, and LookUp brings only dates, so it is
    // emptied for the user to enter again.
    cpr.OnChange([=, box = cpr.Get()] {
        agency.Set({});
        LookUp(box, {{cprDate, "ACPR"}});
    });

    const Item information = Grid{
        {pack, Combo("Permit Type:", {"Local", "National"}, TourPermit.permitType), tripType},
        {Text("Purpose of Trip:", TourPermit.purpose).Limit(29),
         Text("From (City/State):", TourPermit.fromPlace).Limit(29),
         Text("To (City/State):", TourPermit.toPlace).Limit(29)},
        {Date("Departure Date:", TourPermit.departureDate), Date("Return Date:", TourPermit.returnDate),
         Number("Total Days:", {EditKind::Number, 0, MostDays}, TourPermit.totalDays)},
        {Check("Accident insurance in force", TourPermit.accidentInsurance),
         Text("Company/Policy#:", TourPermit.insurancePolicy).Limit(29)},
    };
    const Item leaders = Grid{
        {AdultList("Tour Leader:", TourPermit.tourLeader), AdultList("Asst. Leader:", TourPermit.assistantLeader)},
        trainedRow(0),
        trainedRow(1),
        {cpr, agency, cprDate},
        trainedAdult("Baloo Trained Adult:", TourPermit.balooAdult, TourPermit.balooDate, "C32"),
        trainedAdult("Weather Hazards Trained Adult:", TourPermit.weatherAdult, TourPermit.weatherDate, "WS81"),
        trainedAdult("Youth Protection Trained Adult:", TourPermit.youthProtectionAdult, TourPermit.youthProtectionDate,
                     "Y01"),
        {Text("NRA/RSO Instructor:", TourPermit.rangeInstructor).Limit(29),
         Text("Weapon Type(s):", TourPermit.weaponTypes).Limit(49)},
    };
    SetContent(Stack{
        Group("Tour Information", information),
        Group("Tour Leaders", leaders),
        Row{Group("Tour involves", Grid{{Check("Swimming/Boating", TourPermit.swimming),
                                         Check("Orientation flights", TourPermit.orientationFlights)},
                                        {Check("Climbing/Rappelling", TourPermit.climbing),
                                         Check("Wilderness/Backcountry", TourPermit.wilderness)}}),
            Group("Remarks", Memo("", TourPermit.remarks).Name("Remarks").Limit(399).Lines(3))},
    });
}

void CTourPermitGeneral::OnLoad()
{
    // The first entry, Day Trip, is proposed for an empty type; a type already in the permit is
    // kept.
    if (TourPermit.tripType.IsEmpty())
        tripType.SetText(TripTypes[0]);
    // An empty pack number, as older permits have it, stands for the unit's own, which the next store writes.
    if (TourPermit.packNumber.IsEmpty())
        pack.Set(UnitInfo.unitNumber);
}

void CTourPermitGeneral::OnStore()
{
    // An adult who is no longer in the index is nobody.
    for (const auto& [list, adult] : adults) {
        // The report compares these fields with NoRecord to leave out roles without an adult, so
        // the field gets that value rather than the list's own Nothing.
        if (list.Value() == CListBox::Nothing)
            *adult = NoRecord;
    }
}
