#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/reports/cells.h"
#include "kvl/reports/report_settings.h"

// The typeface, style, size and colour of the six fonts that a user can choose. The fonts change only when it is
// stored; restoring the defaults turns printing in colour on as well.
class CFontSelection : public FormPage {
public:
    CFontSelection(StoredFonts& fonts, std::int32_t& printInColor);

private:
    void OnLoad() override;
    void OnStore() override;

    void ChooseFont(FontSlot slot, int largest);
    void MatchDataSizes(FontSlot chosen);
    void ShowSamples();

    StoredFonts& fonts;
    std::int32_t& printInColor;
    StoredFonts edited;
    bool restored = false;
    std::vector<Label> samples;
};
