/*
 * Sets up what the rest of the program relies on at run time. DeclareProgram records the name,
 * version and icon, and ConnectUpwardCalls fills the function slots of Upward, through which code
 * in lower layers opens dialogs and reports that it does not itself include.
 */
#include "lanternova/shell/application.h"

#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/files/report_handover.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/reports/engine.h"
#include "lanternova/advancement/ranks/individual_advancement.h"
#include "lanternova/comms/mail/email_schedule.h"
#include "lanternova/comms/mail/send_email.h"
#include "lanternova/comms/webden/webden_reconnect.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/rules/activity_summary.h"
#include "lanternova/data/upward_calls.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/forms/forms.h"
#include "lanternova/shell/guards.h"
#include "lanternova/shell/main_frame.h"
#include "lanternova/unit/general_info.h"

void DeclareProgram()
{
    SetProgramInfo(
        {.productName = "Lanternova",
         .productVersion = LANTERNOVA_VERSION,
         .comments =
             "Keeps a Cub Scout pack's members, advancement, activities and fundraisers, and prints its reports.",
         .internalName = "LN4"});
    // Desktops use this name to match the running windows with the program's desktop entry, and so
    // with its icon.
    QGuiApplication::setDesktopFileName("lanternova");
    QGuiApplication::setWindowIcon(ShippedIcon("lanternova"));
}

void ConnectUpwardCalls(CMainFrame& frame)
{
    // The frame is held by reference, so it must outlive every use of this call.
    Upward.refreshView = [&frame] { frame.Refresh(); };
    Upward.individualAdvancement = [](int selection, bool fromEditor) {
        CIndividualAdvancement(selection, fromEditor).DoModal();
    };
    Upward.editGeneralInfo = [] { CPackGeneralInfo(true).DoModal(); };
    // The same steps as the menu's, before the permit is touched.
    Upward.tourPermit = [](const ACTIVITY_SUMMARY& activity) {
        if (MayPlanTour()) {
            PrepareTourPermit(activity);
            RunTourPermit();
        }
    };
    Upward.permissionForm = [](const ACTIVITY_SUMMARY& activity, int den) { RunPermissionFormFor(activity, den); };
    Upward.sendEmail = [](const QString& text) {
        // The mail starts as an individual one if EmailList already holds somebody when the call
        // is made, not when it is connected.
        CSendEmail email({.individual = !EmailList.empty()});
        // The report's own title comes first; without one, the page header's title serves as the
        // subject.
        email.subject = Report.title.isEmpty() ? Header.title.text : Report.title;
        email.body = text;
        email.DoModal();
    };
    Upward.openWebden = OpenWebdenDatabase;
    Upward.unlockWebden = UnlockWebdenDatabase;
    Upward.reconnectWebden = ReconnectWebdenForUpdate;
    Upward.packRestored = WebdenPackRestored;
    Upward.emailSchedule = [] {
        // Without Letterkite the schedule dialog does not open.
        if (LocateLetterkite())
            CEmailScheduleManagement().DoModal();
    };
}
