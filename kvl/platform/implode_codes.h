#pragma once

#include <array>
#include <cstdint>

// The fixed tables of the implode format.
//
// A stream is a mode byte, a byte d for a dictionary of 64 << d bytes, and then bits, from each byte's lowest up.
// A 0 bit announces a literal: 8 plain bits, or in ASCII mode a literal code. A 1 bit announces a copy: a length
// code with its extra bits, a distance code for the high part of (distance - 1), and d low bits (2 for length 2).
namespace implode {

constexpr int SmallestDictionary = 4;
constexpr int LargestDictionary = 6;
constexpr int Window = 64 << LargestDictionary;
constexpr int ShortestCopy = 2;
constexpr int ShortestCopyLowBits = 2;
constexpr int LongestCopy = 518;
constexpr int EndOfStream = 519; // as a length

// Bits in the order of the stream.
struct Code {
    std::uint16_t bits = 0;
    std::uint8_t size = 0;
};

// Canonical Huffman codes of the given sizes, inverted and highest bit first, as the format writes them.
template <std::size_t N>
constexpr std::array<Code, N> MakeCodes(const std::uint8_t (&sizes)[N])
{
    std::array<Code, N> codes{};
    unsigned next = 0;
    for (std::uint8_t size = 1; size < 16; ++size, next <<= 1) {
        for (std::size_t symbol = 0; symbol < N; ++symbol) {
            if (sizes[symbol] != size)
                continue;
            codes[symbol].size = size;
            for (int bit = 0; bit < size; ++bit)
                codes[symbol].bits |= (~next >> bit & 1) << (size - 1 - bit);
            ++next;
        }
    }
    return codes;
}

// clang-format off
constexpr std::array<int, 16> LengthBase  {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<int, 16> LengthExtra {0, 0, 0, 0, 0, 0, 0, 0,  1,  2,  3,  4,  5,  6,   7,   8};
constexpr auto LengthCodes = MakeCodes(   {2, 3, 3, 3, 4, 4, 4, 5,  5,  5,  5,  6,  6,  6,   7,   7});

constexpr auto DistanceCodes = MakeCodes({
     2,  4,  4,  5,  5,  5,  5,  6,  6,  6,  6,  6,  6,  6,  6,  6,
     6,  6,  6,  6,  6,  6,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,
     8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  8,
});

constexpr auto LiteralCodes = MakeCodes({
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
});
// clang-format on

} // namespace implode
