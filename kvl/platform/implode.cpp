#include "kvl/platform/implode.h"

#include "kvl/platform/implode_codes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

using namespace implode;

namespace {

static_assert(std::endian::native == std::endian::little);

constexpr int BlockSize = 64 * 1024;
constexpr int HashBits = 15;
// These two trade size for speed: how many earlier places are tried, and how much of each end of a long copy is
// remembered as such places.
constexpr int MostCandidates = 12;
constexpr int RememberedEnds = 6;
// In binary mode, bytes that copies cannot shrink (a JPEG's, already compressed) go as literals without a search for
// copies: a block whose search saved less than a 32nd of its literals' bits is followed by this many blocks of
// literals alone, and then searched again, so that a file whose start is noise and the rest is not still shrinks.
constexpr int LiteralBlocksAfterNoise = 15;
constexpr std::size_t BinaryLiteralBits = 9;

// For each length, the bit that announces a copy, the length code and its extra bits.
constexpr auto CopyCodes = [] {
    std::array<Code, EndOfStream + 1> codes{};
    for (std::size_t symbol = 0; symbol < LengthCodes.size(); ++symbol) {
        const auto [bits, size] = LengthCodes[symbol];
        for (int extra = 0; extra < 1 << LengthExtra[symbol]; ++extra)
            codes[LengthBase[symbol] + extra] = {std::uint16_t((bits | extra << size) << 1 | 1),
                                                 std::uint8_t(1 + size + LengthExtra[symbol])};
    }
    return codes;
}();

template <class Word>
Word Load(const std::uint8_t* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Reads up to a word beyond the limit.
int CommonLength(const std::uint8_t* a, const std::uint8_t* b, int limit)
{
    for (int length = 0; length < limit; length += 8)
        if (const auto difference = Load<std::uint64_t>(a + length) ^ Load<std::uint64_t>(b + length))
            return std::min(limit, length + std::countr_zero(difference) / 8);
    return limit;
}

class Imploder {
public:
    explicit Imploder(ImplodeMode mode) : binary(mode == ImplodeMode::Binary)
    {
        for (unsigned byte = 0; byte < literals.size(); ++byte) {
            const Code code = mode == ImplodeMode::Ascii ? LiteralCodes[byte] : Code{std::uint16_t(byte), 8};
            literals[byte] = {std::uint16_t(code.bits << 1), std::uint8_t(code.size + 1)};
        }
        Put(unsigned(mode) | LargestDictionary << 8, 16);
    }

    bool Run(const ByteSource& source, const ByteSink& sink)
    {
        int kept = 0;
        int literalBlocks = 0;
        while (const int size = source({input + kept, BlockSize})) {
            const int end = kept + size;
            if (literalBlocks > 0) {
                --literalBlocks;
                PutLiterals(kept, end);
            } else if (const std::size_t bits = Pack(kept, end); binary && bits * 32 > BinaryLiteralBits * size * 31) {
                literalBlocks = LiteralBlocksAfterNoise;
            }
            if (!Flush(sink))
                return false;
            kept = std::min(end, Window);
            std::memmove(input, input + end - kept, kept);
            origin += end - kept;
        }
        Put(CopyCodes[EndOfStream]);
        Put(0, -pendingSize & 7);
        return Flush(sink);
    }

private:
    struct Copy {
        int length = 1;
        int distance = 0;
    };

    // The bits that the block took.
    std::size_t Pack(int position, int end)
    {
        const std::size_t start = BitsPut();
        while (position < end) {
            const Copy copy = BestCopy(position, std::min(end - position, LongestCopy));
            if (copy.length < ShortestCopy)
                Put(literals[input[position]]);
            else
                PutCopy(copy);
            for (int i = 0; i < copy.length; ++i) {
                if (i == RememberedEnds)
                    i = std::max(i, copy.length - RememberedEnds);
                Remember(position + i);
            }
            position += copy.length;
        }
        return BitsPut() - start;
    }

    // A valid stream all the same, which every reader of the format expands.
    void PutLiterals(int position, int end)
    {
        for (; position < end; ++position)
            Put(literals[input[position]]);
    }

    std::size_t BitsPut() const { return (flushed + written) * 8 + pendingSize; }

    // Places are kept modulo 65536. A stale one does no harm, since the bytes are compared.
    Copy BestCopy(int position, int limit) const
    {
        const std::uint8_t* here = input + position;
        const int reach = std::min(position, Window);
        Copy best;
        std::uint16_t place = latest[Hash(position)];
        for (int tried = 0, nearer = 0; tried < MostCandidates && best.length < limit; ++tried) {
            const int distance = std::uint16_t(origin + position - place);
            if (distance <= nearer || distance > reach)
                break;
            if (here[best.length - distance] == here[best.length]) {
                const int length = CommonLength(here - distance, here, limit);
                if (length > best.length && (length > ShortestCopy || distance <= 64 << ShortestCopyLowBits))
                    best = {length, distance};
            }
            nearer = distance;
            place = earlier[place % Window];
        }
        return best;
    }

    unsigned Hash(int position) const { return Load<std::uint16_t>(input + position) * 2654435761u >> (32 - HashBits); }

    void Remember(int position)
    {
        const std::uint16_t place = origin + position;
        std::uint16_t& newest = latest[Hash(position)];
        earlier[place % Window] = newest;
        newest = place;
    }

    void PutCopy(Copy copy)
    {
        const int lowBits = copy.length == ShortestCopy ? ShortestCopyLowBits : LargestDictionary;
        Put(CopyCodes[copy.length]);
        Put(DistanceCodes[(copy.distance - 1) >> lowBits]);
        Put((copy.distance - 1) & ((1 << lowBits) - 1), lowBits);
    }

    void Put(Code code) { Put(code.bits, code.size); }

    void Put(std::uint32_t bits, int size)
    {
        const std::uint32_t word = pending | bits << pendingSize;
        const int total = pendingSize + size;
        std::memcpy(output + written, &word, sizeof word);
        written += total >> 3;
        pending = word >> (total & ~7);
        pendingSize = total & 7;
    }

    bool Flush(const ByteSink& sink)
    {
        flushed += written;
        return sink({output, std::exchange(written, 0)});
    }

    bool binary;
    std::array<Code, 256> literals;
    std::uint8_t input[Window + BlockSize + sizeof(std::uint64_t)]{};
    std::uint16_t origin = 0;              // the place of input[0]
    std::uint16_t latest[1 << HashBits]{}; // by the hash of two bytes, their last place
    std::uint16_t earlier[Window]{};       // by place, the one before it with the same hash
    std::uint8_t output[2 * BlockSize];    // no byte costs more than 14 bits
    std::size_t written = 0;
    std::size_t flushed = 0;   // the bytes given to the sink
    std::uint32_t pending = 0; // the bits of an incomplete byte
    int pendingSize = 0;
};

} // namespace

bool Implode(const ByteSource& source, const ByteSink& sink, ImplodeMode mode)
{
    return std::make_unique<Imploder>(mode)->Run(source, sink);
}
