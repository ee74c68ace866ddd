/*
 * Starts reports from the stored preferences and shows them in the report window. Settings travel
 * in a circle: StartReport copies them from Preferences to Report, the window edits Report,
 * StoreChangedSettings writes them back, and the rebuild's own StartReport picks them up, until
 * PreviewReport undoes the changes at the end. The other functions mark Page.member with the name,
 * addresses and file tag of the member whose page is open.
 */
#include "lanternova/common/report_start.h"

#include "kvl/reports/person_text.h"
#include "kvl/reports/report_display.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/data/upward_calls.h"

#include <QScopedValueRollback>

namespace {

// Only what this kind of report uses, for its rebuild.
void StoreChangedSettings()
{
    StoredPageSettings& page = Preferences.page;
    const StoredPageSettings& changed = Report.settings;
    Preferences.fonts = Report.fonts;
    // A label report stores its own label layout and leaves margins, paper saver and duplex alone;
    // the envelope size below is stored only for an envelope report.
    if (Report.IsLabels()) {
        (Report.awardLabels ? page.awardLabels : page.mailingLabels) = Report.Labels();
        return;
    }
    page.margins = changed.margins;
    page.paperSaver = changed.paperSaver;
    page.duplex = changed.duplex;
    page.nonDuplexPrinter = changed.nonDuplexPrinter;
    if (Report.kind == PageKind::Envelope) {
        page.envelopeWidth = changed.envelopeWidth;
        page.envelopeHeight = changed.envelopeHeight;
    }
}

int ShowReport(bool maySave, bool mayChangeSettings)
{
    ReportDisplayOptions options{maySave, mayChangeSettings};
    if (Upward.sendEmail)
        options.sendEmail = [] { Upward.sendEmail("Report Attached..."); };
    options.saved = [] {
        if (Report.lastSave == SaveFormat::RichText)
            ShowFYINotice(Notice::PageSettingsInRichText);
    };
    options.notice = [](SettingsTopic topic, bool withCancel) { return ShowFYINotice(Notice(topic), withCancel); };
    const int outcome = CReportDisplay(options).DoModal();
    // Placement, zoom and colour printing are kept after each showing, whatever the outcome, and
    // PreviewReport does not take them back.
    Preferences.reportWindow = Report.placement;
    Preferences.reportZoom = Report.zoom;
    Preferences.page.printInColor = Report.settings.printInColor;
    return outcome;
}

void AddRecipient(const QString& name, const QString& address, bool wantsReports)
{
    if (address.isEmpty())
        return;
    // An address counts even when its owner wants no reports: the page then has hasAddress set but
    // gains no recipient from this call.
    Page.member.hasAddress = true;
    if (wantsReports)
        Page.member.recipients.push_back({name, address});
}

} // namespace

bool StartReport(bool pageNumbers, int labelLines, PageKind kind)
{
    // Assigning a new Report would drop the old pages, so they are moved out first and handed over
    // as lastPages.
    std::vector<REPORT_PAGE> lastPages = std::move(Report.pages);
    Report = {.settings = Preferences.page,
              .fonts = Preferences.fonts,
              .placement = Preferences.reportWindow,
              .zoom = Preferences.reportZoom,
              .defaultTitle = "Lanternova Report",
              .useSavedPlacement = Preferences.saveReportWindow != 0,
              .background = Preferences.backgroundColor};
    Report.lastPages = std::move(lastPages);
    return InitializeReport(pageNumbers, labelLines, kind);
}

void PreviewReport(const std::function<bool()>& rebuild, bool maySave)
{
    StoredPageSettings page = Preferences.page;
    const StoredFonts fonts = Preferences.fonts;
    while (ShowReport(maySave, bool(rebuild)) == CReportDisplay::SettingsChanged) {
        StoreChangedSettings();
        // FirstPagesFirst is back to its former value when this statement ends, before the window
        // opens again. A failed rebuild leaves the loop, but the preferences are still restored
        // below.
        if (const QScopedValueRollback first(FirstPagesFirst, true); !rebuild())
            break;
        // The window comes back where it was, whatever the preference says.
        Report.useSavedPlacement = true;
    }
    // The choice of colour is the one page setting that outlives the window, so it is put into the
    // saved copy before that copy goes back.
    page.printInColor = Preferences.page.printInColor;
    Preferences.page = page;
    Preferences.fonts = fonts;
}

void SetScoutPageRecipients(int scout)
{
    const QString name = ScoutIndex.FormatName(scout);
    Page.member = {name, scout};
    TagPageMember(ScoutData.name, scout);
    // After a failed read ParentData still holds another family, which must not get his pages.
    const bool haveFamily = ScoutData.household != NoRecord && ParentData.Read(ScoutData.household);
    for (std::size_t slot = 0; slot < ScoutData.email.size(); ++slot) {
        AddRecipient(name, ScoutData.email[slot], ScoutData.emailReports[slot]);
        for (const FamilyMember* person : {&ParentData.parent1, &ParentData.parent2, &ParentData.altRelative})
            if (haveFamily)
                AddRecipient(BuildFullName(person->name, true), person->email[slot], person->emailReports[slot]);
    }
}

void SetPageRecipients(const QString& member, const std::array<FixedText<60>, 2>& email,
                       const std::array<std::int32_t, 2>& emailReports)
{
    static int lastId = 0; // below 0, apart from the scouts' record numbers
    Page.member = {member, --lastId};
    for (std::size_t slot = 0; slot < email.size(); ++slot)
        AddRecipient(member, email[slot], emailReports[slot]);
}

void TagPageMember(const FULL_NAME& name, int number)
{
    if (!Page.member.name.contains('?'))
        return;
    const QString nickname = name.nickname.Text().simplified();
    const bool tells =
        !nickname.isEmpty() && !nickname.contains('?') && !Page.member.name.contains(nickname, Qt::CaseInsensitive);
    Page.member.tag = tells ? nickname : Format("No%d", number);
}
