/*
 * Prints the unit's roster: a table of the chosen scouts and, if asked for, a second table of
 * adults in the same report. The constructor ties the dialog's controls to remembered options, and
 * the printing methods read the choices back from there. PrintScouts and PrintAdults first set the
 * shared Column headings, then hand WalkMembers a callback that turns the records in memory into
 * one block of lines per member. Their results feed the count text, so it is set after both tables
 * are printed.
 */
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_contact.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/general/general_reports.h"

namespace {

// The widths add up to 101, as do those of UnderScout and of the headings in PrintScouts. The
// single Phone heading of 19 spans the last two columns here, 4 + 15, so a change to one width has
// to be matched in the others.
const Layouts ScoutColumns{Left(30), Left(25), Left(15), Centered(5), Centered(7), Left(4), Left(15)};
const Layouts UnderScout{Left(2), Left(80), Left(4), Left(15)};
const Layouts AdultColumns{Left(40), Left(32), Left(4), Left(15)};
// Indent and emails take 2 + 38, the 40 of the name column, so further positions stand right under
// the first one.
const Layouts UnderAdult{Left(2), Left(38), Left(32), Left(4), Left(15)};

class CRepPackRoster : public ReportDialog {
public:
    CRepPackRoster() : ReportDialog("Pack Roster", "10.07n")
    {
        SetContent(Stack{
            scouts.CaptionAbove(),
            Check("Include unit website in unit leader block", options.includeWebsite),
            Check("Include email", options.includeEmail),
            Check("Include all member phone numbers", options.includeAllPhones),
            adults,
            Check("Print each group on separate page", options.separatePages),
            Check("Double space", options.doubleSpace),
        });
    }

private:
    bool BuildReport() override
    {
        if (!StartUnitReport("Roster"))
            return false;
        SetReportContact(true, options.includeWebsite);
        const int scoutCount = PrintScouts();
        // PrintAdults prints as a side effect. The scouts are counted in a statement of their own
        // because the order of two calls within one argument list is unspecified.
        Report.countText = MemberCountText(scoutCount, options.includeAdults ? PrintAdults() : 0);
        return EndReport();
    }

    int PrintScouts() const
    {
        Column = {{{"Scouts", Left(30)},
                   {"Den", Left(25)},
                   {"Badge", Left(15)},
                   {"Age", Centered(5)},
                   {"Grade", Centered(7)},
                   {"Phone", Left(19)}}};
        StartPage();
        const auto print = [this](int scout) {
            Block block;
            block.Add(ScoutColumns, {ReportName(MemberKind::Scout, scout), DenDisplayName(UnitInfo.DenOf(scout)),
                                     ScoutBadge(), ScoutAge(), ScoutData.grade, ReportPhone(ParentData.homePhone)});
            // The empty first entry fills the indent of 2; emails and phone numbers then run down
            // side by side.
            AddStacked(block, UnderScout,
                       {{},
                        ReportEmails(options.includeEmail, ScoutData.email),
                        ReportPhones(options.includeAllPhones, ScoutData.phones)});
            BuildReportLines(block);
        };
        return WalkMembers(MemberKind::Scout, scouts.Records(), print,
                           {.withAdvancement = true, .doubleSpace = options.doubleSpace != 0});
    }

    int PrintAdults() const
    {
        // Replaces the scouts' headings before the page break or PrintColHeader below, which would
        // otherwise meet the old ones.
        Column = {{{"Adults", Left(40)}, {"Leadership Position", Left(32)}, {"Phone", Left(19)}}};
        if (options.separatePages) {
            FormFeed();
        } else {
            BlankLine();
            PrintColHeader();
        }
        const auto print = [this](int adult) {
            const auto& titles = AdultData.positions.title;
            Block block;
            block.Add(AdultColumns,
                      {ReportName(MemberKind::Adult, adult), titles[0], ReportPhone(AdultData.phones[0])});
            AddStacked(block, UnderAdult,
                       {{},
                        ReportEmails(options.includeEmail, AdultData.email),
                        QStringList{titles[1], titles[2], titles[3]},
                        ReportPhones(options.includeAllPhones, FurtherAdultPhones())});
            BuildReportLines(block);
        };
        return WalkMembers(MemberKind::Adult, adults.Records(), print, {.doubleSpace = options.doubleSpace != 0});
    }

    // Has to stay ahead of adults, whose initializer reads options.includeAdults: members are
    // initialized in the order of declaration.
    PackRosterOptions& options = Remember(Preferences.reports.packRoster);
    SelectionCombo scouts{"Include scouts", MemberKind::Scout};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults};
};

} // namespace

void RunPackRoster()
{
    CRepPackRoster().DoModal();
}
