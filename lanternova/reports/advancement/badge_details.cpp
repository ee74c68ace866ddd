/*
 * Holds two detail reports, one on academic and sports loops and pins and one on the Webelos
 * activity badges. Both classes hand a callback to a printing method inherited from DetailsDialog,
 * and the callback takes its data from the global Advancement record, which must hold the scout
 * being printed. Dates and open requirements are collected in a Block, which is printed as a whole
 * once its rows are complete.
 */
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/advancement/details_dialog.h"

namespace {

struct AwardGroup {
    // Names the group in the dialog's list, while label heads the first column of its printed
    // table.
    const char* listText;
    const char* label;
    SubjectKind kind;
    bool webelos;
};

constexpr AwardGroup AwardGroups[] = {
    {"Cub Academic Awards", "Cub Academic", SubjectKind::Academic, false},
    {"Cub Sports Awards", "Cub Sports", SubjectKind::Sports, false},
    {"Webelos Academic Awards", "Webelos Academic", SubjectKind::Academic, true},
    {"Webelos Sports Awards", "Webelos Sports", SubjectKind::Sports, true},
};

// The columns hold the subject, the loop's date, its open parts, the pin's date and its open
// parts.
const Layouts AwardColumns{Left(20), Centered(10), Left(10), Centered(10), Left(40)};

class CRepAcademicSportsDetails : public DetailsDialog {
public:
    CRepAcademicSportsDetails() : DetailsDialog("Academic/Sports Award Details", "10.03k")
    {
        // The index goes into the list as the entry's data, and the callback in BuildReport uses
        // it to find the group again.
        for (int group = 0; group < std::ssize(AwardGroups); ++group)
            groups->Add(AwardGroups[group].listText, group);
        SetAwardChoice(groups, 4, options.subRequirements);
    }

private:
    bool BuildReport() override
    {
        return PrintAwardDetails("ACAD_SPRT_DTLS", "Academic Sports Awards Details", groups, options.subRequirements,
                                 [this](int group) { PrintGroup(AwardGroups[group]); });
    }

    void PrintGroup(const AwardGroup& group) const
    {
        Column = {Spread(AwardColumns, {group.label, "Loop", "", "Pin"})};
        PrintColHeader();
        const SubjectAwards& awards = Advancement.Subjects(group.kind, group.webelos);
        Block block;
        // Each subject owns two neighbouring awards, the loop at an even index and the pin after
        // it: subject 4 uses awards 8 and 9. Definitions, dates and marks share this numbering.
        for (int subject = 0; subject < SubjectSlots; ++subject) {
            const SubjectAwardDef& loop = AdvancementDefs.SubjectAward(group.kind, 2 * subject);
            const SubjectAwardDef& pin = AdvancementDefs.SubjectAward(group.kind, 2 * subject + 1);
            // An unnamed subject slot is skipped, so it leaves no empty row in the table.
            if (loop.subject.isEmpty())
                continue;
            // The definition and the award index must belong together, since the numbering comes
            // from one and the date and marks from the other.
            const auto parts = [&](const SubjectAwardDef& def, int award) {
                return OpenParts(def.numbering, awards.dates[award], awards.marks[award], options.subRequirements);
            };
            block.Add(AwardColumns, {loop.subject, ShownDate(awards.dates[2 * subject]), parts(loop, 2 * subject),
                                     ShownDate(awards.dates[2 * subject + 1]), parts(pin, 2 * subject + 1)});
        }
        BuildReportLines(block);
        BlankLine(2);
    }

    AcademicSportsDetailsOptions& options = Remember(Preferences.reports.academicSportsDetails);
    List groups{"Include Academic/Sports Awards"};
};

class CRepWebelosBadgeDetails : public DetailsDialog {
public:
    CRepWebelosBadgeDetails() : DetailsDialog("Webelos Activity Badge Details", "10.03n")
    {
        SetContent(Row{scouts, Gap(12), SubRequirementsChoice(options.subRequirements)});
    }

private:
    bool BuildReport() override
    {
        const ScoutPages pages{.blankLinesAfter = 1, .continued = false};
        return PrintDetails(
            "WAB_DTLS", "Webelos Activity Badge Details", pages,
            [this] {
                const Layouts columns{Left(20), Left(10), Left(60)};
                Block block;
                // One index serves the definitions, the dates and the part marks, so their orders
                // must agree.
                for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
                    const DateText& date = Advancement.activityBadgeDates[badge];
                    const QString parts = OpenParts(AdvancementDefs.activityBadges[badge].numbering, date,
                                                    Advancement.activityBadgePartMarks[badge], options.subRequirements);
                    block.Add(columns, {AdvancementDefs.activityBadges[badge].name, ShownDate(date), parts + '\n'});
                }
                BuildReportLines(block);
            },
            2);
    }

    ActivityBadgeDetailsOptions& options = Remember(Preferences.reports.activityBadgeDetails);
};

} // namespace

void RunAcademicSportsDetails()
{
    CRepAcademicSportsDetails().DoModal();
}

void RunActivityBadgeDetails()
{
    CRepWebelosBadgeDetails().DoModal();
}
