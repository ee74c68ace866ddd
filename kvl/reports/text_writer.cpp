/*
 * Turns report pages into plain text by mapping places in hundredths of an inch to columns of
 * characters. Each page takes three steps: its cells become pieces with a left and a right place,
 * the places of the whole page get columns that leave room for the texts, and each line is written
 * out against those columns. Form feeds keep the pages apart, and the text is converted to a code
 * page at the end.
 */
#include "kvl/reports/writers.h"

#include <map>

namespace {

// A cell's text between two places of the page, which become columns of characters.
struct Piece {
    QString text;
    CellKind kind;
    int left;
    int right;
};

std::vector<Piece> PiecesOf(const Cells& cells)
{
    std::vector<Piece> pieces;
    int left = 0;
    for (const Cell& cell : cells) {
        const CellKind kind = cell.layout.kind;
        const bool across = cell.layout.IsHorizontalRule() && cell.layout.width.hundredths == 0;
        const int width = kind == CellKind::VerticalRule ? CharWidth
                          : across                       ? GetPageWidth()
                                                         : cell.layout.width.hundredths;
        // Blank cells and pictures give no piece but still move left on, so what follows keeps its
        // place.
        if (!cell.IsBlank() && !cell.layout.IsPicture()) {
            // A text on the left has the empty cells after it to run on into.
            if (!pieces.empty() && pieces.back().kind == CellKind::Left)
                pieces.back().right = left;
            QString text = kind == CellKind::VerticalRule ? "|" : cell.layout.IsText() ? cell.text : "";
            std::ranges::replace_if(
                text, [](QChar character) { return character < u' '; }, u' ');
            pieces.push_back({kind == CellKind::Right ? text + "  " : text, kind, left, left + width});
        }
        left += width;
    }
    return pieces;
}

// The column of each place: far enough to the right for every text that ends there.
std::map<int, int> ColumnsOf(const std::vector<std::vector<Piece>>& lines)
{
    std::map<int, std::vector<std::pair<int, int>>> needs; // by right end: left end and length
    for (const auto& pieces : lines) {
        for (const Piece& piece : pieces) {
            const bool last = &piece == &pieces.back();
            const bool touchesRule =
                piece.kind == CellKind::VerticalRule || (!last && (&piece)[1].kind == CellKind::VerticalRule);
            // Enters the left end even when no text ends there, since LineText looks up both ends
            // with at().
            needs[piece.left];
            auto& atRight = needs[piece.right];
            if (piece.right > piece.left && !(last && piece.kind == CellKind::Left))
                atRight.emplace_back(piece.left, int(piece.text.size()) + !touchesRule);
        }
    }
    std::map<int, int> columns;
    int shift = 0;
    for (const auto& [place, texts] : needs) {
        // Places come in rising order, so columns[left] is already settled. With CharWidth 10, a
        // text of 7 characters and a space from 0 to 50 needs column 8 instead of 5; shift becomes
        // 3 and moves the later places too.
        for (const auto& [left, length] : texts)
            shift = std::max(shift, columns[left] + length - place / CharWidth);
        columns[place] = place / CharWidth + shift;
    }
    return columns;
}

QString LineText(const std::vector<Piece>& pieces, const std::map<int, int>& columns)
{
    QString line;
    for (const Piece& piece : pieces) {
        const int left = columns.at(piece.left);
        const int spare = std::max(columns.at(piece.right) - left - int(piece.text.size()), 0);
        const bool onRight = piece.kind == CellKind::Right || piece.kind == CellKind::RightEdge;
        // From column 10 to 20 a text of 6 leaves 4 spare: it starts at 10 on the left, 12
        // centered and 14 on the right.
        line = line.leftJustified(left + (onRight ? spare : piece.kind == CellKind::Centered ? spare / 2 : 0));
        // An empty text stands for a horizontal rule, and its spare is the full width in dashes.
        line += piece.text.isEmpty() ? QString(spare, '-') : piece.text;
    }
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

} // namespace

QByteArray ReportAsText(const PageNumbers& pages, const PageDone& done)
{
    QString text;
    for (const int page : pages) {
        std::vector<std::vector<Piece>> lines;
        for (const PageLine& line : UnturnedLines(page))
            lines.push_back(PiecesOf(line.cells));
        const auto columns = ColumnsOf(lines);
        text += text.isEmpty() ? "" : "\f";
        for (const auto& pieces : lines)
            text += LineText(pieces, columns) + "\r\n";
        if (done)
            done();
    }
    return ToCodePage(text);
}
