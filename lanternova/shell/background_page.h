/*
 * Declares the settings page for the main window's background, which loads its colour from
 * Preferences and stores it there.
 */
#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/preferences.h"

class QSpinBox;

// The colour and the picture of the main window.
class CBackground : public FormPage {
public:
    CBackground();

private:
    Item Channel(int index, const QString& caption);

    void OnLoad() override { ShowColor(Preferences.backgroundColor); }
    void OnStore() override { Preferences.backgroundColor = Color(); }
    std::uint32_t Color() const;
    void ShowColor(std::uint32_t color);
    void ShowPreview();
    bool CheckImage() const;
    void Browse();

    // Null until the constructor has called Channel() for each; the colour methods use them
    // without a test.
    std::array<QSpinBox*, 3> channels{}; // red, green and blue
    Combo named{"Color:"};
    Label preview;
    Text image{"&Image:", Preferences.backgroundPicture};
};
