#include "kvl/platform/implode.h"
#include "kvl/platform/implode_codes.h"

#include <algorithm>
#include <vector>

using namespace implode;

namespace {

constexpr std::size_t BlockSize = 64 * 1024;

struct Decoded {
    std::uint8_t symbol = 0;
    std::uint8_t size = 0;
};

// For every value of the next Bits bits, the code that they begin with.
template <int Bits>
constexpr auto MakeDecoder(std::span<const Code> codes)
{
    std::array<Decoded, 1 << Bits> table{};
    for (std::size_t symbol = 0; symbol < codes.size(); ++symbol)
        for (std::size_t bits = codes[symbol].bits; bits < table.size(); bits += 1 << codes[symbol].size)
            table[bits] = {std::uint8_t(symbol), codes[symbol].size};
    return table;
}

constexpr auto Lengths = MakeDecoder<7>(LengthCodes);
constexpr auto Distances = MakeDecoder<8>(DistanceCodes);
constexpr auto Literals = MakeDecoder<13>(LiteralCodes);

// Beyond the end of the source it gives zeros, and Left turns negative.
class BitReader {
public:
    explicit BitReader(const ByteSource& source) : source(source) {}

    // Fetches enough for the longest copy, if the source has it.
    void Refill()
    {
        while (count <= 48) {
            if (unread.empty())
                unread = {block.data(), source(block)};
            if (unread.empty())
                return;
            bits |= std::uint64_t(unread.front()) << count;
            unread = unread.subspan(1);
            count += 8;
        }
    }

    int Take(int size)
    {
        const int value = bits & ((1 << size) - 1);
        bits >>= size;
        count -= size;
        return value;
    }

    template <std::size_t N>
    int Take(const std::array<Decoded, N>& decoder)
    {
        const Decoded code = decoder[bits % N];
        Take(code.size);
        return code.symbol;
    }

    int Left() const { return count; }

private:
    const ByteSource& source;
    std::vector<std::uint8_t> block = std::vector<std::uint8_t>(BlockSize);
    std::span<const std::uint8_t> unread;
    std::uint64_t bits = 0;
    int count = 0;
};

// Collects the plain bytes, and keeps a window of those already passed on for copies to reach into.
class History {
public:
    void Add(int byte) { bytes[end++] = byte; }

    bool Repeat(std::size_t distance, int length)
    {
        if (distance > end)
            return false;
        std::uint8_t* target = bytes.data() + end;
        const std::uint8_t* from = target - distance;
        // A copy may overlap what it writes. The pattern then repeats, so each piece can be twice as long as the last.
        for (std::uint8_t* const stop = target + length; target < stop;)
            target = std::copy_n(from, std::min(target - from, stop - target), target);
        end += length;
        return true;
    }

    bool MakeRoom(const ByteSink& sink)
    {
        if (end < BlockSize)
            return true;
        if (!Flush(sink))
            return false;
        std::copy_n(bytes.begin() + (end - Window), Window, bytes.begin());
        start = end = Window;
        return true;
    }

    bool Flush(const ByteSink& sink) const { return sink({bytes.data() + start, end - start}); }

private:
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(BlockSize + LongestCopy);
    std::size_t start = 0;
    std::size_t end = 0;
};

} // namespace

bool Explode(const ByteSource& source, const ByteSink& sink)
{
    BitReader input(source);
    input.Refill();
    const auto mode = ImplodeMode(input.Take(8));
    const int dictionary = input.Take(8);
    if (mode > ImplodeMode::Ascii || dictionary < SmallestDictionary || dictionary > LargestDictionary)
        return false;

    History output;
    while (input.Left() >= 0 && output.MakeRoom(sink)) {
        input.Refill();
        if (input.Take(1) == 0) {
            output.Add(mode == ImplodeMode::Ascii ? input.Take(Literals) : input.Take(8));
            continue;
        }
        const int symbol = input.Take(Lengths);
        const int length = LengthBase[symbol] + input.Take(LengthExtra[symbol]);
        if (length == EndOfStream) // some encoders pad with a whole byte
            return input.Left() >= 0 && input.Left() < 16 && output.Flush(sink);
        const int lowBits = length == ShortestCopy ? ShortestCopyLowBits : dictionary;
        const int high = input.Take(Distances);
        if (!output.Repeat((high << lowBits) + input.Take(lowBits) + 1, length))
            return false;
    }
    return false;
}
