/*
 * Holds the parts shared by reports that print pages per scout. StartScoutReport opens the report,
 * then PrintScoutPages reads each scout into the shared Advancement record, prints his header and
 * calls back for the content. The row builders and award printers here take their data from that
 * record, so they belong inside that callback.
 */
#include "lanternova/reports/advancement/scout_record.h"

#include "kvl/foundation/text/format.h"
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"

#include <QRegularExpression>

#include <numeric>

// The titles are set before StartPage opens the first page. If the report can't start, neither
// they nor the report settings are touched.
bool StartScoutReport(const QString& key, const QString& title, int titleBlankLines)
{
    if (!StartReport())
        return false;
    Report.perMember = true;
    Report.key = key;
    Header.title = title;
    Header.title.blankLines = titleBlankLines;
    StartPage();
    return true;
}

// Returns the number of scouts whose pages were finished. A record that can't be read, or a header
// that fails, ends the whole run rather than skipping that scout. The note and the continued name
// are set before the header is printed, and the recipients before the sections.
int PrintScoutPages(const std::vector<int>& scouts, const ScoutPages& pages, const std::function<void(int)>& sections)
{
    int printed = 0;
    for (const int scout : scouts) {
        if (!Advancement.Read(scout))
            break;
        Page.note = pages.note;
        if (pages.continued)
            Header.continued = ScoutIndex.FormatName(scout, pages.protectedName);
        if (!PrintScoutHeader(scout, pages.withTigerBadge, pages.blankLinesAfter))
            break;
        SetScoutPageRecipients(scout);
        sections(scout);
        FormFeed(1, false, false);
        ++printed;
    }
    return printed;
}

QString ShownDate(const CDate8& date, bool mask)
{
    return date.Display(DateFormat::Short, mask);
}

ListedItem RequirementItem(int entry, bool mask)
{
    // The label holds number and text parted by a tab. Reading the parts with value gives an empty
    // text when there is no tab, where plain indexing would go out of range.
    const QStringList label = AdvancementDefs.requirements[entry].Label().split('\t');
    return {{label.value(0), label.value(1), ShownDate(Advancement.requirementDates[entry], mask)}};
}

void SortByElectiveName(std::vector<ListedItem>& items)
{
    // "Elective 2" before "Elective 10".
    const auto key = [](const QString& name) {
        // Each number gets six zeros in front and is then cut back to its last six digits, so "2"
        // becomes "000002" and "10" becomes "000010", and comparing them as text gives the numeric
        // order.
        QString padded = name.toLower();
        padded.replace(QRegularExpression("(\\d+)"), "000000\\1");
        return padded.replace(QRegularExpression("0*(\\d{6})(?!\\d)"), "\\1");
    };
    std::vector<std::pair<QString, std::size_t>> order;
    for (std::size_t item = 0; item < items.size(); ++item)
        order.emplace_back(key(items[item].texts.value(1)), item);
    // The position is the second part of each pair, so items with equal names keep their order.
    std::ranges::sort(order);
    std::vector<ListedItem> sorted;
    for (const auto& [name, item] : order)
        sorted.push_back(std::move(items[item]));
    items = std::move(sorted);
}

// Both lists are padded to the same length, so that the second of the two column sets starts
// exactly with the right list. With 20 rows on the left and 24 on the right, the left gets 4 blank
// rows and the right begins at the 25th item.
void PrintHalves(const std::vector<ListColumn>& columns, std::vector<ListedItem> left, std::vector<ListedItem> right)
{
    const std::size_t rows = std::max(left.size(), right.size());
    left.resize(rows);
    right.resize(rows);
    left.insert(left.end(), std::make_move_iterator(right.begin()), std::make_move_iterator(right.end()));
    PrintListCols(columns, std::move(left), {.sets = 2});
}

