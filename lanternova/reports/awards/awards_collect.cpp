/*
 * Decides which awards of one scout or adult belong in an awards run and gathers them into the
 * shared list, the tallies and the legend marks. CollectScout and CollectAdult set the current
 * person, then run their sections in a fixed order, and Section hands each section's new entries
 * to the caller. Qualified joins the two basic steps, the test by QualifyAward and the append by
 * Add. The member's records must already be loaded in ScoutData and Advancement, or in AdultData,
 * because names, dates and switches are read from there. A false from a section means a full list
 * and stops the sections after it.
 */
#include "lanternova/reports/awards/awards_collect.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/service_stars.h"
#include "lanternova/exchange/recharter/scoutnet_file.h"

namespace {

// Awards that have no switch of their own count as reported, or as presented, and nothing is written back to them.
struct AlwaysSet {
    // QualifyAward takes its switches by reference, so this gives it something to read and write.
    // Each use is a local made anew for one award, and an update run's write ends with it. As the
    // reported switch it gives an earlier, unpresented award the flag P, not R.
    std::int32_t value = 1;
};

} // namespace

// Tells whether an award belongs in the run, and on the way fills the flags, the legend marks and,
// in an update run, the switches. With a period from 1 to 31 May, an award of 20 April that was
// reported but not presented qualifies with P under PeriodAndUnreported and fails under
// PeriodOnly.
bool QualifyAward(const AwardsRun& run, const QString& date, const QString& joined, QString& flags,
                  std::int32_t& presented, std::int32_t& reported, LegendMarks& marks)
{
    using Include = AwardsRun::Include;
    // Cleared before the first return, so a rejected award does not keep the flags of an earlier
    // call.
    flags.clear();
    if (date.isEmpty())
        return false;
    // Dates compare as their stored texts, which orders the days by time.
    const QString start = run.start.GetDate();
    const QString end = run.end.GetDate();
    // This text stands in the date's place and has no day to compare, so the presented switch
    // alone decides; the period and joining tests are skipped.
    if (date == "Complete") {
        if (presented)
            return false;
    } else {
        switch (run.include) {
        case Include::PeriodAndUnreported:
            // An award from before the period comes in only while it is unpresented: P when it was
            // already reported, R when it was not. An empty start is never greater than a date, so
            // then nothing counts as earlier.
            if (start > date) {
                if (presented)
                    return false;
                flags = reported ? "P" : "R";
                marks.earlier = true;
            }
            if (date > end)
                return false;
            break;
        case Include::PeriodOnly:
            if (start > date || date > end)
                return false;
            break;
        default:
            // The start plays no part in this mode. An unreported award passes without a letter;
            // one that was reported but not presented gets P.
            if (date > end || presented)
                return false;
            if (reported) {
                flags = "P";
                marks.earlier = true;
            }
            break;
        }
        // The award is dated before the member joined. The sign is appended, so it can follow a
        // letter, as in "R&".
        if (joined > date) {
            flags += '&';
            marks.joined = true;
        }
    }
    // The flags above were set from the old switches and still describe the state before the
    // update. Reported goes first because presented depends on it: with both reports on, 0 and 0
    // become 1 and 1, while with the awards report alone an unreported award stays unpresented.
    if (run.update) {
        if (run.councilReport)
            reported = 1;
        if (run.awardsReport && reported)
            presented = 1;
    }
    return true;
}

// Counts one award in the row of its name, compared without regard to case. The first award of a
// name makes the row and fixes its spelling and item number; later ones only raise the counts.
void TallyAward(TallyTable& table, const QString& name, const QString& itemNumber, const QString& flags,
                bool withItemNumber)
{
    if (flags.contains('&') || flags.contains('D'))
        return;
    // Three awards of one name, one of them flagged P, give a count of 3 with 1 in presented.
    const int previously = flags.contains('P') ? 1 : 0;
    for (Tally& tally : table) {
        if (tally.name.compare(name, Qt::CaseInsensitive) == 0) {
            ++tally.count;
            tally.presented += previously;
            return;
        }
    }
    table.push_back({name, withItemNumber ? itemNumber : QString(), 1, previously});
}

AwardCollector::AwardCollector(const AwardsRun& run, AwardList& list, AwardTallies& tallies, LegendMarks& marks,
                               ScoutNETFile* scoutnet)
    : run(run), list(list), tallies(tallies), marks(marks), scoutnet(scoutnet)
{
}

// Remembers the list's size, lets collect append, and passes on what lies past that mark. When
// collect fails nothing is handed over, even if the section had added entries before the list
// filled up.
bool AwardCollector::Section(const SectionDone& done, const std::function<bool()>& collect)
{
    sectionStart = list.entries.size();
    if (!collect())
        return false;
    // A section without new entries makes no call. The span points into the vector, so it must not
    // be kept past the call: a later Add can move the entries.
    if (done && list.entries.size() > sectionStart)
        done(std::span(list.entries).subspan(sectionStart));
    return true;
}

