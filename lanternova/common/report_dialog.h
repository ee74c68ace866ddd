#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/preferences.h"

// A dialog whose options are remembered in the preferences: the controls edit working copies, which go back only
// when the dialog's work was done.
class OptionsDialog : public FormDialog {
protected:
    OptionsDialog(const QString& title, const QString& helpTopic);

    // A working copy to bind controls to:
    //     PackRosterOptions& options = Remember(Preferences.reports.packRoster);
    template <class Options>
    Options& Remember(Options& saved)
    {
        const auto copy = std::make_shared<Options>(saved);
        remembered.push_back([copy, &saved] { saved = *copy; });
        return *copy;
    }

    virtual void SaveOptions();

private:
    std::vector<std::function<void()>> remembered;
};

// The option dialog of one report. OK checks and stores the controls, builds the report, remembers the options and
// shows the report; the dialog then stays open until Cancel. reports/general/pack_roster.cpp is the pattern.
// See also report_fields.h, member_walk.h and member_lines.h.
class ReportDialog : public OptionsDialog {
protected:
    using OptionsDialog::OptionsDialog;

    // From StartReport to EndReport; false when the user has been told why there is nothing to show. It runs again
    // when he changes the settings in the report window.
    virtual bool BuildReport() = 0;
    // For a report that does more before or after its window.
    virtual void ShowReport();
    void OnOK() override;

    // "Always use Portrait mode".
    static Check AlwaysPortrait(NumberBinding binding);

    bool hasPictures = false; // such a report cannot be saved or mailed

private:
    // BuildReport, for the report window that comes next.
    bool Built();
};

// The whole of a report that has no options.
void RunReport(const std::function<bool()>& build, bool maySave = true);

// StartReport for numbered pages: landscape when the report is wide, unless the user insists on portrait.
bool StartWideReport(bool wide, bool alwaysPortrait);
// "Pack 123 " and the report's name.
QString UnitTitle(const QString& name);
// StartReport with the defaults, and the unit's title of the report.
bool StartUnitReport(const QString& name);
// A subtitle directly under the title; an empty one takes it away again.
void SetSubtitle(const QString& text);
