/*
 * Supplies the group credit dialogs with their tick lists and with the rules for turning ticks
 * into credits. Each constructor builds its lists and then arranges them. Later the base dialog
 * reads a member's record and calls Credit, which edits the shared Advancement or AdultData in
 * place and returns a note for the summary, or nothing. The number behind each list entry is a
 * slot, or an item and part packed together, so the code that fills a list and the code that reads
 * its ticks must agree on the encoding.
 */
#include "lanternova/advancement/group_credit/group_credit.h"

#include "lanternova/advancement/ranks/electives.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/scout_data.h"

namespace {

// An entry for a part stands for both its number and its item's.
constexpr int PartsPerItem = std::tuple_size_v<PartMarks>;
constexpr int MostPartCount = 99;

// Packs item and part into one number: part 3 of item 2 becomes 2 * PartsPerItem + 3, and division
// and remainder give both back. The labels for one item must not outnumber PartsPerItem, or the
// surplus would be read as parts of the next item.
void AddParts(Entries& entries, int item, const QString& prefix, const QString& numbering)
{
    for (int part = 0; const QString& label : NumberingItems(numbering))
        entries.push_back({prefix + label, item * PartsPerItem + part++});
}

void MarkParts(std::span<PartMarks> marks, const CCheckListControl& parts)
{
    // Ticks only set marks. A part that is not ticked keeps the mark it has.
    for (const int entry : parts.CheckedData())
        marks[entry / PartsPerItem][entry % PartsPerItem] = 1;
}

void FillDates(std::span<DateText> dates, const CCheckListControl& items, const QString& date)
{
    for (const int item : items.CheckedData()) {
        // The range test drops entries with no date of their own, such as the badge row that
        // follows a rank's requirements.
        if (InRange(item, dates) && dates[item].IsEmpty())
            dates[item] = date;
    }
}

// Dates the beads or arrow points that are now due, and says so.
QString CreditElectiveAwards(Rank rank, const QString& date)
{
    // A copy from before the call is the only way to tell here whether any award was dated, since
    // the outcome is read from the dates themselves.
    const auto before = Advancement.Electives(rank).awardDates;
    Advancement.CreditElectiveAwards(rank, date, false);
    if (Advancement.Electives(rank).awardDates == before)
        return {};
    return rank == Rank::Tiger ? "Completed additional Tiger Beads" : "Completed additional Arrow Points";
}

Entries RequirementEntries(Rank rank)
{
    const RankDef& def = AdvancementDefs.OfRank(rank);
    QStringList labels;
    for (const RequirementDef& requirement : def.requirements)
        labels << requirement.Label();
    // The badge's title goes last, so its row number equals the number of requirements.
    // CGroupCreditRank::Credit looks for the badge tick at that number.
    return labels << AdvancementDefs.requirements[def.last].title;
}

Entries ElectivePartEntries(Rank rank)
{
    Entries entries;
    for (const auto& [name, elective] : ElectiveEntries(rank)) {
        const QString& numbering = AdvancementDefs.Electives(rank)[elective].numbering;
        // An elective without parts gets a single entry at part 0, so dividing by PartsPerItem
        // finds the elective in both cases.
        if (numbering.isEmpty())
            entries.push_back({name, elective * PartsPerItem});
        AddParts(entries, elective, name + " - ", numbering);
    }
    return entries;
}

Entries SubjectEntries(SubjectKind kind)
{
    Entries entries;
    for (int award = 0; award < AwardSlots; ++award) {
        // Unnamed slots are left out, so a row's position can differ from its slot. The slot
        // travels with the entry and is what later indexes the dates.
        if (const QString& name = AdvancementDefs.SubjectAward(kind, award).name; !name.isEmpty())
            entries.push_back({name, award});
    }
    return entries;
}

QString TitleOf(CreditKind credits)
{
    // The titles must stand in the order of the CreditKind values, which index them directly.
    return std::array{"Adult Special Awards", "Adult Training", "Scout Special Awards"}[int(credits)];
}

} // namespace

