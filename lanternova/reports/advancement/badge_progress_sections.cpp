/*
 * Prints the paragraphs on started activity badges that the reports place under their own
 * headings. PrintActivityBadgeProgress works on the Advancement record that its caller has read,
 * while PrintWebelosRankProgress reads the scout itself and so replaces what the record held.
 * Where complete and remaining are both set, complete wins.
 */
#include "lanternova/reports/advancement/badge_progress_sections.h"

#include "kvl/reports/paragraphs.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/reqt_lists.h"

namespace {

constexpr int MostLines = 4;
constexpr int Indent = 4;

QString PartsOf(int badge, bool complete)
{
    const QString parts = BuildReqtList(AdvancementDefs.activityBadges[badge].numbering,
                                        Advancement.activityBadgePartMarks[badge], complete);
    // The fixed text stands in for an empty list, so the result is never empty.
    return parts.isEmpty() ? "All Reqt's Complete" : parts;
}

// Gives the number of lines printed.
int PrintParagraph(const QString& text, const QString& label, int labelWidth, int blankLines)
{
    Block block;
    const int lines = BuildParagraph(
        block, text, {.label = label, .labelWidth = labelWidth, .indent = Indent, .maxLines = MostLines});
    BuildReportLines(block);
    if (lines > 0)
        BlankLine(blankLines);
    return lines;
}

} // namespace

void PrintActivityBadgeProgress(const QString& label, const ActivityBadgeProgressOptions& options)
{
    const bool complete = options.includeComplete != 0;
    const int blankLines = options.blankLine;
    std::vector<int> started;
    for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
        if (Advancement.ActivityBadgeStarted(badge))
            started.push_back(badge);
    }
    if (started.empty())
        return;
    // The list holds badge numbers but is sorted by name without regard to case; equal names keep
    // their numeric order.
    std::ranges::stable_sort(started, [](int a, int b) {
        return AdvancementDefs.activityBadges[a].name.compare(AdvancementDefs.activityBadges[b].name,
                                                              Qt::CaseInsensitive) < 0;
    });
    Header.subtitle = {.text = label, .once = true};
    int lines = 0;
    if (complete || options.includeRemaining != 0) {
        for (const int badge : started) {
            // It is called before every paragraph, but the once flag set above keeps the label
            // from being repeated.
            PrintSubtitle();
            lines =
                PrintParagraph(PartsOf(badge, complete), AdvancementDefs.activityBadges[badge].name, 22, blankLines);
        }
    } else {
        QStringList names;
        for (const int badge : started)
            names << AdvancementDefs.activityBadges[badge].name;
        PrintSubtitle();
        lines = PrintParagraph(names.join(",  "), {}, 0, blankLines);
    }
    // Without the blank line option the paragraphs follow each other closely, so one line is added
    // here to close the section.
    if (lines > 0 && blankLines == 0)
        BlankLine();
}

bool PrintWebelosRankProgress(int scout, int badge, const ActivityBadgeProgressOptions& options)
{
    // The record is read even when no paragraph is wanted, so true means just that the read
    // worked.
    if (!Advancement.Read(scout))
        return false;
    if (options.includeComplete != 0 || options.includeRemaining != 0)
        PrintParagraph(PartsOf(badge, options.includeComplete != 0), ScoutIndex.FormatName(scout, true), 20,
                       options.blankLine);
    return true;
}
