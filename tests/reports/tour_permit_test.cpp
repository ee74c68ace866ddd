#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/rules/notices.h"
#include "tests/reports/sample_pack.h"

namespace {

using namespace testing;

// The Smiths have a car with four belts, and John Smith drives on licence D123.
class TourPermits : public SamplePack {
protected:
    TourPermits()
    {
        PARENT_DATA household = StoredHouseholdOf(joe);
        household.vehicles[0] = {.seatBelts = 4, .year = "19", .make = "Honda", .model = "Odyssey"};
        household.parent1.driversLicense = "D123";
        EXPECT_TRUE(household.Write(StoredScout(joe).household));
    }

    Leader& OpenSheet()
    {
        if (!Running())
            Launch();
        Preferences.noticeSeen[std::size_t(Notice::TourPermitAssistance)] = 1;
        return leader.Menu("Reports", "Activities", "Tour Permit Assistance").Expect("Tour Permit Assistance");
    }

    QStringList PrintPermit()
    {
        leader.Press("OK").Expect("(Page 1 of").Press("Close");
        return ReportLines();
    }
};

TEST_F(TourPermits, AnActivityPresetsThePermitBehindTheMenusGate)
{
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
    TourPermit.tripType = "High Adventure";
    leader.Press("Tour Permit...").Answer("Drivers License");
    EXPECT_EQ(leader.Title(), "Edit/Review Activity  (Pack)");
    EXPECT_EQ(TourPermit.tripType, "High Adventure") << "the permit is left alone";
}

} // namespace
