/*
 * Prints pages for each chosen member: a header, the types covered, the activities attended and up
 * to three summaries by type. BuildReport makes one ActivityWalk and passes it to PrintMember for
 * each member, so lists and attendance are read once for all of them. PrintMember returns false
 * when a member's header cannot be printed; that ends the loop, and the report closes with what it
 * has.
 */
#include "kvl/foundation/text/statistics.h"
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/query_fields.h"

namespace {

// The five layouts go with the five headings in PrintAttended and with the order of
// ListedActivity::Texts.
const Layouts Columns{Left(10), Left(12), Centered(10), Left(28), Left(30)};

// Without a caption, each column is headed by its type's unit.
void PrintSummary(const Entries& types, const std::vector<Participation>& tally, const QString& caption,
                  QString (Participation::*text)() const)
{
    constexpr std::size_t TypesAcross = 8;
    constexpr CellLayout Layout = Centered(11);
    // Types are printed in bands of eight, each with its own headings: 19 types give bands of 8, 8
    // and 3.
    for (std::size_t first = 0; first < types.size(); first += TypesAcross) {
        // Headings are appended below, so they must start empty for each band.
        Column = {.once = true};
        Cells values;
        for (std::size_t column = first; column < std::min(first + TypesAcross, types.size()); ++column) {
            const QString unit = UserList.activityTypeUnits[types[column].data];
            Column.top.emplace_back(types[column].text, Layout);
            Column.main.emplace_back(caption.isEmpty() ? "# / " + unit : caption, Layout);
            // The tally runs parallel to the types, so one index serves both. The member pointer
            // picks which of the three texts is shown.
            values.emplace_back((tally[column].*text)(), Layout);
        }
        PrintColHeader();
        PrintLine(values);
        BlankLine();
    }
}

class CRepActivityParticipation : public ReportDialog {
public:
    CRepActivityParticipation() : ReportDialog("Individual Participation", "10.01e")
    {
        kind.Across().OnChange([this] { OnKind(); });
        SetContent(Row{
            members.Content(kind),
            Gap(12),
            activities,
            Gap(12),
            Stack{Group("Summary", Stack{Check("Include attendance totals", options.includeTotals),
                                         Check("Include attendance ratios", options.includeRatios),
                                         Check("Include attendance percentages", options.includePercentages)}),
                  Check("Double space", options.doubleSpace)},
        });
    }

private:
    void OnKind()
    {
        // The radio's position is cast to the kind, so its entries must stay in the order of
        // MemberKind.
        members.SetKind(MemberKind(kind.Value()));
        const bool scouts = members.Kind() == MemberKind::Scout;
        // Adults see the pack's activities only: both boxes are locked, with pack on and den off.
        // For scouts they are unlocked and keep their values.
        activities.pack.SetEnabled(scouts).Set(!scouts || activities.pack.Value());
        activities.dens.SetEnabled(scouts).Set(scouts && activities.dens.Value());
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        Report.perMember = true;
        Report.key = "IPART";
        Header.title = Format("%s Individual Participation Report", MemberWord(members.Kind()));
        ActivityWalk walk(activities.Query());
        for (const int member : members.Records()) {
            if (!PrintMember(walk, members.Kind(), member))
                break;
        }
        return EndReport();
    }

    bool PrintMember(ActivityWalk& walk, MemberKind who, int member) const
    {
        const bool scout = who == MemberKind::Scout;
        // A scout is measured against what his own den sees, an adult against the pack's list.
        const ActivitySection& section = walk.Section(scout ? UnitInfo.DenOf(member) : WholePack);
        const Entries& types = walk.query.types;
        // Must be set before StartPage to appear on this member's first page.
        section.SetDateLine();
        ResetContinued();
        StartPage(1, false);
        Page.note = walk.query.Note();
        if (!(scout ? PrintScoutHeader(member, false, 1) : PrintAdultHeader(member, 1)))
            return false;
        MarkMemberPages(who, member);

        QStringList names;
        for (const Entry& type : types)
            names << type.text;
        PrintParagraph(names.join(", "), {.label = "Type(s)", .labelWidth = 9});
        BlankLine();
        PrintAttended(section, walk.Markers(section, who, member));

        // DateJoined takes no member number: it goes by the record in memory, which must be this
        // member's by now. Of 10 activities, 3 excused leave 7 expected.
        const std::vector<Participation> tally = walk.Tally(section, who, member, DateJoined(who));
        // The three summaries are independent and share one tally. The empty caption makes the
        // first show each type's unit.
        if (options.includeTotals)
            PrintSummary(types, tally, {}, &Participation::AmountText);
        if (options.includeRatios)
            PrintSummary(types, tally, "Attend / Total", &Participation::RatioText);
        if (options.includePercentages)
            PrintSummary(types, tally, "# / Percent", &Participation::PercentText);
        return true;
    }

    void PrintAttended(const ActivitySection& section, const std::vector<int>& markers) const
    {
        Column = {Spread(Columns, {"Date", "Type", "Amount", "Location", "Remarks"})};
        PrintColHeader();
        // Bounded by the markers and not by the activities, since there are fewer markers when
        // attendance could not be read to the end.
        for (std::size_t index = 0; index < markers.size(); ++index) {
            if (!MemberAttended(markers[index]))
                continue;
            const ListedActivity& activity = section.activities[index];
            // The amount shown is worked out from this member's marker together with the
            // activity's own amount.
            PrintLine(Columns, activity.Texts(MarkerValue(markers[index], activity.amount)));
            BlankLine(options.doubleSpace);
        }
        // With double spacing each line has already been followed by a blank one, so this is asked
        // for only without it.
        BlankLine(!options.doubleSpace);
    }

    IndividualParticipationOptions& options = Remember(Preferences.reports.individualParticipation);
    ActivityQueryFields activities{options, Remember(ActivityDefault), {.allDens = {}}};
    Radio kind{"", {"Scout(s)", "Adult(s)"}};
    MemberPicks members{"Select Members", MemberKind::Scout};
};

} // namespace

void RunIndividualParticipation()
{
    CRepActivityParticipation().DoModal();
}
