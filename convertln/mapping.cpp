#include "convertln/mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::size_t WidthOf(const Mapping& row)
{
    switch (row.kind) {
    case Copy::Word:
        return 4;
    case Copy::Half:
        return 2;
    case Copy::Text:
    case Copy::Block:
        return row.width;
    }
    return row.width;
}

} // namespace

std::size_t OffsetIn(std::span<const std::byte> layout, const void* field, std::size_t size)
{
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
                      int count)
{
    row.to = OffsetIn(to, toField, toSize);
    row.from = OffsetIn(from, fromField, fromSize);
    row.count = count;
    if (count < 1 || (count > 1 && !row.toStride) || row.toStride * (count - 1) + row.width > toSize ||
        row.fromStride * (count - 1) + row.width > fromSize)
        Fault();
    rows.push_back(row);
}

void FieldCopies::AddBytes(const void* toField, std::size_t toSize, const void* fromField, std::size_t fromSize,
                           std::size_t width)
{
    if (width > toSize || width > fromSize)
        Fault();
    Add({0, 0, Copy::Block, width}, toField, toSize, fromField, fromSize, 1);
}

void Apply(std::span<const Mapping> rows, std::span<std::byte> to, std::span<const std::byte> from)
{
    for (const Mapping& row : rows) {
        const std::size_t width = WidthOf(row);
        const std::size_t toStride = row.toStride ? row.toStride : width;
        const std::size_t fromStride = row.fromStride ? row.fromStride : width;
        for (int i = 0; i < row.count; ++i) {
            // subspan checks its bounds, and stops the program on a table that reaches beyond a record.
            const std::span<std::byte> target = to.subspan(row.to + i * toStride, width);
            const std::span<const std::byte> source = from.subspan(row.from + i * fromStride, width);
            if (row.kind != Copy::Text) {
                std::ranges::copy(source, target.begin());
                continue;
            }
            const auto text = reinterpret_cast<const char*>(source.data());
            const std::size_t length = ::strnlen(text, width - 1);
            std::ranges::fill(target, std::byte(0));
            std::copy_n(source.begin(), length, target.begin());
        }
    }
}
