#pragma once

#include "kvl/reports/label_fields.h"
#include "lanternova/data/records/report_options.h"

enum class LabelUse { Mailing = 0, AwardCards = 1 };

using ReturnAddress = std::array<QString, 5>;

// The unit's mail recipient and address.
ReturnAddress LoadReturnAddress();

// Cancel closes it even when the answer to "Save changes?" was Yes and an entry was refused.
class MailingSettingsDialog : public FormDialog {
protected:
    explicit MailingSettingsDialog(const QString& title) : FormDialog(title, "10.05") {}

private:
    void OnCancel() override;
};

// Edits a label layout of the preferences.
class CLabelSettings : public MailingSettingsDialog {
public:
    explicit CLabelSettings(LabelUse use = LabelUse::Mailing);

private:
    void OnLoad() override { fields.Show(labels); }
    void OnStore() override { labels = fields.Value(); }

    StoredLabels& labels;
    LabelFields fields;
};

// Edits the preferences' envelope size, and the caller's return address.
class CEnvelopeSettings : public MailingSettingsDialog {
public:
    explicit CEnvelopeSettings(ReturnAddress& returnAddress);
};

// The part that the label report dialogs share: the choice of labels or envelopes, the button for their settings and
// the line that shows them. It is a member of its dialog, which lays out Content().
class LabelOutputFields {
public:
    // The binding holds a LabelOutput. With showGrid the line gives columns and rows instead of labels per page.
    explicit LabelOutputFields(NumberBinding output = {}, bool showGrid = false);
    Q_DISABLE_COPY_MOVE(LabelOutputFields)

    // Without the choice, for a dialog that prints only labels.
    Item Content(bool withChoice = true) const;
    bool Envelopes() const { return LabelOutput(kind.Value()) == LabelOutput::Envelopes; }

    // StartReport, and then one label or envelope, as chosen.
    bool Start(int labelLines) const;
    void Print(const QStringList& lines, bool centered = false) const;

    Radio kind;
    ReturnAddress returnAddress = LoadReturnAddress();
    // After the settings dialog has closed, for a dialog whose own lines are the return address.
    std::function<void()> settingsClosed;

private:
    void OnChangeSettings();
    void ShowCurrentSettings();

    bool showGrid;
    Button change{"Change &Envelope Settings...", [this] { OnChangeSettings(); }};
    Label current;
};