// Appends an entry for the current person without testing date or flags; that is left to the
// caller. The person and the loaded record must belong to the same member, as the names come from
// one and the record number from the other.
bool AwardCollector::Add(AwardKind kind, const QString& category, const QString& name, const QString& date,
                         const QString& flags)
{
    // Tested before anything else, so a full list leaves the entries, the ScoutNET file and found
    // as they were.
    if (int(list.entries.size()) >= AwardList::Capacity) {
        Message("You have exceeded the maximum number of awards for this report. You should select a smaller time "
                "period and regenerate the report.");
        return false;
    }
    const FULL_NAME& names = person.kind == MemberKind::Scout ? ScoutData.name : AdultData.name;
    AwardEntry entry{
        .kind = kind,
        .person = person.kind,
        .record = person.record,
        .lastName = names.last.Text(),
        .suffix = names.suffix.Text(),
        .firstName = names.first.Text(),
        .middleInitial = names.initial.Text(),
        .category = category,
        .awardName = name,
        .date = CDate8(date),
        .flags = flags,
    };
    const QString recipient = person.kind == MemberKind::Scout ? ScoutIndex.FormatName(person.record, true)
                                                               : AdultIndex.FormatName(person.record, true);
    entry.column1 = run.byAward ? name : category;
    entry.column2 = run.byAward ? recipient : name;
    // An update run writes no ScoutNET line. The call has to stay ahead of the push_back, which
    // moves the entry's texts away.
    if (entry.AtCeremony() && scoutnet && !run.update)
        scoutnet->WriteAdvancement(entry.PrintedName(), date);
    list.entries.push_back(std::move(entry));
    found = true;
    return true;
}

// False only when the list is full; an award that does not qualify gives true with added false.
// Callers therefore return on false and look at added before they tally.
bool AwardCollector::Qualified(AwardKind kind, const QString& category, const QString& name, const QString& date,
                               std::int32_t& presented, std::int32_t& reported, QString& flags, bool& added)
{
    added = QualifyAward(run, date, person.joined, flags, presented, reported, marks);
    return !added || Add(kind, category, name, date, flags);
}

bool AwardCollector::Ranks()
{
    for (const Rank rank : AllRanks) {
        const int number = int(rank);
        QString flags;
        bool added = false;
        // The rank's number leads the name: number 3 puts "003" in front of it.
        if (!Qualified(AwardKind::Rank, "Rank Badges", Format("0%02d%s", number, AdvancementDefs.RankName(rank)),
                       Advancement.RankDate(rank).Text(), Advancement.rankPresented[number],
                       Advancement.rankReported[number], flags, added))
            return false;
        // Ranks are counted by number, not in a TallyTable, so the joining rule of TallyAward is
        // repeated here.
        if (added && !flags.contains('&')) {
            ++tallies.ranks[number];
            tallies.rankPresented[number] += flags.contains('P') ? 1 : 0;
        }
    }
    return true;
}

bool AwardCollector::ActivityBadges()
{
    for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
        const ActivityBadgeDef& def = AdvancementDefs.activityBadges[badge];
        // The members of award refer to the record's own switches, so an update run writes through
        // this const object into Advancement.
        const auto award = Advancement.ActivityBadge(badge);
        QString flags;
        bool added = false;
        if (!Qualified(AwardKind::ActivityBadge, "Web Activity Badge", def.name, award.date.Text(), award.presented,
                       award.reported, flags, added))
            return false;
        if (added)
            TallyAward(tallies.activityBadges, def.name, def.supplyNumber, flags, run.itemNumbers);
    }
    return true;
}

bool AwardCollector::ElectiveAwards(Rank rank)
{
    const auto electives = Advancement.Electives(rank);
    for (int slot = 0; slot < ElectiveAwardSlots; ++slot) {
        const auto award = electives.Award(slot);
        AlwaysSet beadsReported;
        // Tiger beads have no reported switch to use, so a stand-alone 1 takes its place.
        std::int32_t& reported = rank == Rank::Tiger ? beadsReported.value : award.reported;
        QString flags;
        bool added = false;
        bool ok = true;
        if (rank == Rank::Tiger) {
            ok = Qualified(AwardKind::TigerBead, "Tiger Track Beads", "Tiger Bead", award.date.Text(), award.presented,
                           reported, flags, added);
            if (ok && added)
                TallyAward(tallies.arrowPoints, "Tiger Track Beads", ADVANCEMENT_DEFS::TigerBeadSupplyNumber, flags,
                           run.itemNumbers);
        } else {
            const bool gold = slot == 0;
            ok = Qualified(rank == Rank::Wolf ? AwardKind::WolfArrow : AwardKind::BearArrow,
                           rank == Rank::Wolf ? "Wolf Arrow Points" : "Bear Arrow Points",
                           gold ? "Gold Arrow Point" : "Silver Arrow Point", award.date.Text(), award.presented,
                           reported, flags, added);
            // The tally name leaves out the rank, so Wolf and Bear points add up in the same two
            // rows; the entries keep them apart by category.
            if (ok && added)
                TallyAward(tallies.arrowPoints, gold ? "Gold Arrow Points" : "Silver Arrow Points",
                           gold ? ADVANCEMENT_DEFS::GoldArrowPointSupplyNumber
                                : ADVANCEMENT_DEFS::SilverArrowPointSupplyNumber,
                           flags, run.itemNumbers);
        }
        if (!ok)
            return false;
    }
    return true;
}

