/*
 * Tests the tour permit sheet from its presets to the printed report. The fixture adds a car and a
 * licence to the Smiths' stored household, then each test drives the dialog through the leader and
 * compares three things: what the sheet shows, what the report prints and what is stored. The
 * permit being edited lives in the global TourPermit, and pressing OK prints and stores it. Tests
 * that set TourPermit directly launch the program first and open the sheet afterwards.
 */
#include "kvl/foundation/text/date8.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/rules/notices.h"
#include "tests/reports/sample_pack.h"

namespace {

using namespace testing;

// The Smiths have a car with four belts, and John Smith drives on licence D123.
class TourPermits : public SamplePack {
protected:
    TourPermits()
    {
        // The household is found through Joe's scout record and written back under the same
        // number. Sam shares it, so the car belongs to both brothers' family. This happens before
        // any launch, so the program starts with the car on file.
        PARENT_DATA household = StoredHouseholdOf(joe);
        household.vehicles[0] = {.seatBelts = 4, .year = "19", .make = "Honda", .model = "Odyssey"};
        household.parent1.driversLicense = "D123";
        EXPECT_TRUE(household.Write(StoredScout(joe).household));
    }

    Leader& OpenSheet()
    {
        // A test may have launched already to prepare TourPermit. Launching only when needed keeps
        // those values.
        if (!Running())
            Launch();
        // Marked as seen after the launch, so that the menu command leads to the sheet itself and
        // not to the notice.
        Preferences.noticeSeen[std::size_t(Notice::TourPermitAssistance)] = 1;
        return leader.Menu("Reports", "Activities", "Tour Permit Assistance").Expect("Tour Permit Assistance");
    }

