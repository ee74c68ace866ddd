/*
 * Shows Report's own settings and fonts in a tabbed dialog, and answers true only when the user
 * confirmed it and OnCheck had noted a change.
 */
#include "kvl/reports/settings_dialog.h"

#include "kvl/foundation/widgets/tab_dialog.h"
#include "kvl/reports/engine.h"
#include "kvl/reports/font_selection.h"

namespace {

class ReportSettingsDialog : public CTabDialog {
public:
    explicit ReportSettingsDialog(const SettingsNotice& notice)
        : CTabDialog("Report Settings", "10.00"), page(Report.settings, Report.fonts, notice, Report.awardLabels)
    {
        if (Report.kind == PageKind::Envelope) {
            envelope.SetContent(Stack{EnvelopeSizeFields(Report.settings), Stretch()});
            AddPage(envelope);
        }
        AddPage(page);
        AddPage(fonts);
        SetContent(Label("These settings apply to this report only. To keep them, use File > Preferences."));
    }

    bool edited = false;

private:
    // The comma makes the result true whatever Changed() says, so an unchanged dialog passes the
    // check too and only edited carries the difference.
    bool OnCheck() override { return edited = Changed(), true; }

    FormPage envelope{"Envelope"};
    CPageSettings page;
    CFontSelection fonts{Report.fonts, Report.settings.printInColor};
};

} // namespace

bool ChangeReportSettings(const SettingsNotice& notice)
{
    ReportSettingsDialog dialog(notice);
    return dialog.DoModal() == QDialog::Accepted && dialog.edited;
}
