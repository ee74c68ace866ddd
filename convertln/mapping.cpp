/*
 * Moves fields from an older record into a newer one by following a table of byte offsets. While a
 * table is built, FieldCopies turns each pair of field addresses into offsets within two sample
 * layouts and checks the row against the sizes of its fields. Apply later runs the finished rows
 * over real records, so these must be laid out like the samples. Both stages take the written
 * width from ToWidth, which keeps the check and the copy in step.
 */
#include "convertln/mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// What each copy writes of the target, and reads of the source.
std::size_t ToWidth(const Mapping& row)
{
    switch (row.kind) {
    case Copy::Word:
    case Copy::Widen:
        return 4;
    case Copy::Half:
        return 2;
    case Copy::Text:
    case Copy::RunOn:
    case Copy::Block:
        return row.width;
    }
    return row.width;
}

std::size_t FromWidth(const Mapping& row)
{
    // For RunOn this width only sets the default source stride, since Apply hands that copy
    // everything up to the record's end.
    return row.kind == Copy::Widen ? 2 : ToWidth(row);
}

// Up to the terminator, which the width keeps room for; the rest of the target is cleared.
void CopyText(std::span<std::byte> target, std::span<const std::byte> source)
{
    const auto text = reinterpret_cast<const char*>(source.data());
    // One byte less than the target, so that a zero follows even a cut text: 12 characters into a
    // 10-byte field leave 9 and the terminator. The source's size also bounds the search, as an
    // old text may fill its field without a terminator.
    const std::size_t length = ::strnlen(text, std::min(target.size() - 1, source.size()));
    std::ranges::fill(target, std::byte(0));
    std::copy_n(source.begin(), length, target.begin());
}

} // namespace

std::size_t OffsetIn(std::span<const std::byte> layout, const void* field, std::size_t size)
{
    // Compared as integers, because the order of pointers into unrelated objects is unspecified.
    const auto start = reinterpret_cast<std::uintptr_t>(layout.data());
    const auto at = reinterpret_cast<std::uintptr_t>(field);
    if (at < start || at + size > start + layout.size())
        std::abort();
    return at - start;
}

void FieldCopies::Fault()
{
    // A field of another layout, or more than it holds: a fault of the table, never of a file.
    std::abort();
}

void FieldCopies::Add(Mapping row, const void* toField, std::size_t toSize, const void* fromField, std::size_t fromSize,
                      int count, std::size_t fromWidth)
{
    row.to = OffsetIn(to, toField, toSize);
    row.from = OffsetIn(from, fromField, fromSize);
    row.count = count;
    // The last copy starts count - 1 strides in and must still end inside its field: four halves
    // widened into four words need 4 * 3 + 4 = 16 bytes of target and 2 * 3 + 2 = 8 of source.
    // Testing count first keeps count - 1 from going negative.
    if (count < 1 || (count > 1 && !row.toStride) || row.toStride * (count - 1) + ToWidth(row) > toSize ||
        row.fromStride * (count - 1) + fromWidth > fromSize)
        Fault();
    rows.push_back(row);
}

void FieldCopies::AddBytes(const void* toField, std::size_t toSize, const void* fromField, std::size_t fromSize,
                           std::size_t width)
{
    if (width > toSize || width > fromSize)
        Fault();
    // The two zeros are placeholders, which Add replaces with the offsets it finds.
    Add({0, 0, Copy::Block, width}, toField, toSize, fromField, fromSize, 1, width);
}

void Apply(std::span<const Mapping> rows, std::span<std::byte> to, std::span<const std::byte> from)
{
    for (const Mapping& row : rows) {
        const std::size_t toWidth = ToWidth(row);
        const std::size_t fromWidth = FromWidth(row);
        const std::size_t toStride = row.toStride ? row.toStride : toWidth;
        const std::size_t fromStride = row.fromStride ? row.fromStride : fromWidth;
        for (int i = 0; i < row.count; ++i) {
            // subspan checks its bounds, and stops the program on a table that reaches beyond a record.
            const std::span<std::byte> target = to.subspan(row.to + i * toStride, toWidth);
            const std::size_t at = row.from + i * fromStride;
            switch (row.kind) {
            case Copy::Widen: {
                // Copied through memcpy, as an offset into raw bytes need not be aligned for an
                // integer.
                std::int16_t half;
                std::memcpy(&half, from.subspan(at, fromWidth).data(), sizeof(half));
                const std::int32_t value = half;
                std::memcpy(target.data(), &value, sizeof(value));
                break;
            }
            case Copy::Text:
                CopyText(target, from.subspan(at, fromWidth));
                break;
            case Copy::RunOn:
                CopyText(target, from.subspan(at));
                break;
            case Copy::Word:
            case Copy::Half:
            case Copy::Block:
                std::ranges::copy(from.subspan(at, fromWidth), target.begin());
                break;
            }
        }
    }
}
