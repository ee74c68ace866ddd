/*
 * Brings stored page settings and fonts into usable ranges and supplies the standard fonts. Page
 * values are clamped one by one, while a font slot with an unusable size is replaced whole from
 * Standard.
 */
#include "kvl/reports/report_settings.h"

namespace {

void Limit(std::int32_t& value, int lowest, int highest)
{
    value = std::clamp(value, lowest, highest);
}

void MendMargins(StoredMargins& margins)
{
    for (std::int32_t* margin : {&margins.left, &margins.right, &margins.bottom})
        Limit(*margin, 0, WidestMargin);
    Limit(margins.top, 0, WidestTopMargin);
}

} // namespace

void StoredPageSettings::Mend()
{
    constexpr int MostAcross = 4;
    constexpr int MostDown = 40;
    MendMargins(margins);
    for (StoredLabels* labels : {&mailingLabels, &awardLabels}) {
        MendMargins(labels->margins);
        Limit(labels->width, 0, LetterShortSide);
        Limit(labels->height, 0, LetterLongSide);
        // At least one label each way, so that a sheet is never without labels.
        Limit(labels->across, 1, MostAcross);
        Limit(labels->down, 1, MostDown);
    }
    Limit(envelopeWidth, 1, LetterLongSide);
    Limit(envelopeHeight, 1, LetterShortSide);
    // The range is negative: -5 becomes -3, and 2 becomes 0.
    Limit(paperSaver, NoPaperSaver, 0);
}

// Slots 6 and 7 are not in the table and stay all zero, size included.
StoredFonts StoredFonts::Standard()
{
    constexpr auto Normal = StoredFont::Normal;
    constexpr auto Bold = StoredFont::Bold;
    constexpr struct {
        int slot;
        int size;
        int weight;
        bool underline = false;
    } styles[] = {{0, 100, Normal}, {1, 100, Bold},   {2, 100, Bold, true}, {3, 120, Bold},
                  {4, 160, Bold},   {5, 100, Normal}, {8, 100, Bold},       {9, 100, Normal}};
    constexpr std::uint8_t DefaultCharacterSet = 1;

    StoredFonts fonts;
    for (const auto& style : styles) {
        fonts.size[style.slot] = style.size;
        fonts.font[style.slot] = {.height = StoredFont::HeightOf(style.size),
                                  .weight = style.weight,
                                  .underline = style.underline,
                                  .characterSet = DefaultCharacterSet,
                                  .face = "Arial"};
    }
    return fonts;
}

void StoredFonts::Mend()
{
    constexpr int Smallest = 40;
    constexpr int Largest = 720;
    const StoredFonts standard = Standard();
    // Sizes from 4 to 72 points are kept. Slots 6 and 7 with size 0 are replaced by the same
    // zeros.
    for (int slot = 0; slot < Slots; ++slot) {
        if (size[slot] < Smallest || size[slot] > Largest) {
            font[slot] = standard.font[slot];
            size[slot] = standard.size[slot];
        }
        // Worked out anew for every slot, so a damaged height cannot disagree with its size. Size
        // 100 gives -13, and 160 gives -21.
        font[slot].height = StoredFont::HeightOf(size[slot]);
    }
}
