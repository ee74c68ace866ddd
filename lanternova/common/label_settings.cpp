/*
 * Runs the settings dialogs for mailing labels and envelopes, and the controls that label reports
 * share for choosing between the two. The dialogs work on the global Preferences; the envelope
 * dialog also changes the report's own return address through a reference. The radio choice in
 * LabelOutputFields decides which dialog opens, how Start sets up the report and how Print puts
 * out an item, so Start comes before Print.
 */
#include "lanternova/common/label_settings.h"

#include "kvl/reports/labels.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"

// Fills four of the five lines. QStringList::value gives an empty string past the end, so a short
// address is no error, and the fifth line starts empty.
ReturnAddress LoadReturnAddress()
{
    const QStringList lines = PackAddress(true, UnitInfo.mailAddress);
    return {UnitInfo.mailRecipient, lines.value(0), lines.value(1), lines.value(2)};
}

void MailingSettingsDialog::OnCancel()
{
    ResolveChanges();
    done(Rejected);
}

// The reference is bound to one of two layouts inside Preferences, so OnStore writes straight into
// the chosen one.
CLabelSettings::CLabelSettings(LabelUse use)
    : MailingSettingsDialog(use == LabelUse::AwardCards ? "Award Card Label Settings" : "Mailing Label Settings"),
      labels(use == LabelUse::AwardCards ? Preferences.page.awardLabels : Preferences.page.mailingLabels)
{
    fields.width.NotAChange();
    fields.height.NotAChange();
    SetContent(Stack{fields.Content("Mailing Label Margins"),
                     Label("NOTE: These settings will be saved as the default for future label printing.")});
    CheckFirst(fields.margins);
}

CEnvelopeSettings::CEnvelopeSettings(ReturnAddress& returnAddress) : MailingSettingsDialog("Mailing Envelope Settings")
{
    constexpr int LongestLine = 35;
    std::vector<Item> lines;
    // Each field is bound to the caller's own string, so returnAddress must outlive the dialog.
    // The size is taken before the push, which makes the names run from 1 to 5.
    for (QString& line : returnAddress)
        lines.push_back(
            Text("", line).Limit(LongestLine).Name(Format("Return address line %d", lines.size() + 1)).NotAChange());
    SetContent(Stack{Group("Return Address", Stack(lines)), EnvelopeSizeFields(Preferences.page),
                     Label("NOTE: When printing envelopes, you will need to adjust your printer's paper setting to "
                           "match the envelopes you are using.")
                         .Wrap(50)});
}

LabelOutputFields::LabelOutputFields(NumberBinding output, bool showGrid)
    : kind("", {"Mailing Labels", "Envelopes"}, std::move(output)), showGrid(showGrid)
{
    // Measured while the button still has the envelope caption it was built with, before
    // ShowCurrentSettings can replace it.
    change->setMinimumWidth(change->sizeHint().width()); // for its longer caption
    current.Centered();
    kind.Across().Follow([this](int) { ShowCurrentSettings(); });
}

Item LabelOutputFields::Content(bool withChoice) const
{
    return Stack{withChoice ? Item(kind) : Item(), Wide(change), Wide(current)};
}

bool LabelOutputFields::Start(int labelLines) const
{
    return Envelopes() ? StartReport(false, 0, PageKind::Envelope) : StartReport(false, labelLines);
}

void LabelOutputFields::Print(const QStringList& lines, bool centered) const
{
    if (Envelopes())
        PrintEnvelope({returnAddress.begin(), returnAddress.end()}, lines);
    else
        PrintLabel(lines, centered);
}

void LabelOutputFields::OnChangeSettings()
{
    if (Envelopes())
        CEnvelopeSettings(returnAddress).DoModal();
    else
        CLabelSettings().DoModal();
    if (settingsClosed)
        settingsClosed();
    ShowCurrentSettings();
}

void LabelOutputFields::ShowCurrentSettings()
{
    const StoredPageSettings& page = Preferences.page;
    const StoredLabels& labels = page.mailingLabels;
    constexpr EditFormat Inches = InchesFormat(LetterLongSide);
    change.SetCaption(Envelopes() ? "Change &Envelope Settings..." : "Change &Label Settings...");
    // With 3 across and 10 down, the grid form reads "3 cols x 10 rows" and the plain one "30 per
    // page".
    if (Envelopes())
        current.Set(Format("(Current envelopes: %s x %s)", Inches.Display(page.envelopeWidth),
                           Inches.Display(page.envelopeHeight)));
    else if (showGrid)
        current.Set(Format("(Current labels: %d cols x %d rows)", labels.across, labels.down));
    else
        current.Set(Format("(Current labels: %d per page)", labels.across * labels.down));
}
