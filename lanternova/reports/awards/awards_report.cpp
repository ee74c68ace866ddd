/*
 * Builds the awards report: the chosen scouts and adults are read one by one, and an
 * AwardCollector adds their awards to the list, the tallies and the marks for the legend. By
 * recipient, the collector's callback prints each section during the pass; by award, the lines are
 * printed afterwards from the finished list. The legend and the summary depend on what was
 * collected before them, so the order in BuildReport matters. An update run takes the same path
 * and also writes each record back.
 */
#include "lanternova/reports/awards/awards_report.h"

#include "kvl/foundation/text/format.h"
#include "kvl/reports/lists.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/awards/awards_collect.h"
#include "lanternova/reports/awards/awards_export.h"

#include <algorithm>

namespace {

const Layouts AwardLine{Right(25).Bold(), Left(35), Left(15)};
const Layouts LegendLine{Left(4), Left(80)};
const Layouts RankSummaryLine{Left(20), Left(20), Centered(15), Centered(15)};

int Compare(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// A line in the middle of the page, as wide as the space between the margins.
Cells Across(const QString& text, FontSlot font = FontSlot::Data)
{
    return {{text, Centered(FullWidth()).In(font)}};
}

// The count includes the awards already reported, which are split off for display: a count of 5
// with 2 presented reads "3   (+2  'P')", while the table's heading still adds 5 to its total.
QString CountText(const Tally& tally)
{
    return tally.presented == 0 ? QString::number(tally.count)
                                : Format("%d   (+%d  'P')", tally.count - tally.presented, tally.presented);
}

} // namespace

// exporter may be null, as PrintAwardLines tests it before each line. The two record lists are
// taken by value and moved in, so the report owns its own copies.
AwardsReport::AwardsReport(const AwardsRun& run, AwardList& list, std::vector<int> scouts, std::vector<int> adults,
                           ScoutNETFile* scoutnet, AwardsExport* exporter)
    : run(run), list(list), scouts(std::move(scouts)), adults(std::move(adults)), scoutnet(scoutnet), exporter(exporter)
{
}

// Returns false when the report cannot start or when a pass over the scouts or adults is cut
// short; in the second case nothing after the passes is printed and EndReport is not reached.
bool AwardsReport::BuildReport()
{
    if (!StartReport(true, 0, PageKind::Portrait))
        return false;
    Report.offerScoutNET = run.councilReport && run.scoutnet;
    Report.spaceTableLines = false;
    Header.title = UnitTitle("Awards Report");
    Header.date = run.include == AwardsRun::Include::UnreportedBeforeEnd
                      ? Format("On or prior to %s", run.end.Display())
                      : Format("%s - %s", run.start.Display(), run.end.Display());
    StartPage();
    // The list may still hold an earlier run's awards, as it does when OfferAwardFlagUpdate
    // repeats the report. Everything that collection adds to is cleared here, or the awards would
    // be listed and counted twice.
    list.entries.clear();
    list.councilOrder = false;
    tallies = {};
    marks = {};
    allWritten = true;
    councilAwards = scoutsQualified = 0;
    Header.group.blankLines = run.byDen ? 0 : 1;

    bool scoutFound = false;
    bool adultFound = false;
    // The scouts go first, and a failed scout pass keeps the adult pass from starting.
    if ((run.scouts && !Scouts(scoutFound)) || (run.adults && !Adults(adultFound)))
        return false;
    // By award, nothing has been printed for the recipients so far; the sections are picked out of
    // the complete list, one kind at a time, in the order of the tables below.
    if (run.byAward && Printing()) {
        if (run.scouts) {
            Header.subtitle = {.text = "Scout Awards", .once = true};
            PrintSubtitle();
            if (!scoutFound) {
                PrintNoAwards("There were no scout awards during this time period.");
            } else {
                const std::pair<AwardKind, const char*> sections[] = {
                    {AwardKind::Rank, "Rank Badges"},
                    {AwardKind::ActivityBadge, "Web Activity Badges"},
                    {AwardKind::TigerBead, "Tiger Beads"},
                    {AwardKind::WolfArrow, "Wolf Arrow Points"},
                    {AwardKind::BearArrow, "Bear Arrow Points"},
                    {AwardKind::Compass, "Compass Emblem/Point"},
                    {AwardKind::AcademicSports, "Academic/Sports Awards"},
                    {AwardKind::Special, "Special/Other Awards"},
                    {AwardKind::ScoutServiceStar, "Service Stars"},
                };
                // Only rank names carry the three-character order prefix, so only their section
                // has it removed.
                for (const auto& [kind, title] : sections)
                    PrintKindSection(title, kind, kind == AwardKind::Rank);
            }
        }
        if (run.adults) {
            if (Page.hasBody)
                BlankLine();
            Header.subtitle = {.text = "Adult Leader Awards", .blankLines = 0, .once = true};
            PrintSubtitle();
            if (!adultFound) {
                PrintNoAwards("There were no adult awards during this time period.");
            } else {
                PrintKindSection("Special/Other Awards", AwardKind::AdultSpecial, false);
                PrintKindSection("Training", AwardKind::Training, false);
                PrintKindSection("Service Stars", AwardKind::AdultServiceStar, false);
            }
        }
    }
    // With separatePages the legend belongs to the den or adult pages and is printed at the end of
    // those passes instead.
    if (!run.separatePages)
        PrintLegend();
    if (run.awardsSummary && !run.update)
        PrintSummary();
    // Unlike the summary, this step does not depend on run.update, so a second pass that sets the
    // reported flags goes through it as well.
    if (run.councilReport)
        PrintCouncilBlock();
    return EndReport(!run.update);
}

// The heading is kept twice: Header.group is for the page, and groupHeading is the plain text that
// PrintAwardLines exports as the first field of a line.
void AwardsReport::SetGroup(const QString& heading)
{
    groupHeading = heading;
    Header.group = heading;
    Header.group.blankLines = run.byDen ? 0 : 1;
}

bool AwardsReport::Scouts(bool& scoutFound)
{
    // Without byDen a single pass covers everyone; ScoutPass then ignores its den argument, so
    // UnassignedDen selects nothing.
    if (!run.byDen)
        return ScoutPass(UnassignedDen, scoutFound);
    for (const int den : DefinedDens()) {
        if (!ScoutPass(den, scoutFound))
            return false;
    }
    return true;
}

// One pass over the scouts: all of them, or those of one den. False only when the list overflowed.
bool AwardsReport::ScoutPass(int den, bool& scoutFound)
{
    const bool byRecipient = !run.byAward && Printing();
    if (byRecipient) {
        if (!run.byDen) {
            Header.subtitle = {.text = "Scout Awards", .once = true};
        } else {
            // Further down a page the blank line comes from here and the subtitle adds none; at
            // the top of a page the subtitle brings its own.
            if (Page.hasBody)
                BlankLine();
            Header.subtitle = {.text = Format("%s Scout Awards", DenDisplayName(den)),
                               .blankLines = Page.hasBody ? 0 : 1,
                               .once = true};
        }
        PrintSubtitle();
    }
    // Each pass has a new collector, so TakeFound answers for this den alone. The tallies and
    // marks are shared between passes, which lets the summary count all dens together.
    AwardCollector collector(run, list, tallies, marks, scoutnet);
    bool pending = false;
    // The section must not be empty, because front() decides whether the rank prefix is removed.
    // pending is captured by reference and set anew for each scout, so one heading serves all of
    // that scout's sections.
    const auto print = [&](std::span<AwardEntry> section) {
        PrintSection(section, pending, section.front().kind == AwardKind::Rank);
    };
    for (const int scout : scouts) {
        if (run.byDen && UnitInfo.DenOf(scout) != den)
            continue;
        if (!ScoutData.Read(scout) || !Advancement.Read(scout))
            break;
        // Taken before CollectScout works on the loaded record, so that the stored value can be
        // put back below.
        const std::int32_t letter = Advancement.letterPresented;
        SetGroup(run.byDen ? ScoutIndex.FormatName(scout, true)
                           : Format("%s   (%s)", ScoutIndex.FormatName(scout, true),
                                    DenDisplayName(UnitInfo.DenOf(scout)).trimmed()));
        pending = true;
        if (!collector.CollectScout(scout, print))
            return false;
        if (run.update) {
            // The letter counts as given only once the awards have been presented.
            if (!run.awardsReport)
                Advancement.letterPresented = letter;
            // Write stands left of && so that it is called even after an earlier failure: if one
            // scout's record fails, the next is still written, and allWritten stays false.
            allWritten = Advancement.Write(scout) && allWritten;
        }
        ResetGroup();
    }
    const bool found = collector.TakeFound();
    scoutFound = scoutFound || found;
    if (byRecipient && !found)
        PrintNoAwards("There were no scout awards during this time period.");
    // PrintLegend also clears the marks, so the next den's legend explains only the flags found in
    // that den. It must therefore come before the page is ended.
    if (run.byDen && run.separatePages) {
        PrintLegend();
        FormFeed(1, false, false);
    }
    return true;
}

// The adults are taken in one pass even when the scouts are split by den, so adultFound is simply
// assigned rather than gathered over several passes.
bool AwardsReport::Adults(bool& adultFound)
{
    const bool byRecipient = !run.byAward && Printing();
    if (byRecipient) {
        if (Page.hasBody)
            BlankLine();
        Header.subtitle = {.text = "Adult Leader Awards", .blankLines = 0, .once = true};
        PrintSubtitle();
    }
    // No ScoutNET file is handed over for adults; only the scout passes receive it.
    AwardCollector collector(run, list, tallies, marks, nullptr);
    bool pending = false;
    const auto print = [&](std::span<AwardEntry> section) { PrintSection(section, pending, false); };
    for (const int adult : adults) {
        if (!AdultData.Read(adult))
            break;
        SetGroup(AdultIndex.FormatName(adult, true));
        // The heading waits for the first line that is printed, so an adult without awards in this
        // report leaves no empty heading.
        pending = true;
        if (!collector.CollectAdult(adult, print))
            return false;
        if (run.update)
            allWritten = AdultData.Write(adult) && allWritten;
        ResetGroup();
    }
    adultFound = collector.TakeFound();
    if (byRecipient && !adultFound) {
        BlankLine();
        PrintNoAwards("There were no adult awards during this time period.");
    }
    if (byRecipient && run.separatePages)
        PrintLegend();
    return true;
}

// By award the collector's sections are passed over, since PrintKindSection prints the same
// entries from the list later. By recipient the span is copied, because printing sorts the
// entries.
void AwardsReport::PrintSection(std::span<AwardEntry> entries, bool& pending, bool stripPrefix)
{
    if (!run.byAward)
        PrintAwardLines({entries.begin(), entries.end()}, pending, {.stripPrefix = stripPrefix});
}

void AwardsReport::PrintNoAwards(const QString& text)
{
    if (!run.update)
        PrintLine(Across(text));
}

// A group of entries, by their first column and then their second; the first column is printed once for each run
// of equal ones. The entries are the report's own copies, so the list keeps its order for the labels.
void AwardsReport::PrintAwardLines(std::vector<AwardEntry> entries, bool& pending, LineStyle style)
{
    const auto [stripPrefix, blankBetween] = style;
    if (entries.empty() || !Printing())
        return;
    // Reached only with something to print: the early return above keeps the heading pending
    // through empty sections.
    if (pending) {
        if (Page.hasBody)
            BlankLine();
        PrintGroup(pending);
    }
    // Sorting uses the columns with their rank prefix, which puts the ranks in order of
    // advancement instead of by name. The prefix may therefore be removed only afterwards, line by
    // line.
    std::ranges::stable_sort(entries, [](const AwardEntry& a, const AwardEntry& b) {
        const int first = Compare(a.column1, b.column1);
        return first != 0 ? first < 0 : Compare(a.column2, b.column2) < 0;
    });
    QString previous;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AwardEntry& entry = entries[i];
        // The award stands in the first column by award and in the second by recipient, so the
        // prefix is cut from whichever holds it: "001" and a name becomes the name alone.
        const QString column1 = stripPrefix && run.byAward ? entry.column1.mid(3) : entry.column1;
        const QString column2 = stripPrefix && !run.byAward ? entry.column2.mid(3) : entry.column2;
        // The test for the first entry is needed because previous starts out empty and would equal
        // an empty first column.
        if (i == 0 || column1 != previous) {
            if (blankBetween && Page.hasBody && i > 0)
                BlankLine();
            PrintLine(AwardLine, {column1 + " :", column2, entry.DateAndFlags()});
        } else {
            PrintLine(AwardLine, {"", column2, entry.DateAndFlags()});
        }
        previous = column1;
        // The exported line repeats the first column even where the page leaves it blank, so each
        // line can be read or sorted by itself. Lines without a first column are not exported.
        if (exporter && run.exportFile && !column1.isEmpty())
            exporter->Write({groupHeading, column1, column2, entry.DateAndFlags()});
    }
}