bool AwardCollector::Compass()
{
    for (int slot = 0; slot < CompassSlots; ++slot) {
        const auto award = Advancement.CompassPoint(slot);
        const QString name = slot == 0 ? "Compass  Emblem" : "Compass Point";
        QString flags;
        bool added = false;
        if (!Qualified(AwardKind::Compass, "Compass Emblem/Point", name, award.date.Text(), award.presented,
                       award.reported, flags, added))
            return false;
        if (added)
            TallyAward(tallies.compass, name,
                       slot == 0 ? ADVANCEMENT_DEFS::CompassEmblemSupplyNumber
                                 : ADVANCEMENT_DEFS::CompassPointSupplyNumber,
                       flags, run.itemNumbers);
    }
    return true;
}

bool AwardCollector::Subjects(SubjectKind kind, bool webelos)
{
    static constexpr const char* Category = "Academic/Sports Awards";
    SubjectAwards& awards = Advancement.Subjects(kind, webelos);
    const SubjectAwards& cub = Advancement.Subjects(kind, false);
    for (int award = 0; award < AwardSlots; ++award) {
        const SubjectAwardDef& def = AdvancementDefs.SubjectAward(kind, award);
        AlwaysSet reported;
        QString flags;
        const QString date = awards.dates[award].Text();
        // The name is tested first, so an unnamed slot is skipped before QualifyAward can set a
        // mark or a switch.
        if (def.name.isEmpty() ||
            !QualifyAward(run, date, person.joined, flags, awards.presented[award], reported.value, marks))
            continue;
        // A Webelos scout who earned the award as a Cub is recognised again, but receives nothing new.
        if (webelos && !cub.dates[award].IsEmpty()) {
            // Added after the test, so the award is still listed while TallyAward passes over it.
            flags += 'D';
            marks.duplicate = true;
        }
        if (!Add(AwardKind::AcademicSports, Category, def.name, date, flags))
            return false;
        TallyAward(tallies.academics, def.name, def.supplyNumber, flags, run.itemNumbers);
        // The first pin of the run brings the letter, unless he has it already.
        if (award % 2 == 1 && Advancement.letterPresented == 0) {
            // Set at once, in an update run or not, so that later pins and the later Subjects
            // sections of this scout bring no second letter. The letter takes over the pin's date
            // and flags, so beside a pin with D or & it is listed but not tallied.
            Advancement.letterPresented = 1;
            if (!Add(AwardKind::AcademicSports, Category, "Academic/Sports Letter", date, flags))
                return false;
            TallyAward(tallies.academics, "Academic/Sports Letter", ADVANCEMENT_DEFS::LetterSupplyNumber, flags,
                       run.itemNumbers);
        }
    }
    return true;
}

bool AwardCollector::SpecialAwards(SpecialAwardList& awards, AwardKind kind)
{
    for (int slot = 0; slot < SpecialAwardList::Capacity; ++slot) {
        const QString name = awards.name[slot].Text();
        if (name.isEmpty())
            continue;
        AlwaysSet reported;
        QString flags;
        bool added = false;
        if (!Qualified(kind, "Special/Other Awards", name, awards.date[slot].Text(), awards.presented[slot],
                       reported.value, flags, added))
            return false;
        if (added)
            TallyAward(tallies.special, name, {}, flags, false);
    }
    return true;
}

