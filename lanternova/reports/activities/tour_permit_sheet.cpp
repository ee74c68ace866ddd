#include "kvl/foundation/widgets/tab_dialog.h"
#include "lanternova/common/report_start.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/tour_permit_pages.h"

#include <set>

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
        watch = QObject::connect(tabs, &QTabWidget::currentChanged, this, [this] { visited.insert(CurrentPage()); });
    }
    // The pages go before the dialog does, and each takes its tab with it.
    ~CRepActivityTourPermit() override { QObject::disconnect(watch); }

private:
    void OnLoad() override { loaded = TourPermit; }

    // The totals that a page works out stay as they were while the user has not seen the page.
    void OnStore() override
    {
        if (!visited.contains(&itinerary))
            TourPermit.totalMiles = loaded.totalMiles;
        if (!visited.contains(&transportation)) {
            TourPermit.party.total = loaded.party.total;
            TourPermit.transportText = loaded.transportText;
        }
    }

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
    std::set<FormPage*> visited{&general};
    QMetaObject::Connection watch;
    TOUR_PERMIT loaded;
};

} // namespace

void RunTourPermit()
{
    CRepActivityTourPermit().DoModal();
}