    QStringList PrintPermit()
    {
        // The sheet stays open behind the report window, so a test can go on editing, print again
        // or press Cancel afterwards.
        leader.Press("OK").Expect("(Page 1 of").Press("Close");
        return ReportLines();
    }
};

TEST_F(TourPermits, AnActivityPresetsThePermitBehindTheMenusGate)
{
    // Three scouts and one adult go on the activity, which gives the counts 3, 1 and 4 below. The
    // departure on June 12 leads to a return on June 16.
    AddActivity("Camping", "20260612", {.amount = 40, .scouts = {joe, sam, al}, .adults = {pat}});
    Launch();
    Preferences.noticeSeen[std::size_t(Notice::TourPermitAssistance)] = 1;
    leader.Menu("Activities", "Activity Management...").Press("Edit/Review").Press("Tour Permit...");
    leader.Expect("Tour Permit Assistance");
    EXPECT_EQ(leader.Value("Type of Trip:"), "Long Term Camp");
    EXPECT_EQ(leader.Value("Return Date:"), "06/16/26");
    leader.Press("Transportation");
    EXPECT_EQ(leader.Value("Cub Scouts:"), "3");
    EXPECT_EQ(leader.Value("Adults (M):"), "1");
    EXPECT_EQ(leader.Value("Total:"), "4");
    EXPECT_THAT(PrintPermit(), AllOf(Contains("Local Tour Permit Assistance Report"),
                                     Contains("Cub Scouts: | 3 | Boy Scouts: | _____ | Varsity Scouts: | _____")));
    EXPECT_EQ(Stored<TOUR_PERMIT>().tripType, "Long Term Camp");
    leader.Press("Cancel");

    BecomeUser({.locked = {ProtectedField::DriversLicense}});
    // A marker in memory: had the refused button still preset the permit from the activity, the
    // trip type would be "Long Term Camp" again.
    TourPermit.tripType = "High Adventure";
    // With the licence field locked for this user, the button ends in a message and the activity
    // dialog stays in front.
    leader.Press("Tour Permit...").Answer("Drivers License");
    EXPECT_EQ(leader.Title(), "Edit/Review Activity  (Pack)");
    EXPECT_EQ(TourPermit.tripType, "High Adventure") << "the permit is left alone";
}

TEST_F(TourPermits, DriversAreWarnedOfTooFewSeatBelts)
{
    OpenSheet().Press("Transportation");
    EXPECT_THAT(leader.Entries("Driver:"), ElementsAre("Jones,   Mary", "Smith,   John"))
        << "the parents of the household with a car, and no adult without one";
    leader.Choose("Driver:", "Smith,   John");
    EXPECT_THAT(leader.Entries("Vehicle:"), ElementsAre("Honda Odyssey (4 belts)"));
    // Five passengers against four belts brings up the question. Answering No adds nothing but
    // leaves the fields filled, so the second press asks again without any retyping.
    leader.Fill("Boy Scouts:", "2").Fill("# Passengers including driver:", "5").Press("Add Vehicle");
    leader.Answer("The number of passengers exceeds the number of seat belts for this vehicle.\n\nProceed anyway?",
                  "No");
    EXPECT_THAT(leader.Entries("Drivers/Vehicles"), IsEmpty());
    leader.Press("Add Vehicle").Answer("Seat Belts", "Yes");
    // The entry ends with the belts and then the passengers, 4 and 5. A successful add also sets
    // the passenger field back to 0.
    EXPECT_THAT(leader.Entries("Drivers/Vehicles"), ElementsAre("Smith, John\t19 Honda Odyssey\t4\t5"));
    EXPECT_EQ(leader.Value("# Passengers including driver:"), "0");

    const QStringList lines = PrintPermit();
    // The "No" stands in the seat belt column, since 5 people do not fit 4 belts. The model and
    // the licence follow on the second line of the same vehicle.
    EXPECT_THAT(lines, AllOf(Contains("19 | Honda | 5 | John Smith | No"), Contains("Odyssey | DL# D123"),
                             Contains(HasText("Boy Scouts: | 2"))));
    // The count is typed but not yet saved when the vehicle is removed, so a removal that refilled
    // the page from the permit alone would lose it.
    leader.Fill("Varsity Scouts:", "7").Choose("Drivers/Vehicles", "Smith, John\t19 Honda Odyssey\t4\t5");
    leader.Press("Remove");
    EXPECT_THAT(leader.Entries("Drivers/Vehicles"), IsEmpty());
    EXPECT_EQ(leader.Value("Varsity Scouts:"), "7") << "what was typed before the removal is kept";
}

TEST_F(TourPermits, WaypointsAreKeptInDateOrder)
{
    OpenSheet().Press("Itinerary");
    const auto add = [&](const char* date, const char* from, const char* miles) {
        leader.Fill("Date", date).Fill("Departure Point", from).Fill("Destination", "Camp").Fill("Miles", miles);
        leader.Press("Add Waypoint");
    };
    // Without a date there is no place in the order, so the waypoint is refused.
    leader.Press("Add Waypoint").Answer("Date required");
    // The waypoints are entered out of order on purpose. "Home" must move ahead of "First", while
    // "Second", with the same date as "First", must stay behind it.
    add("06/12/26", "First", "5");
    add("06/10/26", "Home", "500");
    leader.Fill("Overnight Stop", "Motel");
    add("06/12/26", "Second", "12");
    // An overnight stop takes a line of its own under its waypoint, so three waypoints make four
    // entries. The miles are padded to four places.
    EXPECT_THAT(leader.Entries("Itinerary"),
                ElementsAre("06/10/26\tHome\tCamp\t 500", "06/12/26\tFirst\tCamp\t   5", "06/12/26\tSecond\tCamp\t  12",
                            "\tOvernight: Motel\tReservations: No"));
    // 500 + 5 + 12 miles.
    EXPECT_EQ(leader.Value("Total Miles:"), "517");
    // Choosing the overnight line stands for choosing its waypoint: "Second" moves above "First",
    // which the shared date allows.
    leader.Choose("Itinerary", "\tOvernight: Motel\tReservations: No").Press("Move Up");
    EXPECT_THAT(leader.Entries("Itinerary")[1], Begins("06/12/26\tSecond"));
    // The selection follows the moved waypoint, so this removes "Second" together with its
    // overnight line.
    leader.Press("Remove");
    EXPECT_THAT(leader.Entries("Itinerary"), ElementsAre(Begins("06/10/26\tHome"), Begins("06/12/26\tFirst")));
    // A double click asks for a new date. "First" goes from June 12 to June 20 and stays last.
    leader.DoubleClick("06/12/26\tFirst\tCamp\t   5").Fill("Enter New Itinerary Date", "06/20/26").Press("OK");
    EXPECT_THAT(leader.Entries("Itinerary"), ElementsAre(Begins("06/10/26\tHome"), Begins("06/20/26\tFirst")));

    EXPECT_THAT(PrintPermit(),
                AllOf(Contains("Itinerary"), Contains("Date | From | To | Miles"),
                      Contains("06/10/26 | Home | Camp | 500"), Contains(HasText("Total Mileage: | 505"))));
}

TEST_F(TourPermits, ANewPermitPrintsEmptySectionsUnderTheUnitsNumber)
{
    OpenSheet();
    ASSERT_TRUE(TourPermit.packNumber.IsEmpty()) << "as a permit of an older edition has it";
    // The sheet shows the unit's own number although the permit holds none. Only after OK does the
    // stored permit have it too, as checked at the end of the printing part.
    EXPECT_EQ(leader.Value("Pack"), "123");
    leader.Press("New Tour Permit");
    EXPECT_EQ(leader.Value("Pack"), "123");
    EXPECT_EQ(leader.Value("Type of Trip:"), "Day Trip");
    leader.Choose("Youth Protection Trained Adult:", "Lee,   Pat");
    // The label "Date Taken:" occurs more than once, and the 2 picks the one beside Youth
    // Protection. Pat has no training on record, so it is empty and prints as a blank to fill in
    // by hand.
    EXPECT_EQ(leader.Value("Date Taken:", 2), "");
    const QStringList lines = PrintPermit();
    // Blank counts print as lines to write on and the vehicle table keeps its heading, but an
    // itinerary without waypoints is left out altogether.
    EXPECT_THAT(lines, AllOf(Contains("Local Tour Permit Assistance Report"), Contains(Begins("Pack: | 123 |")),
                             Contains("Trained: | Lee, Pat | ____ | __/__/__"), Contains("Type of Trip: | Day Trip"),
                             Not(Contains("Itinerary")),
                             Contains("Cub Scouts: | _____ | Boy Scouts: | _____ | Varsity Scouts: | _____"),
                             Contains("Vehicle | # Pass | Driver | S/Belts | Person | Accident | Property")));
    EXPECT_EQ(Stored<TOUR_PERMIT>().packNumber, "123");

    // Cancel writes nothing to the file, yet the global permit keeps the text, so the sheet shows
    // it when opened again in the same run.
    leader.Fill("Purpose of Trip:", "Fishing").Press("Cancel");
    EXPECT_TRUE(Stored<TOUR_PERMIT>().purpose.IsEmpty());
    OpenSheet();
    EXPECT_EQ(leader.Value("Purpose of Trip:"), "Fishing") << "Cancel keeps the edits in memory";
}

// Fills the permit in memory rather than through the dialog, with long texts and both phone kinds
// of entries, to see each section printed at its widest.
TEST_F(TourPermits, AFullPermitPrintsEverySection)
{
    const int max = AddAdult("Wolfeschlegelstein", "Maximilian-Mark", [](ADULT_DATA& adult) {
        adult.name.middle = "Alexander";
        adult.name.suffix = "Jr.";
        adult.birthDate = "19800101";
        adult.phones[0] = {PhoneType::Cellular, "703", "555-0199", "123456"};
        adult.email[0] = "maximilian.wolfeschlegelstein@mail.example.org";
        adult.homeAddress = {"12345 West Meadowbrook Parkwa", "Apartment 1234", "Mount Washington WW", "VA",
                             "20190-1234"};
        adult.positions.index[0] = Position::Cubmaster;
        adult.AddTraining("Y01", "20250101");
    });
    Launch();
    // Init comes after the launch and before the assignments, so that every field not set here has
    // its starting value. OpenSheet then finds the program running and leaves the permit as it is.
    TourPermit.Init();
    TOUR_PERMIT& permit = TourPermit;
    permit.permitType = PermitType::National;
    permit.departureDate = "20260612";
    permit.tourLeader = max;
    permit.assistantLeader = pat;
    permit.safetyAdult = {pat, max};
    permit.cprAdult = max;
    permit.balooAdult = max;
    permit.youthProtectionAdult = max;
    permit.weatherAdult = pat;
    permit.youthProtectionDate = "20250101";
    permit.remarks = QString("Bring rain gear and a flashlight. ").repeated(8);
    permit.transport.fill(1);
    permit.transportText = "Car, Bus, Train, Plane, Canoe, Van, Boat, Foot, Bicycle, Other";
    permit.waypointDate[0] = "20260612";
    permit.waypointFrom[0] = "Mount Washington Community Ctr";
    permit.waypointTo[0] = "Great Smoky Mountains National";
    permit.waypointMiles[0] = 5000;
    permit.waypointOvernight[0] = "Cades Cove Campground Site 12";
    permit.driverLast[0] = "Wolfeschlegelstein";
    permit.driverFirst[0] = "Maximilian-Mark";
    permit.driverLicense[0] = "D1234567890123456789";
    permit.driverPhone[0] = {PhoneType::Cellular, "703", "555-0199", "123456"};
    permit.driverVehicle[0] = {.seatBelts = 8,
                               .year = "19",
                               .make = "Mercedes-Benz Co",
                               .model = "Sprinter Passenge",
                               .insurancePerPerson = "1000",
                               .insurancePerAccident = "3000",
                               .propertyInsurance = "500"};
    permit.driverPassengers[0] = 8;
    permit.includeCellPhones = 1;
    OpenSheet();
    const QStringList lines = PrintPermit();
    // Born on January 1, 1980, Max is 46 at the departure in June 2026. The make loses its 16th
    // character in print, and 8 passengers in 8 belts give "Yes".
    EXPECT_THAT(lines, AllOf(Contains("National Tour Permit Assistance Report"),
                             Contains(Begins("Name: | Maximilian-Mark Wolfeschlegelstein Jr. | Age: | 46")),
                             Contains(HasText("Car, Bus, Train, Plane, Canoe, Van, Boat, Foot, Bicycle, Other")),
                             Contains("19 | Mercedes-Benz C | 8 | Maximilian-Mark Wolfeschlegelstein | Yes | 1000 | "
                                      "3000 | 500"),
                             Contains("(C) | (703) 555-0199 x123456")));
    // Max holds four of the training posts, but Baloo and Youth Protection share a line, which
    // leaves three lines with his name.
    EXPECT_EQ(lines.filter("Wolfeschlegelstein, Maximilian-Mark").size(), 3)
        << "twice for safety and CPR, once for Baloo and Youth Protection together";
}

// Covers the date that the sheet takes from an adult's courses and the separate check of
// everybody's Youth Protection training.
TEST_F(TourPermits, TrainingDatesComeFromTheLatestCourses)
{
    ADULT_DATA stored = StoredAdult(pat);
    // The same course twice: the later date, April 1, 2008, must win.
    stored.AddTraining("Y01", "20070315");
    stored.AddTraining("Y01", "20080401");
    ASSERT_TRUE(stored.Write(pat));
    // Kim's course is dated today, so it stays within the 12 months whenever the test runs. Pat's
    // is long past that, and Ann has none.
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) { adult.AddTraining("Y01", CDate8::Today().GetDate()); });
    AddAdult("Diaz", "Ann");
    OpenSheet().Choose("Youth Protection Trained Adult:", "Lee,   Pat");
    EXPECT_EQ(leader.Value("Date Taken:", 2), "04/01/08");
    // Choosing an adult empties the agency that was typed for the one before.
    leader.Fill("Agency", "Red Cross").Choose("CPR Trained Adult:", "Lee,   Pat");
    EXPECT_EQ(leader.Value("Agency"), "") << "the agency is never taken from the adult";

    leader.Press("Transportation").Press("Check Youth Protection Training").Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines(),
                ElementsAre(Ends("( *Adult has not taken YPT; # YPT date over 12 months old )"),
                            "Youth Protection Training Dates", "Name | Phone | Email | YPT Date", "*Diaz,   Ann",
                            "#Lee,   Pat | (H) | (703) 555-0111 | 04/01/08", Begins("Park,   Kim | ")));
}

TEST_F(TourPermits, APageNeverShownLeavesItsTotalsAlone)
{
    Launch();
    // Sets the parts but not what is derived from them. The total and the transport text are
    // worked out when the Transportation page is shown, so the first print stores 0 and an empty
    // text, and the second stores 2 and "Car".
    TourPermit.party.boyScouts = 2;
    TourPermit.transport[0] = 1;
    OpenSheet();
    PrintPermit();
    EXPECT_EQ(Stored<TOUR_PERMIT>().party.total, 0);
    EXPECT_TRUE(Stored<TOUR_PERMIT>().transportText.IsEmpty());
    leader.Press("Transportation");
    EXPECT_EQ(leader.Value("Total:"), "2");
    PrintPermit();
    EXPECT_EQ(Stored<TOUR_PERMIT>().party.total, 2);
    EXPECT_EQ(Stored<TOUR_PERMIT>().transportText, "Car");
}

} // namespace