// A kind without entries prints nothing, not even its title. Otherwise the title takes the place
// of the recipient as the group heading, and so also becomes the first exported field.
void AwardsReport::PrintKindSection(const QString& title, AwardKind kind, bool stripPrefix)
{
    std::vector<AwardEntry> entries;
    std::ranges::copy_if(list.entries, std::back_inserter(entries),
                         [kind](const AwardEntry& entry) { return entry.kind == kind; });
    if (entries.empty())
        return;
    SetGroup(title);
    bool pending = true;
    PrintAwardLines(std::move(entries), pending, {.stripPrefix = stripPrefix, .blankBetween = true});
    ResetGroup();
}

// Explains only the flags marked since the last legend, and prints no blank line when there are
// none.
void AwardsReport::PrintLegend()
{
    if (Printing()) {
        Block block;
        if (marks.earlier) {
            block.Add(LegendLine,
                      {"P", "- Award was earned prior to the time period, but has not yet been presented/recognized"});
            // An UnreportedBeforeEnd report is headed "On or prior to" its end date and has no
            // start date, so the line about earlier unreported awards is left out.
            if (run.include != AwardsRun::Include::UnreportedBeforeEnd)
                block.Add(LegendLine,
                          {"R", "- Award was earned prior to the time period, but has not yet been reported"});
        }
        if (marks.serviceStar)
            block.Add(LegendLine, {"#", "- Indicates no award to be presented (recognition only)"});
        if (marks.joined)
            block.Add(LegendLine, {"&", Format("- Indicates award earned before individual joined unit%s",
                                               run.awardsSummary || run.councilReport
                                                   ? " (will be omitted from awards summary and 4403)"
                                                   : "")});
        if (marks.duplicate)
            block.Add(LegendLine, {"D", Format("- Indicates duplicate academic/sports award for recognition only%s",
                                               run.awardsSummary ? " (will be omitted from awards summary)" : "")});
        if (!block.IsEmpty()) {
            BlankLine();
            BuildReportLines(block);
        }
    }
    // Cleared even when nothing is printed, so that marks never carry over into the next legend.
    marks = {};
}

