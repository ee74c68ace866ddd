#pragma once

#include <QString>

#include <cstddef>
#include <span>

// How a field of an older record becomes a field of a newer one. Both are given by their byte offsets, since the two
// layouts are file formats; a row repeats count times, each time strides further on in both records.
enum class Copy {
    Word,  // a 32-bit integer
    Half,  // a 16-bit integer
    Text,  // up to its terminator, cut to the width and terminated
    Block, // byte for byte
};

struct Mapping {
    std::size_t to;
    std::size_t from;
    Copy kind;
    std::size_t width = 4; // of each copy; words and halves ignore it
    int count = 1;
    std::size_t toStride = 0; // 0: the width
    std::size_t fromStride = 0;
};

inline constexpr std::size_t DateWidth = 9;

constexpr Mapping Words(std::size_t to, std::size_t from, int count = 1)
{
    return {to, from, Copy::Word, 4, count};
}
constexpr Mapping Texts(std::size_t to, std::size_t from, std::size_t width, int count = 1)
{
    return {to, from, Copy::Text, width, count};
}
constexpr Mapping Dates(std::size_t to, std::size_t from, int count = 1)
{
    return Texts(to, from, DateWidth, count);
}
constexpr Mapping Block(std::size_t to, std::size_t from, std::size_t width)
{
    return {to, from, Copy::Block, width};
}

// Every copy is checked against both records' sizes: a row beyond them is a fault of the table.
void Apply(std::span<const Mapping> rows, std::span<std::byte> to, std::span<const std::byte> from);

std::int32_t IntAt(std::span<const std::byte> record, std::size_t offset);
void SetIntAt(std::span<std::byte> record, std::size_t offset, std::int32_t value);
QString TextAt(std::span<const std::byte> record, std::size_t offset, std::size_t width);
void SetTextAt(std::span<std::byte> record, std::size_t offset, std::size_t width, const QString& text);
