/*
 * Wraps text to a width measured in the report's fonts and lays it out as rows of cells: indent,
 * bold label, text. BuildParagraph works out the widths, has Wrapped cut the text by repeated
 * calls of LineLength, and adds a row to the caller's block for each line. PrintParagraph does
 * this with a block of its own and hands that to BuildReportLines.
 */
#include "kvl/reports/paragraphs.h"

#include "kvl/reports/fonts.h"

#include <ranges>

namespace {

constexpr qsizetype LongestPiece = 500;

// How much of the text goes on a line: up to a blank or a punctuation mark where there is one, and never nothing.
qsizetype LineLength(const QString& text, int width, const ReportFonts& fonts)
{
    const auto fits = [&](qsizetype length) { return fonts.Width(text.left(length), FontSlot::Paragraph) <= width; };
    const auto lengths = std::views::iota(1, int(std::min(text.size(), LongestPiece)) + 1);
    // A binary search, which relies on a longer prefix never being narrower. One character is
    // taken even if none fits, or Wrapped would never finish.
    const qsizetype longest = std::max<qsizetype>(std::ranges::partition_point(lengths, fits) - lengths.begin(), 1);
    if (longest >= text.size())
        return text.size();
    // With "red, blue" and room for 6 characters, lengths 6 and 5 fail and 4 finds the blank, so
    // "red," goes on this line.
    for (qsizetype length = longest; length > 0; --length) {
        if (text[length] == ' ' || QStringView(u"-,.").contains(text[length - 1]))
            return length;
    }
    return longest;
}

QStringList Wrapped(QString text, int width)
{
    const ReportFonts fonts;
    // The pair goes first, or each CR LF would become two line breaks.
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.isEmpty())
        return {};
    QStringList lines;
    for (QString rest : text.split('\n')) {
        // Runs once even for an empty piece, so blank lines inside the text are kept.
        do {
            const qsizetype length = LineLength(rest, width, fonts);
            lines << rest.left(length);
            rest = rest.mid(length).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

} // namespace

int BuildParagraph(Block& block, const QString& text, const ParagraphStyle& style)
{
    const int labelWidth =
        CharsToInches(std::max(style.labelWidth, style.label.isEmpty() ? 0 : int(style.label.size()) + 1));
    const int whole = style.width > 0 ? CharsToInches(style.width) : GetPageWidth() - CharsToInches(style.indent);
    const int width = std::max(whole - labelWidth, CharWidth);
    // The limit counts wrapped lines, and what lies beyond it is dropped; -1 keeps them all.
    QStringList lines = Wrapped(text, width).mid(0, style.maxLines > 0 ? style.maxLines : -1);
    // A form keeps its label, with a line to fill in, by passing a lone blank.
    if (lines.isEmpty() && !text.isEmpty() && labelWidth != 0)
        lines << QString();
    for (qsizetype index = 0; index < lines.size(); ++index) {
        Cells cells;
        if (style.indent != 0)
            cells.emplace_back(Left(style.indent));
        // Later lines get an empty label cell, which keeps their text in line with the first.
        if (labelWidth != 0)
            cells.emplace_back(index == 0 && !style.label.isEmpty() ? style.label + ':' : QString(),
                               Left(Hundredths(labelWidth)).Bold());
        cells.emplace_back(lines[index], Left(Hundredths(width)).In(FontSlot::Paragraph));
        block.Blank(style.spaced && index > 0).Add(std::move(cells));
    }
    return int(lines.size());
}

void PrintParagraph(const QString& text, const ParagraphStyle& style)
{
    Block block;
    BuildParagraph(block, text, style);
    BuildReportLines(block);
}
