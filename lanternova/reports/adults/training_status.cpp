/*
 * Lists the current positions of the chosen adults with training status and course dates, and
 * closes with optional percentages and a legend. BuildReport sets up the columns, clears the
 * counts and walks the adults. PrintAdult prints a line for each position not left out and adds it
 * to the counts, which PrintClosing turns into percentages, so the closing has to follow the walk.
 * The positions and courses come from AdultData, which holds the adult the walk has reached.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/statistics.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/reports/adults/adult_reports.h"

namespace {

constexpr char YouthProtection[] = "Y01";
constexpr char CommitteeChair[] = "CC";
// Positions that need no training of their own.
const QStringList NeverListed{"IH", "CR", "AP"};

// BuildReport indexes this together with headings and above, so the three have to keep the same
// length, now ten.
const Layouts LineLayouts{Left(30),     Centered(10), Centered(10), Centered(10), Centered(12),
                          Centered(12), Centered(12), Centered(12), Centered(12), Centered(12)};

// "&" without the course, "#" when his latest has expired, else nothing.
QString YouthProtectionMark()
{
    const std::optional<QString> latest = LatestCourseDate(AdultData.training, YouthProtection);
    return !latest ? "&" : TrainingExpired(YouthProtection, *latest) ? "#" : "";
}

class CRepAdultTrainingStatus : public ReportDialog {
public:
    CRepAdultTrainingStatus() : ReportDialog("Training Status Details", "10.02h")
    {
        SetContent(Stack{
            adults,
            Check("Double space", options.doubleSpace),
            Check("Include legend", options.includeLegend),
            Check("Include percentages", options.includePercentages),
            Check("Flag adults who currently need YPT", options.flagYouthProtection),
        });
    }

private:
    bool BuildReport() override
    {
        if (!StartReport(true, 0, PageKind::Landscape))
            return false;
        Header.title = UnitTitle("- Training Status Details");
        ResetColumns();
        const QStringList headings{"Name",     "Position", "Pos Date", "Status",   "Scouting**",
                                   "Specific", "Specific", "Specific", "Specific", "Specific"};
        const QStringList above{"",          "",          "",          "",        "This Is",
                                "Cubmaster", "Pack Comm", "Tiger Ldr", "Den Ldr", "Webelos Ldr"};
        // The two heading rows are filled side by side: n = 4 puts "This Is" over "Scouting**", n
        // = 5 puts "Cubmaster" over "Specific".
        for (int n = 0; n < headings.size(); ++n) {
            Column.main.emplace_back(headings[n], LineLayouts[n]);
            Column.top.emplace_back(above[n], CellLayout{});
        }
        StartPage(1);
        counts = {};
        WalkMembers(MemberKind::Adult, adults.Records(), [this](int adult) { PrintAdult(adult); });
        // Without a printed position there is no total to take a percentage of; the legend is left
        // out then too.
        if (counts.positions > 0)
            PrintClosing();
        // Explains the marks that YouthProtectionMark puts behind the names; # is mentioned only
        // if some training can expire.
        if (options.flagYouthProtection)
            Page.note =
                UserList.HasExpiringTraining() ? "( & YPT not completed  # YPT expired )" : "( & YPT not completed )";
        EndPage();
        return EndReport();
    }

    void PrintAdult(int adult)
    {
        const CurrentPositions& held = AdultData.positions;
        // Starts with one empty text for each slot, so that a printed code can be stored at its
        // own slot number. The codes to leave out are appended behind these.
        QStringList skip(CurrentPositions::Capacity);
        bool committee = false;
        // A pass of its own, because the chair may stand in a later slot than the membership that
        // his line covers.
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
            const QString code = UserList.PositionCode(held.index[slot]);
            committee |= code.compare(USER_LIST::CommitteeMemberCode, Qt::CaseInsensitive) == 0;
            if (code.compare(CommitteeChair, Qt::CaseInsensitive) == 0)
                skip << USER_LIST::CommitteeMemberCode;
        }
        // The empty text makes slots without a position code drop out, even when the leading
        // places have been filled with codes.
        skip << NeverListed << "";
        const QString mark = options.flagYouthProtection ? YouthProtectionMark() : QString();
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
            const QString code = UserList.PositionCode(held.index[slot]).trimmed();
            if (skip.contains(code, Qt::CaseInsensitive))
                continue;
            // From here on the same code in a later slot is skipped, so a position held twice
            // appears once, with the date of its first slot. The appended codes cannot be
            // overwritten, as slot stays below Capacity.
            skip[slot] = code;
            TrainedDates dates;
            const QString status = GetTrainedStatus(code, dates);
            // Each comparison adds 0 or 1. Four lines with T, T*, P and F give trained 2, partly 1
            // and positions 4.
            counts.trained += status == "T" || status == "T*";
            counts.partly += status == "P";
            ++counts.positions;
            // A chair who is also a committee member gets one line for both, since the member code
            // is in skip, and counts as one position.
            const bool chairAndMember = committee && code.compare(CommitteeChair, Qt::CaseInsensitive) == 0;
            std::vector<CellText> texts{ReportName(MemberKind::Adult, adult) + mark, chairAndMember ? "CC / MC" : code,
                                        DisplayDate(held.date[slot]), status};
            texts.insert(texts.end(), dates.begin(), dates.end());
            Block block;
            BuildReportLines(block.Add(LineLayouts, texts).Blank(options.doubleSpace != 0));
        }
    }

    void PrintClosing() const
    {
        ResetColumns();
        BlankLine();
        Block block;
        // Both percentages are of positions, not of adults: someone printed with two positions
        // weighs twice.
        const Layouts percent{Left(30).Bold(), Centered(10)};
        if (options.includePercentages) {
            block.Add(percent, {"Trained Percentage:",
                                QString("%1%").arg(GetPercent(counts.trained, counts.positions, true, true))});
            block.Add(percent, {"Partial Trained Percentage:",
                                QString("%1%\n").arg(GetPercent(counts.partly, counts.positions, true, true))});
        }
        if (options.includeLegend) {
            const Layouts legend{Left(3), Left(100)};
            for (const auto& [key, text] :
                 {std::pair{"T", "Trained"},
                  {"T*", "Trained (based on completion of old training course: Basic Training, SM Fundamentals, etc)"},
                  {"P", "Partially Trained"},
                  {"F", "Fast Start"},
                  {"**", "Completion date includes 'This is Scouting' or the older 'New Leader Essentials' course"}})
                block.Add(legend, {key, QString("-  ") + text});
        }
        BuildReportLines(block);
    }

    TrainingStatusOptions& options = Remember(Preferences.reports.trainingStatus);
    SelectionCombo adults{"Include:", MemberKind::Adult, AdultLeaders};
    struct {
        int trained = 0;
        int partly = 0;
        int positions = 0;
    } counts;
};

} // namespace

void RunTrainingStatus()
{
    CRepAdultTrainingStatus().DoModal();
}
