#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <QStringList>

#include <vector>

// What a report line is made of: cells, each a text and its layout. Lengths are in hundredths of an inch.
//
//     Block block;
//     block.Add({{"Name:", Left(10).Bold()}, {name, Left(30)}, {age, Centered(5)}});
//     block.Add(columns, {"", email, BuildPhone(phone)}); // columns is a Layouts
//     BuildReportLines(block);

enum class FontSlot {
    Data = 0,
    DataLabel = 1,
    ColumnHeading = 2,
    Subtitle = 3,
    Title = 4,
    MailLabel = 5, // this and Paragraph keep their size on a page that is scaled down
    UpperHeading = 8,
    Paragraph = 9,
};

inline constexpr int CharWidth = 8;
inline constexpr int WidestCell = 999;

// A negative width is in hundredths of an inch already.
constexpr int CharsToInches(int characters)
{
    return characters < 0 ? -characters : std::min(characters * CharWidth, WidestCell);
}

// A plain number is so many characters; Hundredths(n) and FullWidth() give a length.
struct CellWidth {
    int hundredths = 0;
    bool exact = false;

    constexpr CellWidth(int characters = 0) : hundredths(CharsToInches(characters)), exact(characters < 0) {}
    bool operator==(const CellWidth&) const = default;
};

constexpr CellWidth Hundredths(int length)
{
    return CellWidth(-std::max(length, 0));
}

enum class CellKind {
    Left,
    Right, // ends two characters before the cell does
    Centered,
    Turned, // reads upward from the bottom of its line
    RightEdge,
    BottomRule,
    TopRule,
    MiddleRule,
    VerticalRule,
    Photo, // the text of these two is a file's path; an empty one keeps the space
    Picture,
};

struct CellLayout {
    CellKind kind = CellKind::Left;
    CellWidth width;
    FontSlot font = FontSlot::Data;
    int weight = 0; // of a rule: 0 is fine, 2 heavy

    [[nodiscard]] constexpr CellLayout In(FontSlot slot) const { return {kind, width, slot, weight}; }
    // In the font of data labels.
    [[nodiscard]] constexpr CellLayout Bold() const { return In(FontSlot::DataLabel); }

    bool IsText() const { return kind <= CellKind::RightEdge; }
    bool IsPicture() const { return kind >= CellKind::Photo; }
    bool IsHorizontalRule() const { return kind >= CellKind::BottomRule && kind <= CellKind::MiddleRule; }
    bool operator==(const CellLayout&) const = default;
};

// A text may run on over empty cells; it is narrowed where it would run into its neighbour.
// clang-format off
constexpr CellLayout Left(CellWidth width)      { return {CellKind::Left, width}; }
constexpr CellLayout Right(CellWidth width)     { return {CellKind::Right, width}; }
constexpr CellLayout Centered(CellWidth width)  { return {CellKind::Centered, width}; }
constexpr CellLayout Turned(CellWidth width)    { return {CellKind::Turned, width}; }
constexpr CellLayout RightEdge(CellWidth width) { return {CellKind::RightEdge, width}; }

// A horizontal rule without a width runs from margin to margin.
constexpr CellLayout BottomRule(CellWidth width = 0, int weight = 0) { return {CellKind::BottomRule, width, {}, weight}; }
constexpr CellLayout TopRule(CellWidth width = 0, int weight = 0)    { return {CellKind::TopRule, width, {}, weight}; }
constexpr CellLayout MiddleRule(CellWidth width = 0, int weight = 0) { return {CellKind::MiddleRule, width, {}, weight}; }
constexpr CellLayout VerticalRule(int weight = 0)                    { return {CellKind::VerticalRule, 0, {}, weight}; }

// The height follows from the width: tall for a member's photo, low for the artwork of a card.
constexpr CellLayout PhotoBox(CellWidth width)   { return {CellKind::Photo, width}; }
constexpr CellLayout ArtworkBox(CellWidth width) { return {CellKind::Picture, width}; }
// clang-format on

// A text, a stored text or a whole number.
struct CellText : QString {
    CellText() = default;
    CellText(const QString& text) : QString(text) {}
    CellText(const char* text) : QString(text) {}
    CellText(std::integral auto value) : QString(number(static_cast<qlonglong>(value))) {}
    template <std::size_t N>
    CellText(const FixedText<N>& text) : QString(text.Text())
    {
    }
};

struct Cell {
    QString text;
    CellLayout layout;

    Cell(const CellText& text, const CellLayout& layout = {}) : text(text), layout(layout) {}
    // A rule, or an empty space: `Left(2)`.
    Cell(const CellLayout& layout) : layout(layout) {}

    bool IsBlank() const { return layout.IsText() && QStringView(text).trimmed().isEmpty(); }
    bool operator==(const Cell&) const = default;
};

using Cells = std::vector<Cell>;
using Layouts = std::vector<CellLayout>;

// One text to each layout. A text with a TAB, as BuildPhone gives it, takes two; texts left over are dropped.
Cells Spread(const Layouts& layouts, const std::vector<CellText>& texts);

// Lines that stay together on a page.
struct Block {
    std::vector<Cells> lines;

    // Each line break at the end of the line's last text becomes an empty line after it.
    Block& Add(Cells cells);
    Block& Add(const Layouts& layouts, const std::vector<CellText>& texts) { return Add(Spread(layouts, texts)); }
    Block& Blank(int count = 1);
    // Adds a cell at the end of a line, counted from 0; for cards and photos that stand side by side.
    Block& Append(int line, const Cell& cell);

    int Count() const { return int(lines.size()); }
    bool IsEmpty() const { return lines.empty(); }
};
