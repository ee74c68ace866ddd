/*
 * Prints two reports: the tour permit with its sections, taken from TourPermit, and a list of
 * adults with their latest youth protection course. BuildTourPermitReport sets the header, starts
 * the page and calls the section printers in turn; they share the global Header and Column, so one
 * that changes the columns affects what is printed after it. Rows are mostly gathered in a Block
 * and handed to BuildReportLines. RunYouthProtectionDates passes its whole report as a function to
 * RunReport.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/reports/activities/tour_permit_pages.h"

namespace {

constexpr char YouthProtection[] = "Y01";
const Layouts Information{Left(17).Bold(), Left(25), Left(15).Bold(), Left(30)};
// The widths add up to 90, and PrintCPR uses the same total: its agency column of 28 covers the
// first two date columns of 14, which puts its date under the last one here.
const Layouts Trained{Left(13).Bold(), Left(29), Centered(5), Centered(14), Centered(14), Centered(15)};

QString YesNo(std::int32_t flag)
{
    return flag ? "Yes" : "No";
}

QString Blanked(const QString& date)
{
    return CDate8(date).Display(DateFormat::Short, true);
}

QString Count(std::int32_t count)
{
    return count == 0 ? QString("_____") : QString::number(count);
}

void Section(const QString& name)
{
    Header.subtitle = name;
    Header.subtitle.blankLines = 1;
    Header.subtitle.once = true;
    PrintSubtitle();
}

// A trained adult's age on the day the tour leaves; blanks to fill in without a birth date.
QString TrainedAge(const ADULT_DATA& adult)
{
    if (adult.birthDate.IsEmpty())
        return "____";
    return QString::number(CDate8(adult.birthDate).ComputeYears(CDate8(TourPermit.departureDate)));
}

QString TrainedName(int adult)
{
    return AdultIndex.FormatName(adult, true);
}

void PrintInformation()
{
    const TOUR_PERMIT& permit = TourPermit;
    Section("Tour Information");
    Block block;
    // An empty pack number is replaced by the unit's own, as the General page does in OnLoad, so a
    // permit not yet stored with a number prints one too.
    block.Add(Information,
              {"Pack:", permit.packNumber.IsEmpty() ? UnitInfo.unitNumber.Text() : permit.packNumber.Text(),
               "Chartered Org:", UnitInfo.organization});
    block.Add(Information, {"Council/#:", Format("%s   %s", UnitInfo.councilName, UnitInfo.councilNumber),
                            "District:", QString(UnitInfo.district) + '\n'});
    block.Add(Information, {"Type of Trip:", permit.tripType});
    block.Add({Left(17).Bold(), Left(30)}, {"Purpose of Trip:", permit.purpose});
    block.Add(Information, {"From (city, st):", permit.fromPlace, "To (city, st):", permit.toPlace});
    block.Add(
        {Left(17).Bold(), Left(10), Left(12).Bold(), Left(10), Left(8).Bold(), Left(10), Left(12).Bold(), Left(10)},
        {"Total Mileage:", permit.totalMiles, "From:", DisplayDate(permit.departureDate),
         "To:", DisplayDate(permit.returnDate), "Total Days:", QString::number(permit.totalDays) + '\n'});
    block.Add({Left(17).Bold(), Left(10), Left(15).Bold(), Left(48)},
              {"Accident Ins:", YesNo(permit.accidentInsurance), "Company/Policy:", permit.insurancePolicy});
    BuildReportLines(block.Blank());
    // Remarks get a blank of their own only when the paragraph produced lines; without them just
    // the closing one follows.
    if (BuildParagraph(block, permit.remarks, {.label = "Remarks", .labelWidth = 17, .maxLines = 10}) > 0)
        block.Blank();
    BuildReportLines(block.Blank());
}

void PrintItinerary()
{
    const TOUR_PERMIT& permit = TourPermit;
    const Layouts columns{Left(10), Left(30), Left(30), Centered(10)};
    // The first slot decides alone, and the loop below stops at the first empty date, because the
    // Itinerary page keeps the used waypoints together at the front.
    if (permit.waypointDate[0].IsEmpty()) {
        BlankLine();
        return;
    }
    Section("Itinerary");
    Column = {Spread(columns, {"Date", "From", "To", "Miles"})};
    PrintColHeader();
    for (int n = 0; n < TOUR_PERMIT::MaxWaypoints && !permit.waypointDate[n].IsEmpty(); ++n) {
        Block block;
        block.Add(columns, {DisplayDate(permit.waypointDate[n]), permit.waypointFrom[n], permit.waypointTo[n],
                            permit.waypointMiles[n]});
        // The widths 10, 10 and 20 make 40, as do the first two columns of the row above, so the
        // overnight stop stands under From and the reservations under To.
        if (!permit.waypointOvernight[n].IsEmpty())
            block.Add(
                {Left(10), Left(10).Bold(), Left(20), Left(14).Bold(), Left(5)},
                {"", "Overnight:", permit.waypointOvernight[n], "Reservations:", YesNo(permit.waypointReserved[n])});
        BuildReportLines(block.Blank());
    }
    // The headings belong to the itinerary only.
    ResetColumns();
    BlankLine();
}

void PrintLeader(int number)
{
    ADULT_DATA adult;
    // The range is tested before Read is called; a leader who cannot be read prints nothing, not
    // even the labels.
    if (number < 0 || number >= MaxAdults || !adult.Read(number))
        return;
    const QStringList address = PackAddress(true, adult.homeAddress);
    PHONE_NUMBER phone = adult.phones[0];
    phone.type = PhoneType::None;
    const Layouts labelled{Left(10).Bold(), Left(30)};
    Block block;
    block.Add(
        {Left(10).Bold(), Left(30), Left(5).Bold(), Left(10), Left(10).Bold(), Left(5), Left(10).Bold(), Left(10)},
        {"Name:", BuildFullName(adult.name, false, true),
         "Age:", CDate8(adult.birthDate).ComputeYears(CDate8(TourPermit.departureDate)),
         "Position:", UserList.PositionCode(adult.positions.index[0]).left(2), "Expiration:", "__/__/__"});
    // The answer comes from the adult's own training record, not from the youth protection date
    // entered in the permit.
    block.Add({Left(10).Bold(), Left(60), Left(12).Bold(), Left(5)},
              {"Address:", address.value(0), "YPT Trained:", YesNo(adult.HasTraining(YouthProtection))});
    // QStringList::value gives an empty string beyond the end, so a short address needs no test.
    // The second line is printed even when empty, the third only with text.
    block.Add(labelled, {"", address.value(1)});
    if (!address.value(2).isEmpty())
        block.Add(labelled, {"", address.value(2)});
    block.Add({Left(10).Bold(), Left(30), Left(10).Bold(), Left(30)},
              {"Phone:", BuildPhone(phone, false, Preferences.hide.phones), "Email:", ReportEmail(adult.email[0])});
    BuildReportLines(block.Blank(2));
}

void PrintParty()
{
    const TourParty& party = TourPermit.party;
    Section("Party Details");
    const Layouts columns{Left(15).Bold(), Left(10), Left(15).Bold(), Left(10), Left(15).Bold(), Left(10)};
    Block block;
    block.Add(columns, {"Cub Scouts:", Count(party.cubScouts), "Boy Scouts:", Count(party.boyScouts),
                        "Varsity Scouts:", Count(party.varsityScouts)});
    block.Add(columns, {"Venture (M):", Count(party.maleVenturers), "Venture (F):", Count(party.femaleVenturers)});
    block.Add(columns, {"Adult (M):", Count(party.maleAdults), "Adult (F):", Count(party.femaleAdults) + '\n'});
    BuildParagraph(block, TourPermit.transportText, {.label = "Party will travel by", .labelWidth = 20, .maxLines = 7});
    BuildReportLines(block.Blank(2));
}

// Over the adults trained in three courses, each with its date.
void PrintTrainedHeading(const char* first, const char* second, const char* third)
{
    Column = {Spread(Trained, {"", "", "Age", "Date Taken", "Date Taken", "Date Taken"}),
              Spread(Trained, {"", "", "", first, second, third}),
              {},
              1,
              true};
    PrintColHeader();
}

void PrintSafetyTraining()
{
    const TOUR_PERMIT& permit = TourPermit;
    if (permit.safetyAdult[0] == NoRecord && permit.safetyAdult[1] == NoRecord)
        return;
    PrintTrainedHeading("Safe Swim", "Safety Afloat", "Climb on Safely");
    Block block;
    for (const int n : {0, 1}) {
        ADULT_DATA adult;
        const int number = permit.safetyAdult[n];
        if (number < 0 || number >= MaxAdults || !adult.Read(number))
            continue;
        const SafetyTraining& dates = permit.safetyTraining[n];
        // The label depends on the block, not on n: if the first adult cannot be read, the second
        // one's line carries it. The dates are the permit's, which can differ from those in the
        // adult's record, while the age is worked out from that record.
        block.Add(Trained, {block.IsEmpty() ? "Trained:" : "", TrainedName(number), TrainedAge(adult),
                            Blanked(dates.safeSwim), Blanked(dates.safetyAfloat), Blanked(dates.climbOnSafely)});
    }
    BuildReportLines(block.Blank());
}

void PrintCPR()
{
    const TOUR_PERMIT& permit = TourPermit;
    ADULT_DATA adult;
    if (permit.cprAdult == NoRecord || !adult.Read(permit.cprAdult))
        return;
    const Layouts columns{Left(13).Bold(), Left(29), Centered(5), Centered(28), Centered(15)};
    Column = {Spread(columns, {"", "", "Age", "CPR Agency", "Date Taken"}), {}, {}, 1, true};
    PrintColHeader();
    Block block;
    // An agency that was not entered becomes a line of 20 underscores to write on.
    block.Add(columns, {"CPR Trained:", TrainedName(permit.cprAdult), TrainedAge(adult),
                        permit.cprAgency.IsEmpty() ? QString(20, '_') : permit.cprAgency.Text(),
                        Blanked(permit.cprDate) + '\n'});
    BuildReportLines(block);
}

// An adult of several of these roles has one line, with the dates of each. The block's label stands on its first
// line, whichever role that is.
void PrintOtherTraining()
{
    const TOUR_PERMIT& permit = TourPermit;
    // The two arrays run in parallel and in the order of the headings below, since the index of a
    // role also picks its date and its column.
    const std::array roles{permit.balooAdult, permit.weatherAdult, permit.youthProtectionAdult};
    const std::array dates{permit.balooDate.Text(), permit.weatherDate.Text(), permit.youthProtectionDate.Text()};
    if (std::ranges::all_of(roles, [](int adult) { return adult == NoRecord; }))
        return;
    PrintTrainedHeading("BALOO", "Weather Hazards", "Youth Protection");
    Block block;
    for (std::size_t role = 0; role < roles.size(); ++role) {
        const int number = roles[role];
        ADULT_DATA adult;
        // An adult found at an earlier index has had his turn. With roles 5, 9 and 5, role 0
        // prints adult 5 with the first and third dates, role 1 prints adult 9 with the second,
        // and role 2 is skipped.
        if (number == NoRecord || std::find(roles.begin(), roles.begin() + role, number) != roles.begin() + role ||
            !adult.Read(number))
            continue;
        std::vector<CellText> texts{block.IsEmpty() ? "Trained:" : "", TrainedName(number), TrainedAge(adult)};
        for (std::size_t held = 0; held < roles.size(); ++held)
            texts.emplace_back(roles[held] == number ? Blanked(dates[held]) : QString());
        block.Add(Trained, texts);
    }
    BuildReportLines(block.Blank());
}

void PrintActivities()
{
    const TOUR_PERMIT& permit = TourPermit;
    Section("Activity/Training Details");
    // With no kind of activity ticked the line is left out altogether; otherwise an unticked one
    // puts an empty text between the spaces.
    if (permit.swimming || permit.climbing || permit.orientationFlights || permit.wilderness) {
        const auto when = [](std::int32_t flag, const char* text) { return flag ? QString(text) : QString(); };
        PrintLine({Left(15).Bold(), Left(75)},
                  {"Tour Involves:", Format("%s  %s  %s  %s\n", when(permit.swimming, "Swimming/Boating"),
                                            when(permit.climbing, "Climbing/Rappelling"),
                                            when(permit.orientationFlights, "Orientation Flights"),
                                            when(permit.wilderness, "Wilderness/Backcountry"))});
    }
    PrintSafetyTraining();
    PrintCPR();
    PrintOtherTraining();
    // Weapon types depend on the instructor: without one they are not printed, even if entered.
    if (!permit.rangeInstructor.IsEmpty()) {
        Block block;
        block.Add({Left(13).Bold(), Left(29)}, {"NRA/Range:", permit.rangeInstructor});
        block.Add({Left(13).Bold(), Left(77)}, {"Weapon Types:", permit.weaponTypes});
        BuildReportLines(block.Blank());
    }
    BlankLine();
}

void PrintVehicles()
{
    const TOUR_PERMIT& permit = TourPermit;
    Section("Vehicles");
    // The sections before may have left their own Column, and only top and main are assigned
    // below, so its other fields have to be reset first.
    ResetColumns();
    const Layouts columns{Left(18), Centered(8), Left(29), Centered(8), Centered(9), Centered(9), Centered(9)};
    // The last cell of 27 spans the three insurance columns of 9, and both rows come to 90.
    Column.top = Spread({Centered(18), Centered(8), Left(29), Centered(8), Centered(27)},
                        {"", "", "", "Enough", "Insurance (x1000)"});
    Column.main = Spread(columns, {"Vehicle", "# Pass", "Driver", "S/Belts", "Person", "Accident", "Property"});
    PrintColHeader();
    // The vehicle column of 18 is split into 5 for the year and 13 for the make. The further line
    // uses the same split, which sets the model under the make and the licence under the driver.
    const Layouts first{Centered(5), Left(13),    Centered(8), Left(29),
                        Centered(8), Centered(9), Centered(9), Centered(9)};
    const Layouts further{Left(5), Left(13), Left(8), Left(29)};
    for (int slot = 0; slot < TOUR_PERMIT::MaxDrivers; ++slot) {
        // An empty last name marks a free slot. Skipping it rather than stopping allows for gaps
        // between the drivers, unlike the waypoints.
        if (permit.driverLast[slot].IsEmpty())
            continue;
        const VEHICLE& car = permit.driverVehicle[slot];
        // The number includes the driver, so five belts are enough for five riding and not for
        // six.
        const int riding = permit.driverPassengers[slot];
        Block block;
        block.Add(first,
                  {car.year, car.make, riding, Format("%s %s", permit.driverFirst[slot], permit.driverLast[slot]),
                   YesNo(car.seatBelts >= riding), car.insurancePerPerson, car.insurancePerAccident,
                   car.propertyInsurance});
        block.Add(further, {"", car.model, "", "DL# " + permit.driverLicense[slot].Text()});
        if (permit.includeCellPhones && !permit.driverPhone[slot].number.IsEmpty())
            block.Add({Left(5), Left(13), Left(8), Left(3), Left(20)},
                      {"", "", "", ReportPhone(permit.driverPhone[slot])});
        BuildReportLines(block.Blank());
    }
}

} // namespace

bool BuildTourPermitReport()
{
    if (!StartReport())
        return false;
    const TOUR_PERMIT& permit = TourPermit;
    Header.title =
        Format("%s Tour Permit Assistance Report", permit.permitType != PermitType::Local ? "National" : "Local");
    // The first page carries title and subtitle together, so the space goes after the subtitle: 0
    // lines, then 2. These have to be set before StartPage begins that page.
    Header.title.blankLines = 0;
    Header.subtitle = "(must be attached to BSA Tour Permit)";
    Header.subtitle.blankLines = 2;
    Header.subtitle.once = true;
    Header.date.clear();
    StartPage();
    // Further pages have no subtitle under the title.
    Header.title.blankLines = 1;
    PrintInformation();
    PrintItinerary();
    Section("Tour Leaders");
    PrintLeader(permit.tourLeader);
    PrintLeader(permit.assistantLeader);
    PrintParty();
    PrintActivities();
    PrintVehicles();
    return EndReport();
}

void RunYouthProtectionDates()
{
    RunReport([] {
        if (!StartReport())
            return false;
        Header.title = "Youth Protection Training Dates";
        StartPage();
        // The phone takes two columns, 3 and 17, as ReportPhone fills two cells; the heading joins
        // them in one of 20.
        const Layouts columns{Left(30), Left(3), Left(17), Left(30), Left(10)};
        Column = {Spread({Left(30), Left(20), Left(30), Left(10)}, {"Name", "Phone", "Email", "YPT Date"})};
        PrintColHeader();
        // The walk passes only the number; the callback takes the rest from the shared AdultData
        // and relies on WalkMembers to have loaded that adult there.
        WalkMembers(MemberKind::Adult, AdultIndex.Records(), [&](int adult) {
            const QString date = LatestCourseDate(AdultData.training, YouthProtection).value_or(QString());
            // Whole years are counted, so a course 14 months ago gives 1 and the mark #, while one
            // 11 months ago gives 0 and no mark.
            const bool old = CDate8(date).ComputeYears(CDate8::Today()) >= 1;
            PrintLine(columns,
                      {Format("%s%s%s", old ? "#" : "", date.isEmpty() ? "*" : "", AdultIndex.FormatName(adult)),
                       ReportPhone(AdultData.phones[0]), ReportEmail(AdultData.email[0]), DisplayDate(date)});
        });
        Report.countText = "( *Adult has not taken YPT; # YPT date over 12 months old )";
        return EndReport();
    });
}
