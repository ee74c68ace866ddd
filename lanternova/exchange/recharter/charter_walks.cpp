/*
 * Walks the adults and scouts of a charter run, checks them against the registration rules and
 * hands each chartered member to the pass in progress: file writer, printed report or transmittal.
 * The member is read into the global records, which the printing functions use, so the order
 * within a loop is read, normalize, check, dispatch. Counts, leader flags and read failures gather
 * in CharterRun and carry over from one call to the next. CheckCharterPositions therefore has to
 * run before the writing walk over the scouts, which looks at the leader flags.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/exchange/recharter/charter_run.h"
#include "lanternova/exchange/recharter/layout_codes.h"
#include "lanternova/exchange/recharter/scoutnet_text.h"

#include <QRegularExpression>

namespace {

int Grade(const QString& text)
{
    // Only the digits at the start count: "4th" gives 4, while "K" or an empty text has no match
    // and gives 0.
    static const QRegularExpression digits("^\\s*(\\d+)");
    return digits.match(text).captured(1).toInt();
}

QString FirstLast(const FULL_NAME& name)
{
    return Format("%s %s", name.first.Text(), name.last.Text());
}

void PrintCount(const QString& text)
{
    Block block;
    block.Add({{text, CodedLayout(PageWideCode())}});
    BuildReportLines(block);
}

bool Lds()
{
    return UnitInfo.ldsUnit != 0;
}

// Reads the scout, his household and his advancement into the global records.
bool ReadScout(int scout)
{
    if (!ScoutData.Read(scout))
        return false;
    // A scout without a household gets empty parent data; otherwise the parents and phone of the
    // scout read before him would still be in the global record.
    if (ScoutData.household < 0)
        ParentData = PARENT_DATA();
    else if (!ParentData.Read(ScoutData.household))
        return false;
    return Advancement.Read(scout);
}

} // namespace

int CharterAge(const CharterRun& run, const QString& birthDate)
{
    // The added day matters for birthdays right after the expire date. With an old expire date of
    // December 31, 2023, a boy born on January 1, 2015 counts as 9, not 8.
    const CDate8 reference(run.Enrollment() ? RecharterInfo.effectiveDate : RecharterInfo.oldExpireDate);
    return CDate8(birthDate).ComputeYears(reference.AddTime(0, 1));
}

void ReportCharterProblem(CharterRun& run, const QString& text)
{
    // The adult checks run again in the report and transmittal passes. Without this flag each of
    // their problems would be listed once more for every pass.
    if (run.collecting)
        run.problems << text;
}

void CheckCharterPositions(CharterRun& run)
{
    run.tigerLeader = run.denLeader = run.webelosLeader = false;
    int officers = 0, representatives = 0, chairmen = 0, members = 0, cubmasters = 0;
    for (const int adult : AdultIndex.Records()) {
        // A local record is used, so the adult in the global AdultData stays as he is.
        ADULT_DATA record;
        if (!record.Read(adult)) {
            // A failed read ends the check before any rule is applied, so incomplete counts raise
            // no false problems.
            run.readFailed = true;
            return;
        }
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
            const int status = int(RecharterInfo.adultCode[adult][slot]);
            // Positions without a code and Non-Registering ones lie outside this range and fulfil
            // no requirement. Slots are counted, not persons.
            if (status < int(CharterCode::Paid) || status > int(CharterCode::Multiple))
                continue;
            const QString code = UserList.PositionCode(record.positions.index[slot]);
            officers += code == "IH";
            representatives += code == "CR";
            chairmen += code == "CC";
            members += code == "MC" || code == "PT";
            cubmasters += code == "CM";
            run.tigerLeader |= code == "TL";
            run.denLeader |= code == "DL";
            run.webelosLeader |= code == "WL";
        }
    }
    // Exactly one passes silently; none and several each have their own message.
    const auto rule = [&run](int count, const QString& none, const QString& several) {
        if (count == 0)
            ReportCharterProblem(run, none);
        else if (count > 1)
            ReportCharterProblem(run, several);
    };
    rule(officers, "Unit must register an Executive Officer", "Unit has more than one Executive Officer");
    // The representative is judged only when there is exactly one Executive Officer; with none or
    // several, only the officer's problem is reported.
    if (officers == 1)
        rule(representatives, "Unit must register a Chartered Organization Representative",
             "Unit has more than one Chartered Organization Representative");
    rule(chairmen, "Unit must register a Committee Chairman", "Unit has more than one Committee Chairman");
    if (members < 2)
        ReportCharterProblem(run, "Unit must register at least 2 Committee Members");
    rule(cubmasters, "Unit must register a Cubmaster", "Unit has more than one Cubmaster");
}

namespace {

// What each pass does with one adult position; false when the rest of his positions are not wanted.
bool DispatchAdult(CharterRun& run, int adult, int slot, WalkMode mode)
{
    switch (mode) {
    case WalkMode::Writer:
        run.file.WriteAdult(adult, AdultData, slot);
        return true;
    case WalkMode::Report:
        if (run.Enrollment()) {
            PrintEnrollmentLeaderLine(adult, slot);
            // Counts printed lines, so an adult with two chartered positions adds two.
            ++run.adults;
        } else if (PrintCharterAdultLine(run, adult, slot)) {
            ++run.adults;
        }
        return true;
    case WalkMode::Transmittal:
        // The transmittal block takes no slot, so one for each adult is enough, and false ends the
        // loop over his positions.
        PrintTransmittalAdultBlock();
        return false;
    }
    return true;
}

} // namespace

int ProcessCharterAdults(CharterRun& run, bool tigers, WalkMode mode)
{
    // The Tiger walk goes on from the count of the positions walk and so has to come second. After
    // 12 position lines and 4 partners it prints a total of 16.
    if (!tigers)
        run.adults = 0;
    for (const int adult : AdultIndex.Records()) {
        if (!AdultData.Read(adult)) {
            run.readFailed = true;
            break;
        }
        NormalizeNameFields(AdultData.name);
        NormalizeAddressFields(AdultData.homeAddress);
        NormalizeAddressFields(AdultData.mailingAddress);
        int age = CharterAge(run, AdultData.birthDate);
        const QString name = FirstLast(AdultData.name);
        if (tigers) {
            if (RecharterInfo.tigersPartnered[adult] == 0)
                continue;
            // The problem is only noted; the partner is still written or printed.
            if (age < 18)
                ReportCharterProblem(
                    run, Format("%s is currently age %d. Tiger Adult Partners must be at least 18.", name, age));
            DispatchAdult(run, adult, -1, mode);
            continue;
        }
        bool first = true;
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
            if (RecharterInfo.adultCode[adult][slot] == CharterCode::None)
                continue;
            // The exchange clears the flag at the first chartered slot whatever the phone holds,
            // so the phone is looked at once for each adult, and not at all for those without a
            // code.
            if (std::exchange(first, false) && AdultData.phones[0].IsEmpty())
                ReportCharterProblem(run, Format("%s is missing a home phone number.", name));
            const QString code = UserList.PositionCode(AdultData.positions.index[slot]);
            if (age < 18) {
                ReportCharterProblem(
                    run, Format("%s is currently age %d, which is too young for any chartered position.", name, age));
                // Raising the age to 21 keeps the remaining slots from repeating the complaint. An
                // adult of 17 with three positions is reported once.
                age = 21;
            } else if (age < 21 && code.mid(1, 1) != "A") {
                // A second letter A in the code lets an adult of 18 to 20 pass. His age is then
                // left alone, so his next position is tested too.
                ReportCharterProblem(run, Format("%s is currently age %d. Only Asst Cubmaster, Asst Den Leader and "
                                                 "Asst Webelos Den Leader can be less than 21.",
                                                 name, age));
                age = 21;
            }
            if (!DispatchAdult(run, adult, slot, mode))
                break;
        }
    }
    // The total appears after the last adult walk: the Tigers, or the positions in an LDS unit.
    // Otherwise the text is empty.
    if (mode == WalkMode::Report && !run.Enrollment())
        PrintCount(tigers || Lds() ? Format("Adults Printed:  %d\n", run.adults) : QString());
    return run.adults;
}

int ProcessCharterScouts(CharterRun& run, int section, WalkMode mode)
{
    const bool lds = Lds();
    // The count starts over at the first section, which is 2 in an LDS unit, and then grows
    // through section 3. Sections of 6, 10 and 8 scouts end with a total of 24.
    if (mode == WalkMode::Writer || section == 1 || (section == 2 && lds))
        run.scouts = 0;
    run.firstGraders = 0;
    for (const int scout : ScoutIndex.Records()) {
        if (RecharterInfo.scoutCode[scout] == CharterCode::None)
            continue;
        if (!ReadScout(scout)) {
            run.readFailed = true;
            break;
        }
        NormalizeNameFields(ScoutData.name);
        for (const int person : {Parent1, Parent2, AltRelative})
            NormalizeNameFields(ParentData.Person(person).name);
        for (ADDRESS* address : {&ParentData.homeAddress, &ParentData.mailingAddress, &ParentData.altHomeAddress,
                                 &ParentData.altMailingAddress})
            NormalizeAddressFields(*address);
        const int age = CharterAge(run, ScoutData.birthDate);
        const int grade = Grade(ScoutData.grade);
        if (mode != WalkMode::Writer && section != 0) {
            // Each scout falls into exactly one section. A grade that cannot be read is 0 and
            // lands with the Tigers; in an LDS unit age 10 is the border and section 1 stays
            // empty.
            const bool inSection = lds ? (section == 2 && age < 10) || (section == 3 && age >= 10)
                                       : (section == 1 && grade <= 1) || (section == 2 && grade >= 2 && grade <= 3) ||
                                             (section == 3 && grade >= 4);
            if (!inSection)
                continue;
        }
        if (mode == WalkMode::Writer) {
            const QString name = FirstLast(ScoutData.name);
            if (ParentData.homePhone.IsEmpty())
                ReportCharterProblem(run, Format("%s is missing a home phone number.", name));
            // The chain yields at most one age or grade problem for a scout. The empty branch ends
            // it for special needs, so neither the upper limits nor the count of first graders
            // apply to him.
            if (age < 5) {
                ReportCharterProblem(run,
                                     Format("%s will be age %d on the effective date (must be at least 5)", name, age));
            } else if (ScoutData.medical.specialNeeds != 0) {
            } else if (lds) {
                if (age < 8 || age > 10)
                    ReportCharterProblem(
                        run, Format("%s will be age %d on the effective date (must be 8 to 10)", name, age));
            } else {
                if (grade < 1 || grade > 5)
                    ReportCharterProblem(
                        run, Format("%s is in grade %s (must be grade 1 to 5)", name, ScoutData.grade.Text()));
                run.firstGraders += grade == 1;
            }
        }
        ++run.scouts;
        if (mode == WalkMode::Writer) {
            if (!run.file.WriteYouth(scout)) {
                run.readFailed = true;
                break;
            }
        } else if (mode == WalkMode::Report) {
            if (run.Enrollment())
                PrintEnrollmentYouthLine(scout);
            else
                PrintCharterYouthLine(run, scout, section);
        } else {
            PrintTransmittalScoutBlock();
        }
    }
    // These rules concern the pack as a whole, so they wait until the loop is over, and only a
    // renewal has to meet them. A Tiger leader counts as den leader only outside LDS units.
    if (mode == WalkMode::Writer && !run.Enrollment() && section == 0) {
        if (RecharterInfo.tigerAdults < run.firstGraders)
            ReportCharterProblem(run, "Each Tiger Cub (boys in grade 1) must have an Adult Partner");
        if (!(run.denLeader || run.webelosLeader || (run.tigerLeader && !lds)))
            ReportCharterProblem(run, "Unit must charter at least one den leader.");
        if (run.scouts < 5)
            ReportCharterProblem(run, "Unit must charter at least 5 scouts");
    }
    // Sections 1 and 2 pass an empty text; the running total is shown after section 3.
    if (mode == WalkMode::Report && !run.Enrollment())
        PrintCount(section == 3 ? Format("Scouts Printed:  %d\n", run.scouts) : QString());
    return run.scouts;
}