CGroupCreditRank::CGroupCreditRank(Rank rank)
    : GroupCreditDialog(MemberKind::Scout, DefOf(ItemOf(rank)).name),
      rank(rank),
      requirements(AddList("&Requirements", RequirementEntries(rank)))
{
    Entries entries;
    // The item number advances for requirements without parts as well, so it stays equal to the
    // requirement's index in the marks.
    for (int item = 0; const RequirementDef& def : AdvancementDefs.OfRank(rank).requirements)
        AddParts(entries, item++, def.number, def.numbering);
    // With no parts at all the list is never made, and `parts` stays empty. Credit tests for that
    // before it reads any ticks.
    if (!entries.empty())
        parts = AddList("&Parts of Requirements", entries, true).MinChars(54).SetColumnWidth(0);
    // "Badge Earned" is the last row, and must not be out of sight.
    requirements->setMinimumHeight(
        std::max(requirements->minimumHeight(), requirements->count() * requirements->sizeHintForRow(0) + 4));
    Arrange("Requirements");
}

QString CGroupCreditRank::Credit(int, const QString& date)
{
    const auto view = Advancement.OfRank(rank);
    FillDates(view.dates, requirements, date);
    if (parts)
        MarkParts(view.marks, *parts);
    // Without the badge tick, or with a badge that already has a date, the work ends here.
    // Requirement dates and part marks set above remain, but elective awards are not looked at.
    if (!requirements.IsChecked(int(view.dates.size())) || !view.badge.date.IsEmpty())
        return {};
    // The date goes in first so that the checker judges the record as it would be with the badge
    // earned. A refusal clears only this date; the requirements filled in above stay and are still
    // written.
    view.badge.date = date;
    if (!checker.Allows(Advancement, rank)) {
        view.badge.date.Clear();
        return "Badge not credited";
    }
    return std::ranges::count(ElectiveRanks, rank) ? CreditElectiveAwards(rank, date) : QString();
}

CGroupCreditElectives::CGroupCreditElectives(Rank rank)
    : GroupCreditDialog(MemberKind::Scout, AdvancementDefs.RankName(rank) + " Electives"),
      rank(rank),
      parts(AddList("&Electives", ElectivePartEntries(rank)).MinChars(48))
{
    Arrange("Electives");
}

QString CGroupCreditElectives::Credit(int, const QString& date)
{
    const auto electives = Advancement.Electives(rank);
    for (const int entry : parts.CheckedData()) {
        const int elective = entry / PartsPerItem;
        std::int16_t& credits = electives.credits[elective];
        const bool hasParts = !electives.defs[elective].numbering.isEmpty();
        // For an elective with parts, `count` is the part's own counter and the elective's total
        // is raised separately: a part at 1 and a total of 4 become 2 and 5. Without parts `count`
        // is the total itself, so a second increment would count the tick twice.
        std::int16_t& count = hasParts ? electives.parts[elective][entry % PartsPerItem] : credits;
        // A counter at 99 is left alone, and for a part the elective's total then stays unchanged
        // too.
        if (count >= MostPartCount)
            continue;
        ++count;
        if (hasParts)
            ++credits;
    }
    // The counters must be up to date before this call, which works out the awards now due.
    return CreditElectiveAwards(rank, date);
}

CGroupCreditWAB::CGroupCreditWAB()
    : GroupCreditDialog(MemberKind::Scout, "Webelos Activity Badges"),
      badges(AddList("&Badges Earned", {}).MinChars(26)),
      parts(AddList("&Requirements", {}).MinChars(26))
{
    QStringList names;
    Entries entries;
    for (const ActivityBadgeDef& def : AdvancementDefs.activityBadges) {
        // The size of `names` is this badge's index only until its name is appended, so the parts
        // have to be added first.
        AddParts(entries, int(names.size()), def.name + " - ", def.numbering);
        names << def.name;
    }
    badges.SetEntries(names);
    parts.SetEntries(entries);
    Arrange("Activity Badges");
}

