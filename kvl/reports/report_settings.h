#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstdint>

// How reports are laid out and shown. The preferences record holds these byte for byte.
// Lengths are in hundredths of an inch, and colours are 0x00BBGGRR.

inline constexpr int NoPaperSaver = -3;
inline constexpr int WidestMargin = 200;
inline constexpr int WidestTopMargin = 400; // of a report on letterhead
inline constexpr int LetterShortSide = 850;
inline constexpr int LetterLongSide = 1100;

// Any other zoom is a percentage.
enum FittedZoom { ZoomTwoPages = -4, ZoomWholePage = -3, ZoomPageWidth = -2, ZoomTextWidth = -1 };

// All zero until the window has been closed once.
struct StoredPlacement {
    static constexpr std::int32_t Normal = 1;
    static constexpr std::int32_t Maximized = 3;

    std::int32_t length = 0; // its own size
    std::int32_t flags = 0;
    std::int32_t state = 0;
    std::array<std::int32_t, 4> iconAndMaximizedPlaces{};
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

struct StoredMargins {
    std::int32_t left;
    std::int32_t right;
    std::int32_t top;
    std::int32_t bottom;
};

struct StoredLabels {
    StoredMargins margins;
    std::int32_t width = 278; // from one label's edge to the same edge of the next
    std::int32_t height = 100;
    std::int32_t across = 3;
    std::int32_t down = 10;
};

struct StoredPageSettings {
    StoredMargins margins{75, 55, 25, 55};
    std::int32_t printInColor = 1;
    std::int32_t duplex = 0;
    std::int32_t nonDuplexPrinter = 0;
    StoredLabels mailingLabels{{50, 50, 55, 50}};
    StoredLabels awardLabels{{25, 25, 55, 50}};
    std::int32_t envelopeWidth = 950;
    std::int32_t envelopeHeight = 413;
    std::int32_t paperSaver = NoPaperSaver; // minus the extra space between lines, 0 to -3

    // Brings values from a damaged file into their ranges.
    void Mend();
};

struct StoredFont {
    static constexpr std::int32_t Normal = 400;
    static constexpr std::int32_t Bold = 700;

    std::int32_t height = 0; // minus the character height in pixels at 96 dpi
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t characterSet = 0;
    std::array<std::uint8_t, 4> rendering{};
    FixedText<32> face;

    static constexpr int HeightOf(int tenthsOfAPoint) { return -(tenthsOfAPoint * 96 + 360) / 720; }
};

// By font slot: 0 data, 1 data label, 2 column header, 3 subtitle, 4 title, 5 mail label, 8 column header without
// underline, 9 a copy of 0.
struct StoredFonts {
    static constexpr int Slots = 10;

    std::array<StoredFont, Slots> font;
    std::array<std::uint32_t, Slots> color{};
    std::array<std::int32_t, Slots> size{}; // tenths of a point

    static StoredFonts Standard();
    // Gives a slot without a sound size its standard font.
    void Mend();
    // Of a line in that font, without spacing.
    int Height(int slot) const { return -font[slot].height; }
};
