#include "kvl/foundation/widgets/tab_dialog.h"
#include "lanternova/common/report_start.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/tour_permit_pages.h"

namespace {

// The unit's one tour permit. It is edited in memory and written by OK, which also prints it; the sheet stays open
// until Cancel, which keeps the edits in memory for the next save of the database.
class CRepActivityTourPermit : public CTabDialog {
public:
    CRepActivityTourPermit() : CTabDialog("Tour Permit Assistance", "12.01h")
    {
        AddPage(general);
        AddPage(itinerary);
        AddPage(transportation);
        AddButton("&New Tour Permit", [this] { NewPermit(); });
    }

private:
    void OnOK() override
    {
        if (!CheckAll())
            return;
        Store();
        TourPermit.Write();
        if (BuildTourPermitReport())
            PreviewReport(BuildTourPermitReport);
    }

    void OnCancel() override
    {
        if (!CheckAll())
            return;
        Store();
        done(Rejected);
    }

    void NewPermit()
    {
        TourPermit.Init();
        Load();
    }

    CTourPermitGeneral general;
    CTourPermitItinerary itinerary;
    CTourPermitTransportation transportation;
};

} // namespace

void RunTourPermit()
{
    CRepActivityTourPermit().DoModal();
}