// Adds the credits to total without clearing it, so a caller can start from an earlier count. The
// rows argument is a minimum: shorter lists are padded and longer ones are never cut.
std::vector<ListedItem> ElectiveItems(Rank rank, std::size_t rows, int& total)
{
    const ElectivesView<const ADVANCEMENT> electives = std::as_const(Advancement).Electives(rank);
    std::vector<ListedItem> items;
    for (std::size_t slot = 0; slot < electives.defs.size(); ++slot) {
        items.push_back({{QString::number(electives.credits[slot]), electives.defs[slot].name}});
        total += electives.credits[slot];
    }
    // Sorted before padding, because the blank rows have empty names and would otherwise move to
    // the top.
    SortByElectiveName(items);
    items.resize(std::max(items.size(), rows));
    return items;
}

namespace {

void PrintAwards(const QString& title, std::vector<ListedItem> items)
{
    PrintListCols({{Left(0)}, {Centered(0)}}, std::move(items), {.title = title});
}

} // namespace

void PrintAwardSections(const AwardSections& sections)
{
    if (sections.academicSports)
        PrintSubjectAwards(sections.sortSubjects);
    if (sections.specialAwards)
        PrintSpecialAwards();
    if (sections.remarks)
        PrintAdvancementRemarks();
    if (sections.signature)
        PrintSignatureBlock();
}

void PrintSubjectAwards(bool sorted)
{
    std::vector<ListedItem> items;
    for (const SubjectKind kind : {SubjectKind::Academic, SubjectKind::Sports}) {
        for (int award = 0; award < AwardSlots; ++award) {
            // An award dated in both the Cub and the Webelos records gives two rows, Cub first.
            for (const bool webelos : {false, true}) {
                const DateText& date = Advancement.Subjects(kind, webelos).dates[award];
                if (!date.IsEmpty())
                    items.push_back({{AdvancementDefs.SubjectAward(kind, award).name, ShownDate(date, false)}});
            }
        }
    }
    if (sorted) {
        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        // Positions are sorted rather than the rows, which are moved only once the order is final
        // because the comparison still reads them. The stable sort keeps the Cub row ahead of the
        // Webelos row of the same award.
        std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
            return items[a].texts[0].compare(items[b].texts[0], Qt::CaseInsensitive) < 0;
        });
        std::vector<ListedItem> byName;
        for (const std::size_t item : order)
            byName.push_back(std::move(items[item]));
        items = std::move(byName);
    }
    PrintAwards("Academic/Sports Awards", std::move(items));
}

void PrintSpecialAwards()
{
    const SpecialAwardList& awards = Advancement.specialAwards;
    std::vector<ListedItem> items;
    for (int slot = 0; slot < SpecialAwardList::Capacity; ++slot) {
        // The name decides here, not the date, so an award without a date is listed too.
        if (!awards.name[slot].IsEmpty())
            items.push_back({{awards.name[slot].Text(), ShownDate(awards.date[slot], false)}});
    }
    PrintAwards("Special Awards", std::move(items));
}

void PrintAdvancementRemarks()
{
    Block block;
    BuildParagraph(block, Advancement.remarks.Text(), {.label = "Remarks", .labelWidth = 9, .maxLines = 10});
    // The blank line follows only when something was printed, so empty remarks leave no gap.
    if (BuildReportLines(block) > 0)
        BlankLine();
}

void PrintSignatureBlock()
{
    Header.subtitle = {.text = "Verified", .once = true};
    PrintSubtitle();
    // A council without a number gets a blank rule to be filled in by hand.
    const QString number = UnitInfo.councilNumber.IsEmpty() ? "_____" : UnitInfo.councilNumber.Text();
    const QString signature(30, '_');
    const Layouts across{Centered(FullWidth())};
    Block block;
    block.Add(across, {signature + '\n'});
    block.Add(across, {signature + '\n'});
    block.Add(across, {Format("%s Council (#%s) - %s %s", UnitInfo.councilName, number, UnitInfo.TypeName(),
                              UnitInfo.unitNumber)});
    BuildReportLines(block);
}
