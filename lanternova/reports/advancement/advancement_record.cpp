/*
 * Prints advancement pages for the picked scouts from the sections ticked in the dialog. OnCheck
 * turns away a choice without any section. BuildReport leaves the paging to PrintScoutPages, whose
 * callback prints the cub, Webelos and award sections in that order.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/advancement/record_sections.h"
#include "lanternova/reports/advancement/scout_record.h"

namespace {

class CRepAdvancementRecord : public ReportDialog {
public:
    CRepAdvancementRecord() : ReportDialog("Cub/Webelos Advancement Record", "10.03c")
    {
        // Activating a scout in the list has the same effect as OK.
        scouts.OnActivate([this] { OnOK(); });
        SetContent(Row{
            scouts,
            Gap(12),
            Group("Display:",
                  Stack{cub, webelos, academicSports, specialAwards, Check("Advancement remarks", options.remarks),
                        Check("Include signature block", options.signature)}),
        });
    }

private:
    bool OnCheck() override
    {
        // Remarks and the signature block do not count as sections, so ticking them alone is not
        // enough.
        if (cub.Value() || webelos.Value() || academicSports.Value() || specialAwards.Value())
            return true;
        Message("No data selected for report (Cub, Webelos, Awards).");
        return false;
    }

    bool BuildReport() override
    {
        if (!StartScoutReport("CWREC", "Cub/Webelos Advancement Record"))
            return false;
        // The callback ignores its number, because the section functions take no scout and work on
        // the one loaded at the time.
        PrintScoutPages(scouts.Records(), {.withTigerBadge = true}, [this](int) {
            if (options.cub)
                PrintCubSection();
            if (options.webelos)
                PrintWebelosSection();
            AwardSections sections = ChosenAwardSections(options);
            sections.sortSubjects = true;
            PrintAwardSections(sections);
        });
        return EndReport();
    }

    // Declared ahead of the check boxes, which bind to its fields while they are constructed.
    AdvancementRecordOptions& options = Remember(Preferences.reports.advancementRecord);
    MemberPicks scouts{"Select scout", MemberKind::Scout};
    Check cub{"Cub Scout (Bobcat/Wolf/Bear)", options.cub};
    Check webelos{"Webelos (Webelos/Arrow of Light)", options.webelos};
    Check academicSports{"Academic/Sports Awards", options.academicSports};
    Check specialAwards{"Special Awards", options.specialAwards};
};

} // namespace

void RunAdvancementRecord()
{
    CRepAdvancementRecord().DoModal();
}
