#pragma once

#include <array>
#include <cstdint>

// What the report dialogs remember between runs: one block of the preferences each, of a fixed size.

// A block whose words go by their place only.
template <int Bytes>
using OptionWords = std::array<std::int32_t, Bytes / 4>;

enum class AddressChoice : std::int32_t { None = -1, Home = 0, Mailing = 1 };
enum class LabelOutput : std::int32_t { Labels = 0, Envelopes = 1 };
enum class HeadingDates : std::int32_t { MonthDay = 0, MonthDayYear = 1 };
