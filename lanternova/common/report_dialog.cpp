/*
 * Runs the option dialogs of reports and offers a few ways to start one. On OK the controls are
 * checked, the report is built once, the options are copied to the preferences, and only then does
 * the window open; a failure in the first two steps stops before any option is copied.
 */
#include "lanternova/common/report_dialog.h"

#include "kvl/foundation/files/data_file.h"
#include "lanternova/data/records/unit_info.h"

#include <QScopedValueRollback>

OptionsDialog::OptionsDialog(const QString& title, const QString& helpTopic) : FormDialog(title, helpTopic)
{
    NeverAskToSave();
}

void OptionsDialog::SaveOptions()
{
    // Each entry writes one whole options struct over the original that Remember took by
    // reference, so that original must still exist now.
    for (const auto& copyBack : remembered)
        copyBack();
}

void ReportDialog::ShowReport()
{
    // Rebuilding goes through BuildReport itself, as PreviewReport sets FirstPagesFirst for each
    // rebuild.
    PreviewReport([this] { return BuildReport(); }, !hasPictures);
}

bool ReportDialog::Built()
{
    const HeldFileReads reads; // a report reads the records of many members
    // The window shows the first pages of a report ended in steps before the rest is built.
    const QScopedValueRollback first(FirstPagesFirst, true);
    return BuildReport();
}

void ReportDialog::OnOK()
{
    if (!Commit())
        return;
    if (!Built())
        return;
    SaveOptions();
    ShowReport();
}

Check ReportDialog::AlwaysPortrait(NumberBinding binding)
{
    return Check("Always use Portrait mode", std::move(binding))
        .Tip("Do not use Landscape mode, even for wide reports");
}

void RunReport(const std::function<bool()>& build, bool maySave)
{
    if (build())
        PreviewReport(build, maySave);
}

bool StartWideReport(bool wide, bool alwaysPortrait)
{
    return StartReport(true, 0, wide && !alwaysPortrait ? PageKind::Landscape : PageKind::Portrait);
}

QString UnitTitle(const QString& name)
{
    return Format("%s %s %s", UnitInfo.TypeName(), UnitInfo.unitNumber, name);
}

bool StartUnitReport(const QString& name)
{
    if (!StartReport())
        return false;
    Header.title = UnitTitle(name);
    return true;
}

void SetSubtitle(const QString& text)
{
    ResetSubtitle();
    Header.subtitle = text;
    Header.title.blankLines = text.isEmpty() ? 1 : 0;
}
