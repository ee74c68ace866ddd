/*
 * Builds the stored pack that the report tests start from, and the two steps they share: opening a
 * dialog of the Reports menu and printing from it. The fill functions write into the shared
 * ScoutData and ParentData, and AddScout takes them as callbacks. The constructor only prepares
 * records; the program starts when a test first opens a report.
 */
#include "tests/reports/sample_pack.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/rules/leadership_positions.h"

namespace {

FULL_NAME Named(const QString& first, const QString& last)
{
    return {.first = first, .last = last, .nickname = first};
}

void FillSmiths()
{
    ScoutData.birthDate = "20180301";
    ScoutData.grade = "2";
    ParentData.parent1.name = Named("John", "Smith");
    ParentData.parent2.name = Named("Mary", "Jones");
    ParentData.homePhone = {PhoneType::Home, "703", "555-0100"};
    ParentData.homeAddress = {"1 Elm St", "", "Reston", "VA", "20190"};
}

// Gives a scout and his relatives long names, addresses and phone extensions, so that a crowd
// tests the width of every roster column.
void FillToTheBrim()
{
    const PHONE_NUMBER phone{PhoneType::Work, "703", "555-0199", "123456"};
    const std::array<FixedText<60>, 2> email{"maximilian.wolfeschlegelstein@mail.example.org",
                                             "the.wolfeschlegelstein.family@example.org"};
    ScoutData.birthDate = "20160101";
    ScoutData.grade = "4";
    ScoutData.phones.fill(phone);
    ScoutData.email = email;
    for (const int person : {Parent1, Parent2, AltRelative}) {
        ParentData.Person(person).name = Named("Wilhelmina-Mary", "Montgomery-Williams");
        ParentData.Person(person).phones.fill(phone);
        ParentData.Person(person).email = email;
        ParentData.HomePhoneOf(person) = {PhoneType::Home, "703", "555-0188"};
        ParentData.HomeAddressOf(person) = {"12345 West Meadowbrook Parkwa", "Apartment 1234", "Mount Washington WW",
                                            "VA", "20190-1234"};
    }
}

} // namespace

SamplePack::SamplePack()
{
    DefineDen(0, DenLevel::Wolf, "Foxes");
    sam = AddScout("Smith", "Sam", {.den = 0, .fill = FillSmiths});
    // The household is read from ScoutData before this AddScout runs, so Joe must directly follow
    // Sam: another scout added in between would become his brother.
    joe = AddScout("Smith", "Joe", {.den = 0, .household = ScoutData.household, .fill = FillSmiths});
    al = AddScout("Brown", "Al", {.fill = [] { ParentData.homeAddress = {"9 Oak Ave", "", "Vienna", "VA", "22180"}; }});
    pat = AddAdult("Lee", "Pat", [](ADULT_DATA& adult) {
        adult.positions.index[0] = Position::Cubmaster;
        adult.positions.title[0] = "Cubmaster";
        adult.phones[0] = {PhoneType::Home, "703", "555-0111"};
    });
}

Leader& SamplePack::OpenReport(const QString& submenu, const QString& command)
{
    // A running program is used again, so a test can open a second report without losing what is
    // in memory.
    return (Running() ? leader : Launch()).Menu("Reports", submenu, command);
}

QStringList SamplePack::Print(const QString& button)
{
    leader.Press(button).Expect("(Page 1 of").Press("Close");
    return ReportLines();
}

std::vector<int> SamplePack::AddCrowd(int count)
{
    constexpr int Dens = 4;
    for (int den = 1; den <= Dens; ++den)
        DefineDen(den, DenLevel::SecondYearWebelos, "Woolly Wombat");
    std::vector<int> scouts;
    for (int n = 0; n < count; ++n)
        scouts.push_back(
            AddScout(Format("Wolfeschlegelste%03d", n), "Maximilian-Mark", {1 + n % Dens, NoRecord, FillToTheBrim}));
    return scouts;
}