// Beads are running totals without switches, so the period's share is the count at its end less
// the count on the day before it starts. With 7 at the end and 4 before, one entry "3 Wolf Beads"
// is added, dated with the end. The start must not be empty; CollectScout sees to that.
bool AwardCollector::BeadCounts()
{
    const QString before = run.start.SubtractTime(0, 1).GetDate();
    const QString end = run.end.GetDate();
    const TigerParts tigerBefore = Advancement.CountTigerAchievementParts(before);
    const TigerParts tigerEnd = Advancement.CountTigerAchievementParts(end);
    const std::pair<QString, std::pair<int, int>> beads[] = {
        {"Tiger White Bead", {tigerEnd.family, tigerBefore.family}},
        {"Tiger Orange Bead", {tigerEnd.den, tigerBefore.den}},
        {"Tiger Black Bead", {tigerEnd.goSeeIt, tigerBefore.goSeeIt}},
        {"Wolf Bead", {Advancement.WolfProgressBeads(end), Advancement.WolfProgressBeads(before)}},
        {"Bear Bead", {Advancement.BearProgressBeads(end), Advancement.BearProgressBeads(before)}},
    };
    for (const auto& [bead, counts] : beads) {
        const int earned = counts.first - counts.second;
        if (earned <= 0)
            continue;
        if (!Add(AwardKind::Special, "Special/Other Awards", Format("%d %s%s", earned, bead, earned > 1 ? "s" : ""),
                 end, {}))
            return false;
        // TallyAward adds one at a time and matches by name, so the singular name is tallied once
        // for each bead.
        for (int one = 0; one < earned; ++one)
            TallyAward(tallies.special, bead, {}, {}, false);
    }
    return true;
}

bool AwardCollector::ServiceStar(AwardKind kind)
{
    ::ServiceStar star;
    const MemberKind member = kind == AwardKind::ScoutServiceStar ? MemberKind::Scout : MemberKind::Adult;
    // No star due is a normal outcome, not a failure, so the sections go on.
    if (!GetServiceStarYears(member, star, run.start, run.end))
        return true;
    const QString name = Format("%02d Year", star.years);
    if (!Add(kind, "Service Star", name, star.anniversary.GetDate(), star.flags))
        return false;
    // A star with flags is listed and sets its legend mark, but is not counted.
    if (star.flags.isEmpty())
        TallyAward(tallies.serviceStars, name, {}, {}, false);
    else
        marks.serviceStar = true;
    return true;
}

bool AwardCollector::Training()
{
    const TrainingList& training = AdultData.training;
    for (int slot = 0; slot < TrainingList::Capacity; ++slot) {
        const QString code = training.code[slot].Text();
        if (code.isEmpty())
            continue;
        // With presented fixed at 1, training qualifies only when dated within the period;
        // UnreportedBeforeEnd rejects it all.
        AlwaysSet presented;
        AlwaysSet reported;
        QString flags;
        bool added = false;
        if (!Qualified(AwardKind::Training, "Training", UserList.TrainingName(code), training.date[slot].Text(),
                       presented.value, reported.value, flags, added))
            return false;
    }
    return true;
}

bool AwardCollector::CollectScout(int scout, const SectionDone& done)
{
    // Set before the first section, because Qualified reads the joining date and Add the kind and
    // record from it.
    person = {MemberKind::Scout, scout, ScoutData.joinedUnit.Text()};
    const bool fromStart = !run.start.IsEmpty();
    // The && chain fixes the order of the entries and stops at the first section that finds the
    // list full. Bead counts share the special awards' section and need a start; service stars are
    // left out when the run has no starting date to measure from.
    return Section(done, [this] { return Ranks(); }) && Section(done, [this] { return ActivityBadges(); }) &&
           Section(done, [this] { return ElectiveAwards(Rank::Tiger); }) &&
           Section(done, [this] { return ElectiveAwards(Rank::Wolf); }) &&
           Section(done, [this] { return ElectiveAwards(Rank::Bear); }) &&
           Section(done, [this] { return Compass(); }) &&
           Section(done, [this] { return Subjects(SubjectKind::Academic, false); }) &&
           Section(done, [this] { return Subjects(SubjectKind::Academic, true); }) &&
           Section(done, [this] { return Subjects(SubjectKind::Sports, false); }) &&
           Section(done, [this] { return Subjects(SubjectKind::Sports, true); }) &&
           (!run.specialAwards || Section(done,
                                          [this, fromStart] {
                                              return SpecialAwards(Advancement.specialAwards, AwardKind::Special) &&
                                                     (!fromStart || BeadCounts());
                                          })) &&
           (!run.serviceStars || run.include == AwardsRun::Include::UnreportedBeforeEnd ||
            Section(done, [this] { return ServiceStar(AwardKind::ScoutServiceStar); }));
}

// Works like CollectScout, but each section depends on an option, so an adult may add nothing and
// still give true.
bool AwardCollector::CollectAdult(int adult, const SectionDone& done)
{
    person = {MemberKind::Adult, adult, AdultData.joinedUnit.Text()};
    return (!run.specialAwards ||
            Section(done, [this] { return SpecialAwards(AdultData.specialAwards, AwardKind::AdultSpecial); })) &&
           (!run.training || Section(done, [this] { return Training(); })) &&
           (!run.serviceStars || run.include == AwardsRun::Include::UnreportedBeforeEnd ||
            Section(done, [this] { return ServiceStar(AwardKind::AdultServiceStar); }));
}