// Returns whether any rank was counted as presented, which PrintSummary needs for its closing
// note. Ranks are listed in the order of AllRanks, not by name as in the other tables.
bool AwardsReport::PrintRankSummary(const QString& title)
{
    int total = 0;
    for (const Rank rank : AllRanks)
        total += tallies.ranks[int(rank)];
    Block block;
    bool anyPresented = false;
    bool printed = false;
    for (const Rank rank : AllRanks) {
        const int count = tallies.ranks[int(rank)];
        const int presented = tallies.rankPresented[int(rank)];
        if (count == 0 && presented == 0)
            continue;
        // The heading is added at the first rank that has a count, so a report without ranks shows
        // no "0 Rank Badges" line; printed keeps it from being added again.
        if (block.IsEmpty() && !printed)
            block.Add(Across(Format("%d %s\n", total, title), FontSlot::Subtitle));
        // Without itemNumbers the cell stays but is empty, so the counts keep their column.
        const QString item = run.itemNumbers ? AdvancementDefs.OfRank(rank).supplyNumber : QString();
        const QString counted =
            presented == 0 ? QString::number(count) : Format("%d   (+%d  'P')", count - presented, presented);
        block.Add(RankSummaryLine, {"", AdvancementDefs.RankName(rank), item, counted});
        anyPresented = anyPresented || presented != 0;
        // The heading goes with the first rank; the others may stand on the next page.
        BuildReportLines(block);
        printed = true;
    }
    if (printed)
        BlankLine();
    return anyPresented;
}

