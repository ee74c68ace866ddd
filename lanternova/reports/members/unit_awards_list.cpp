/*
 * Prints the awards of the unit and of its dens as names with dates. The dialog's controls are
 * bound to the remembered options: OnCheck turns down a run with neither kind of award ticked, and
 * BuildReport reads the options and sends the unit and each chosen den through PrintAwards. The
 * unit goes in under the number WholePack, so one method serves both.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/reports/lists.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

class CRepUnitAwards : public ReportDialog {
public:
    CRepUnitAwards() : ReportDialog("Pack/Den Unit Awards List", "10.07l")
    {
        // Without den awards a chosen den has no meaning, so the choice goes back to WholePack
        // before the box is disabled.
        denAwards.Follow([this](bool on) {
            if (!on)
                den.Set(WholePack, true);
            den.SetEnabled(on);
        });
        SetContent(Stack{
            unitAwards,
            denAwards,
            Indented(den),
            Check("Print each group on separate page", options.separatePages),
        });
    }

private:
    bool OnCheck() override
    {
        if (unitAwards.Value() || denAwards.Value())
            return true;
        Message("No awards selected to print.");
        return false;
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        // Dens that share pages have the title name the kinds: "Unit/Den Awards" with unit awards,
        // else "Den Awards". Separate pages, or unit awards alone, get the plain "Awards".
        const bool together = options.denAwards && !options.separatePages;
        Header.title = UnitTitle(!together ? "Awards" : options.unitAwards ? "Unit/Den Awards" : "Den Awards");
        StartPage();
        if (options.unitAwards)
            PrintAwards(WholePack, "Unit Awards");
        if (options.denAwards) {
            for (const int number : ChosenDens(den.Value(), false))
                PrintAwards(number, DenDisplayName(number) + " Awards");
        }
        return EndReport();
    }

    // Nothing for a den without awards.
    void PrintAwards(int number, const QString& heading) const
    {
        std::vector<ListedItem> items;
        const UnitAwardNames& names = UnitInfo.AwardNames(number);
        // Names and dates share an index, and a slot with an empty name is skipped even if it has
        // a date.
        for (std::size_t award = 0; award < names.size(); ++award) {
            if (!names[award].IsEmpty())
                items.push_back({{names[award], DisplayDate(UnitInfo.AwardDates(number)[award])}});
        }
        // A false result also skips the form feed, so a group without awards does not use up a
        // page.
        if (!PrintListCols({{Left(35), "Award"}, {Left(10), "Date"}}, items,
                           {.title = heading, .sets = options.separatePages ? 1 : 2}))
            return;
        if (options.separatePages)
            FormFeed(1);
    }

    UnitAwardsOptions& options = Remember(Preferences.reports.unitAwards);
    Check unitAwards{"Unit awards", options.unitAwards};
    Check denAwards{"Den awards", options.denAwards};
    Combo den{"Den:", OwnDenChoices("All Dens")};
};

} // namespace

void RunUnitAwardsList()
{
    CRepUnitAwards().DoModal();
}
