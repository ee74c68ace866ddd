/*
 * Loads the stored page settings into a working copy and the form's fields, and writes them back
 * only in OnStore. One set of label fields serves both label layouts: awardLabels tells which is
 * in them, and the other waits in the working copy. The paper saver's entries are worked out from
 * the margin fields, so they are rebuilt when those change.
 */
#include "kvl/reports/page_settings.h"

CPageSettings::CPageSettings(StoredPageSettings& settings, const StoredFonts& fonts, SettingsNotice notice,
                             bool awardLabelsFirst)
    : FormPage("Page Settings"),
      settings(settings),
      fonts(fonts),
      notice(std::move(notice)),
      awardLabels(awardLabelsFirst)
{
    margins.top.OnLeave([this] { FillPaperSaver(); });
    margins.bottom.OnLeave([this] { FillPaperSaver(); });
    duplex.OnChange([this] { OnDuplex(); });
    nonDuplex.EnabledBy(duplex).OnChange([this] { Notice(SettingsTopic::DuplexPrinting); });
    labelKind.Across().NotAChange().OnChange([this] { OnLabelKind(); });
    paperSaver.MinChars(28).OnChange([this] { Notice(SettingsTopic::PaperSaver); });
    SetContent(Stack{
        Group("General &Reports", Row{margins.Content(), Gap(24), Stack{duplex, nonDuplex}, Stretch()}),
        Group("&Labels", Stack{labelKind, labels.Content("Label Margins")}),
        Row{paperSaver, Stretch(), Button("Restore De&faults", [this] { RestoreDefaults(); })},
    });
    CheckFirst(margins, labels.margins);
}

void CPageSettings::OnLoad()
{
    edited = settings;
    restored = false;
    labelKind.Set(awardLabels);
    ShowValues();
}

// The layout in the fields goes into edited first; the other is already there, from OnLoad,
// OnLabelKind or RestoreDefaults.
void CPageSettings::OnStore()
{
    (awardLabels ? edited.awardLabels : edited.mailingLabels) = labels.Value();
    settings.margins = margins.Value();
    settings.duplex = duplex.Value();
    settings.nonDuplexPrinter = nonDuplex.Value();
    settings.mailingLabels = edited.mailingLabels;
    settings.awardLabels = edited.awardLabels;
    settings.paperSaver = paperSaver.Value();
    if (restored) {
        settings.envelopeWidth = edited.envelopeWidth;
        settings.envelopeHeight = edited.envelopeHeight;
    }
}

void CPageSettings::ShowValues()
{
    margins.Show(edited.margins);
    duplex.Set(edited.duplex);
    nonDuplex.Set(edited.nonDuplexPrinter);
    ShowLabels();
    // Reads the margin fields, so they must be shown first, and selects the old choice again, so
    // the stored one is set after it.
    FillPaperSaver();
    paperSaver.Set(edited.paperSaver, true);
}

void CPageSettings::ShowLabels()
{
    labels.Show(awardLabels ? edited.awardLabels : edited.mailingLabels);
}

void CPageSettings::FillPaperSaver()
{
    // Margins that take up the whole sheet give 0 lines, not a negative count.
    const int height = std::max(LetterLongSide - margins.top.Value() - margins.bottom.Value(), 0);
    StoredFonts sound = fonts;
    sound.Mend();
    const int fontHeight = sound.Height(0);
    const int chosen = paperSaver.Value();
    Entries entries;
    // With 1000 of height and a font height of 20, a saving of 1 gives 1000 / 19, cut down to 52
    // lines.
    for (int saving = NoPaperSaver; const char* name : {"None  ", "Low    ", "Med    ", "High    "}) {
        entries.push_back({Format("%s(%d lines per page)", name, height / (fontHeight - saving)), saving});
        ++saving;
    }
    paperSaver.SetEntries(entries);
    paperSaver.Set(chosen, true);
}

void CPageSettings::OnLabelKind()
{
    if (bool(labelKind.Value()) == awardLabels)
        return;
    // What is about to go out of sight would never be checked again.
    if (!labels.Valid())
        return labelKind.Set(awardLabels);
    (awardLabels ? edited.awardLabels : edited.mailingLabels) = labels.Value();
    // Flipped only after the fields are kept, since it chooses the layout they go to and then the
    // one shown.
    awardLabels = !awardLabels;
    ShowLabels();
}

void CPageSettings::OnDuplex()
{
    // Only ticking asks; a cancelled notice unticks it again.
    if (duplex.Value() && !Notice(SettingsTopic::DuplexPrinting, true))
        duplex.Set(false);
    if (!duplex.Value())
        nonDuplex.Set(false);
}

void CPageSettings::RestoreDefaults()
{
    // Touches the working copy alone, so settings stay as they were until OnStore.
    edited = {};
    restored = true;
    ShowValues();
    labels.ShowNoSheet();
    SetChanged();
}
