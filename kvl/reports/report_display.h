#pragma once

#include "kvl/reports/page_settings.h"
#include "kvl/reports/saving.h"

class PageView;
class QToolButton;

struct ReportDisplayOptions {
    bool maySave = true; // and e-mail; not for a report with pictures
    bool mayChangeSettings = true;
    bool buttonsLocked = false; // disables E-mail and Settings
    // Sends the files named in EmailList or SingleAttachment. Without it E-mail is disabled.
    std::function<void()> sendEmail;
    // After each save; Report.lastSave has the format.
    std::function<void()> saved;
    SettingsNotice notice;
};

// The window that shows the finished report. It leaves its place, its zoom and any new settings in Report.
class CReportDisplay : public QDialog {
public:
    enum Outcome { Closed = 1, SettingsChanged = 2 };

    explicit CReportDisplay(ReportDisplayOptions options = {});
    int DoModal();

private:
    QToolButton* AddTool(const QString& caption, const QString& icon, std::function<void()> action);
    void AddFileTools();
    void AddPageTools();
    void AddViewTools();
    void AddDivider();

    void ShowPosition();
    // The rest of a report that was ended in steps, once its first pages are shown; an aborted one closes the window.
    void CompleteReport();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void StepZoom(int steps);
    // Drops the list of file kinds down from the button.
    void OfferFileKinds(QToolButton* button, bool forEmail);
    void Save(const ReportFileKind& kind, bool forEmail);
    void ChangeSettings();

    void RestorePlacement();
    void done(int result) override;

    ReportDisplayOptions options;
    QHBoxLayout* tools = new QHBoxLayout;
    PageView* view;
    QComboBox* zoom; // each report window has the same entries, measured once
    QLineEdit* pageNumber = new QLineEdit;
    QLabel* pageCount = new QLabel;
    QToolButton* saveButton = nullptr; // where Print offers to save, without a printer
    std::vector<QToolButton*> backward;
    std::vector<QToolButton*> forward;
};
