#pragma once

#include "kvl/reports/label_fields.h"

// The program's one-time notices, by their numbers. The function is false when the user cancels.
enum class SettingsTopic { DuplexPrinting = 8, PaperSaver = 10 };
using SettingsNotice = std::function<bool(SettingsTopic topic, bool withCancel)>;

// Margins, duplex printing, both label layouts and the paper saver. The settings change only when it is stored.
class CPageSettings : public FormPage {
public:
    CPageSettings(StoredPageSettings& settings, const StoredFonts& fonts, SettingsNotice notice,
                  bool awardLabelsFirst = false);

private:
    void OnLoad() override;
    void OnStore() override;

    void ShowValues();
    void ShowLabels();
    void FillPaperSaver();
    void OnLabelKind();
    void OnDuplex();
    void RestoreDefaults();
    bool Notice(SettingsTopic topic, bool withCancel = false) const { return !notice || notice(topic, withCancel); }

    StoredPageSettings& settings;
    const StoredFonts& fonts;
    SettingsNotice notice;
    StoredPageSettings edited;
    bool restored = false; // the envelope size has no fields here, but goes back with the rest
    bool awardLabels;

    MarginFields margins{WidestTopMargin};
    Check duplex{"Duplex printing"};
    Check nonDuplex{"Non-duplex printer"};
    Radio labelKind{"", {"Mailing labels", "Award card labels"}};
    LabelFields labels;
    Combo paperSaver{"&Paper Saver:"};
};
