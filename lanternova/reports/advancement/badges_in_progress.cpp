/*
 * Lists the activity badges that the picked scouts have started, grouped by scout or by badge. One
 * pass reads the scouts and notes, for each badge, who has started it. Grouped by scout, the pass
 * also prints each scout at once, while his record is loaded. Grouped by badge, PrintByBadge
 * prints afterwards from the collected lists, and the scouts are read again if requirements are
 * shown.
 */
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/advancement/badge_progress_sections.h"

namespace {

using Grouping = ActivityBadgeProgressOptions::Grouping;

class CRepWebelosBadgeProgress : public ReportDialog {
public:
    CRepWebelosBadgeProgress() : ReportDialog("Webelos Activity Badge Progress", "10.03f")
    {
        scouts.OnActivate([this] { OnOK(); });
        grouping.OnChange([this] { OnGrouping(); });
        // The two checks exclude each other: turning one on clears the other, while turning one
        // off leaves the other as it was. Both may be off, which gives plain lists of names.
        complete.OnChange([this] { remaining.Set(remaining.Value() && !complete.Value()); });
        remaining.OnChange([this] { complete.Set(complete.Value() && !remaining.Value()); });
        SetContent(Row{
            scouts,
            Gap(12),
            Stack{grouping, Check("Print each group on separate page", options.separatePages), complete, remaining,
                  blankLine},
        });
    }

private:
    // The caption depends on the grouping in force, so it is set before the first change too.
    void OnLoad() override { OnGrouping(); }

    // One check serves both groupings, since paragraphs stand for badges under a scout and for
    // scouts under a badge.
    void OnGrouping()
    {
        blankLine.SetCaption(grouping.Value() == int(Grouping::Badge) ? "Blank line between scouts"
                                                                      : "Blank line between badges");
    }

    bool BuildReport() override
    {
        // The option is cleared before printing starts, because the section functions and
        // PrintByBadge read it from the same options.
        if (!options.includeRemaining)
            options.blankLine = 0;
        if (!StartReport())
            return false;
        Header.title = "Webelos Activity Badges in Progress";
        Header.title.blankLines = 0;
        if (options.includeRemaining)
            Header.subtitle = "(with Reqt's Remaining)";
        else if (options.includeComplete)
            Header.subtitle = "(with Reqt's Complete)";
        StartPage();

        std::array<std::vector<int>, ActivityBadgeCount> starters;
        for (const int scout : scouts.Records()) {
            if (!Advancement.Read(scout))
                break;
            bool any = false;
            for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
                if (Advancement.ActivityBadgeStarted(badge)) {
                    starters[badge].push_back(scout);
                    any = true;
                }
            }
            // The heading is held back until a started badge is found, so a scout without one
            // leaves no empty group. Advancement still holds this scout, as
            // PrintActivityBadgeProgress needs.
            if (options.groupBy == Grouping::Scout && any) {
                Header.group = {.text = ScoutIndex.FormatName(scout, true), .blankLines = 0};
                PrintGroup();
                PrintActivityBadgeProgress({}, options);
                if (options.separatePages)
                    FormFeed(1, false, false);
            }
        }
        if (options.groupBy == Grouping::Badge)
            PrintByBadge(starters);
        return EndReport();
    }

    void PrintByBadge(const std::array<std::vector<int>, ActivityBadgeCount>& starters) const
    {
        // With requirements shown, each scout gets his own paragraph and names stays empty;
        // otherwise the names are gathered and printed together after the loop.
        const bool parts = options.includeComplete || options.includeRemaining;
        for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
            if (starters[badge].empty())
                continue;
            Header.group = {.text = AdvancementDefs.activityBadges[badge].name, .blankLines = 0};
            PrintGroup();
            QStringList names;
            for (const int scout : starters[badge]) {
                if (!parts)
                    names << ScoutIndex.FormatName(scout, true);
                else if (!PrintWebelosRankProgress(scout, badge, options))
                    break;
            }
            if (!names.isEmpty())
                PrintParagraph(names.join(",  "), {.labelWidth = 4, .maxLines = 50});
            if (options.separatePages)
                FormFeed(1, false, false);
            else if (!options.blankLine)
                BlankLine();
        }
    }

    // The controls below take fields of options when they are initialised, so it must be declared
    // before them.
    ActivityBadgeProgressOptions& options = Remember(Preferences.reports.activityBadgeProgress);
    MemberPicks scouts{"Select scout", MemberKind::Scout};
    Radio grouping{"Group By", {"Scout", "Activity Badge"}, options.groupBy};
    Check complete{"Include reqt's complete", options.includeComplete};
    Check remaining{"Include reqt's remaining", options.includeRemaining};
    Check blankLine{"Blank line between badges", options.blankLine};
};

} // namespace

void RunActivityBadgesInProgress()
{
    CRepWebelosBadgeProgress().DoModal();
}