// Sorts the caller's tally table in place by name. The result tells whether any tally includes
// presented awards; an empty table prints nothing and returns false.
bool AwardsReport::PrintSummaryTable(const QString& title, TallyTable& table)
{
    if (table.empty())
        return false;
    std::ranges::stable_sort(table, [](const Tally& a, const Tally& b) { return Compare(a.name, b.name) < 0; });
    int total = 0;
    bool anyPresented = false;
    std::vector<ListedItem> items;
    for (const Tally& tally : table) {
        total += tally.count;
        anyPresented = anyPresented || tally.presented != 0;
        items.push_back({{tally.name, tally.itemNumber, CountText(tally)}});
    }
    // Only a single item can be short here, since an empty table has already returned. The blank
    // partner gives the second of the two column sets an entry.
    if (items.size() < 2)
        items.push_back({{"", "", ""}});
    PrintListCols({{Left(20)}, {Left(10)}, {Centered(15)}}, items,
                  {.title = Format("%d %s", total, title), .sets = 2, .dropEmptyTail = true});
    return anyPresented;
}

void AwardsReport::PrintSummary()
{
    Header.subtitle = "Awards Summary";
    // The title goes without its blank line only while FormFeed runs with the summary's subtitle;
    // both are set to 1 afterwards.
    Header.title.blankLines = 0;
    FormFeed(1, false, true);
    Header.title.blankLines = 1;
    Header.subtitle.blankLines = 1;
    ResetGroup();
    bool anyPresented = PrintRankSummary("Rank Badges");
    // Pointers, not copies: PrintSummaryTable sorts the report's own tallies through them.
    const std::pair<const char*, TallyTable*> tables[] = {
        {"Web Activity Badges", &tallies.activityBadges}, {"Arrow Points/Tiger Beads", &tallies.arrowPoints},
        {"Compass Emblem/Points", &tallies.compass},      {"Academic/Sports Awards", &tallies.academics},
        {"Special/Other Awards", &tallies.special},       {"Service Stars", &tallies.serviceStars},
    };
    // The call stands left of || on purpose: the other way round, the first table with a presented
    // award would keep all later tables from being printed.
    for (const auto& [title, table] : tables)
        anyPresented = PrintSummaryTable(title, *table) || anyPresented;
    // One note at the end serves the ranks and all tables, and appears only if a "(+n  'P')" was
    // printed in one of them.
    if (anyPresented)
        PrintLine(LegendLine,
                  {"P", "- Award was previously reported to council but has not yet been presented/recognized"});
}