QString CGroupCreditWAB::Credit(int, const QString& date)
{
    FillDates(Advancement.activityBadgeDates, badges, date);
    MarkParts(Advancement.activityBadgePartMarks, parts);
    return {};
}

CGroupCreditAcademicSports::CGroupCreditAcademicSports()
    : GroupCreditDialog(MemberKind::Scout, "Academic/Sports Awards"),
      academics(AddList("A&cademics", SubjectEntries(SubjectKind::Academic)).MinChars(32)),
      sports(AddList("S&ports", SubjectEntries(SubjectKind::Sports)).MinChars(32))
{
    Arrange("Awards");
}

QString CGroupCreditAcademicSports::Credit(int member, const QString& date)
{
    SCOUT_DATA scout;
    // Returning before any change makes the base dialog count the scout as skipped and list him
    // under this note.
    if (!scout.Read(member))
        return "Record could not be read";
    // The day itself counts as Webelos: for a scout who became one on 1 March, a credit dated 1
    // March goes to the Webelos awards and one dated the day before to the Cub awards. With no
    // such date on record, the Cub awards are used.
    const bool webelos = !scout.becameWebelos.IsEmpty() && !(CDate8(date) < CDate8(scout.becameWebelos));
    FillDates(Advancement.Subjects(SubjectKind::Academic, webelos).dates, academics, date);
    FillDates(Advancement.Subjects(SubjectKind::Sports, webelos).dates, sports, date);
    return {};
}

CGroupCredit::CGroupCredit(CreditKind credits)
    : GroupCreditDialog(credits == CreditKind::ScoutAwards ? MemberKind::Scout : MemberKind::Adult, TitleOf(credits)),
      credits(credits),
      items(
          AddList(credits == CreditKind::AdultTraining ? "&Training" : "A&wards", CreditEntries(credits)).MinChars(50))
{
    const bool training = credits == CreditKind::AdultTraining;
    Arrange(training ? "Training course" : "Award");
    AddButton(training ? "De&fine Training..." : "De&fine Awards...", [this] {
        Define();
    }).SetEnabled(FileSet != DataSet::Archive);
}

// Defining sorts the list anew, so the ticks go by the texts.
void CGroupCredit::Define()
{
    QStringList ticked;
    // The ticks are saved as texts before the definitions can change. An entry that is renamed or
    // removed meanwhile loses its tick, because its old text is no longer found.
    for (const auto& [text, slot] : CreditEntries(credits)) {
        if (items.IsChecked(slot))
            ticked << text;
    }
    DefineCredits(credits);
    const Entries entries = CreditEntries(credits);
    items.SetEntries(entries);
    for (const auto& [text, slot] : entries)
        items.SetCheck(slot, ticked.contains(text));
}

QString CGroupCredit::Credit(int, const QString& date)
{
    const bool scout = kind == MemberKind::Scout;
    SpecialAwardList& awards = scout ? Advancement.specialAwards : AdultData.specialAwards;
    // An entry already present with the same date counts as success and adds nothing, so crediting
    // again makes no duplicates. False therefore means that an entry could not be added.
    const auto add = [&](int slot) {
        if (credits == CreditKind::AdultTraining) {
            const QString code = UserList.trainingCodes[slot];
            return AdultData.HasTraining(code, date) || AdultData.AddTraining(code, date);
        }
        const QString name = (scout ? UserList.scoutAwards : UserList.adultAwards)[slot];
        return awards.Has(name, date) || awards.Add(name, date, false);
    };
    // Stops at the first entry that cannot be added. Those added before it stay in the record, and
    // later ticks are not tried.
    return std::ranges::all_of(items.CheckedData(), add) ? QString() : "No room for more entries";
}
