#pragma once

#include "lanternova/data/records/preferences.h"

#include <cstddef>
#include <span>

// The award cards' settings, which the preferences keep among the words of the awards report's options: the card
// margins and spacing, and a switch for each card type, of which the first 16 are used.
struct AwardCardOptions {
    static constexpr int Switches = 30;

    std::int32_t& leftMargin;      // hundredths of an inch, 0-400
    std::int32_t& topMargin;       // hundredths of an inch, 0-200
    std::int32_t& gutter;          // hundredths of an inch, 0-50, added to each card's width
    std::int32_t& verticalSpacing; // blank lines after every other row of cards, 0-6
    std::int32_t& doubleSpace;     // of the signature block
    std::span<std::int32_t, Switches> switches;
};

inline AwardCardOptions CardOptions(PREFERENCES& preferences = Preferences)
{
    // Words 19 to 23 and 44 to 73 of the awards report's options.
    constexpr std::size_t FirstSwitch = 25;
    static_assert(
        offsetof(PREFERENCES, reports.awardsReport) + offsetof(AwardsReportOptions, cards) == 10780 &&
        offsetof(PREFERENCES, reports.awardsReport) + offsetof(AwardsReportOptions, cards) + 4 * FirstSwitch == 10880);
    auto& words = preferences.reports.awardsReport.cards;
    static_assert(FirstSwitch + AwardCardOptions::Switches <= std::tuple_size_v<std::decay_t<decltype(words)>>);
    return {words[0], words[1], words[2],
            words[3], words[4], std::span(words).subspan<FirstSwitch, AwardCardOptions::Switches>()};
}
