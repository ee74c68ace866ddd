/*
 * Runs the recharter checks on a pack that holds just the members a test adds, and compares the
 * messages they collect. Adding a member also sets his charter code in the global RecharterInfo.
 * Problems then takes a new CharterRun through the position check, two walks over the adults and
 * one over the scouts, so members and codes must be in place before it is called.
 */
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/exchange/recharter/charter_run.h"
#include "tests/support/empty_pack.h"

namespace {

using namespace testing;

class CharterRules : public EmptyPack {
protected:
    CharterRules()
    {
        // The record is global, so codes left by an earlier test would otherwise count in this
        // one.
        RecharterInfo = {};
        RecharterInfo.unitNumber = "57";
        // Ages are therefore taken on 1 January 2027.
        RecharterInfo.oldExpireDate = "20261231";
    }

    // Chartered Paid in each position unless a code is given.
    int AddChartered(const QString& last, std::vector<int> positions, std::vector<CharterCode> codes = {},
                     const QString& birthDate = "19800101")
    {
        const int adult = AddAdult(last, "Al", [&](ADULT_DATA& record) {
            record.birthDate = birthDate;
            record.phones[0] = {.number = "555-0100"};
            std::ranges::copy(positions, record.positions.index.begin());
        });
        // Codes wait until the adult is added, since his record number is their index. Slots run
        // parallel to his positions.
        for (std::size_t slot = 0; slot < positions.size(); ++slot)
            RecharterInfo.adultCode[adult][slot] = slot < codes.size() ? codes[slot] : CharterCode::Paid;
        return adult;
    }

    int AddCub(const QString& last, const QString& grade, const QString& birthDate = "20180101")
    {
        const int scout = AddScout(last, "Cy", {.fill = [&] {
                                       ScoutData.grade = grade;
                                       ScoutData.birthDate = birthDate;
                                       ParentData.homePhone = {.number = "555-0100"};
                                   }});
        RecharterInfo.scoutCode[scout] = CharterCode::Paid;
        return scout;
    }

    QStringList Problems(bool enrollment = false)
    {
        CharterRun run(enrollment, RecharterInfo.unitNumber.Text());
        // Set before the first check, so that run.problems holds the messages of all the steps.
        run.collecting = true;
        // An enrollment gets no position check here, so Problems(true) returns just what the walks
        // find.
        if (!enrollment)
            CheckCharterPositions(run);
        ProcessCharterAdults(run, false, WalkMode::Writer);
        ProcessCharterAdults(run, true, WalkMode::Writer);
        ProcessCharterScouts(run, 0, WalkMode::Writer);
        // A walk cut short by a failed read could otherwise pass for a pack with few problems.
        EXPECT_FALSE(run.readFailed);
        return run.problems;
    }
};

TEST_F(CharterRules, ThePositionsThatAPackMustFill)
{
    AddChartered("Abbot", {Position::ExecutiveOfficer}, {CharterCode::Multiple});
    AddChartered("Baker", {Position::CharteredOrgRep});
    AddChartered("Bell", {Position::CharteredOrgRep});
    AddChartered("Clark", {Position::CommitteeChair});
    AddChartered("Dunn", {Position::CommitteeMember});
    AddChartered("Eng", {Position::PackTrainer});
    // Non-Registering counts for no rule.
    AddChartered("Ford", {Position::Cubmaster, Position::CommitteeMember + 17},
                 {CharterCode::NonRegistering, CharterCode::NonRegistering});
    // Five cubs are the least a unit may charter. With four there would be one more message, and
    // ElementsAre allows no extra.
    for (const char* last : {"Hall", "Ives", "Jones", "King", "Lamb"})
        AddCub(last, "2");
    EXPECT_THAT(Problems(),
                ElementsAre("Unit has more than one Chartered Organization Representative",
                            "Unit must register a Cubmaster", "Unit must charter at least one den leader."));
    // None of them apply to an enrollment.
    RecharterInfo.effectiveDate = "20260912";
    EXPECT_THAT(Problems(true), IsEmpty());
}

TEST_F(CharterRules, AgesAreThoseOfTheDayAfterTheOldCharterEnds)
{
    // 19 on the first of January: too young for a den leader, old enough for an assistant.
    AddChartered("Young", {Position::DenLeader, Position::Cubmaster}, {}, "20070601");
    // As old as Young, but an assistant, so his name must not appear in any message.
    AddChartered("Yule", {Position::AsstCubmaster}, {}, "20070601");
    // He turns 17 on 1 January 2027 itself. Counted on the last day of the old charter he would
    // still be 16.
    AddChartered("Kidd", {Position::DenLeader}, {}, "20100101");
    const int partner = AddAdult("Teen", "Tom", [](ADULT_DATA& adult) {
        adult.birthDate = "20090601";
        adult.positions.index[0] = Position::TigerAdultPartner;
    });
    RecharterInfo.tigersPartnered[partner] = 1;
    RecharterInfo.tigerAdults = 1;
    // Five on the very day, so only his grade is reported. Four is born one day later and is still
    // 4.
    AddCub("Five", "K", "20220101");
    AddCub("Four", "K", "20220102");
    AddCub("Needs", "7");
    // AddCub leaves the new scout in ScoutData, so he can be changed and written back in place.
    // Special needs must spare him the message about grade 7.
    ScoutData.medical.specialNeeds = 2;
    ASSERT_TRUE(ScoutData.Write(ScoutIndex.CurrentRecord()));
    AddCub("Tiger", "1");
    // Grade 01 must count as grade 1: that makes two Tigers against one adult partner.
    AddCub("Tigress", "01");
    EXPECT_THAT(Problems(), IsSupersetOf({
                                "Al Young is currently age 19. Only Asst Cubmaster, Asst Den Leader and Asst Webelos "
                                "Den Leader can be less than 21.",
                                "Al Kidd is currently age 17, which is too young for any chartered position.",
                                "Tom Teen is currently age 17. Tiger Adult Partners must be at least 18.",
                                "Cy Five is in grade K (must be grade 1 to 5)",
                                "Cy Four will be age 4 on the effective date (must be at least 5)",
                                "Each Tiger Cub (boys in grade 1) must have an Adult Partner",
                            }));
    const QStringList problems = Problems();
    // Young holds two positions and the adults are walked twice, yet his age may be reported once.
    // If no message names him, value(0) is an empty text and the count is 0.
    EXPECT_EQ(problems.count(problems.filter("Al Young").value(0)), 1);
    EXPECT_THAT(problems.join('\n').toStdString(), Not(AnyOf(HasSubstr("Yule"), HasSubstr("Needs"))));
}

TEST_F(CharterRules, EachRunCountsItsScoutsAfresh)
{
    for (const char* last : {"Hall", "Ives", "Jones", "King"})
        AddCub(last, "2");
    EXPECT_THAT(Problems(), Contains("Unit must charter at least 5 scouts"));
    // A tally kept from the first run would reach 4 + 4 = 8 scouts here, and the message would be
    // lost.
    EXPECT_THAT(Problems(), Contains("Unit must charter at least 5 scouts"));
}

} // namespace
