/*
 * Writes the chosen pages as one RTF text: a preamble with fonts, colours and paper, then a
 * paragraph for each line that has height. Positions come from the finished layout and are kept by
 * tab stops and exact line heights, so the reading program has little to arrange. Text is escaped
 * to plain ASCII on the way, so the final conversion to Latin-1 loses nothing.
 */
#include "kvl/reports/writers.h"

#include "kvl/foundation/text/format.h"

namespace {

// A twip is 1/1440 inch, so a margin of 75 becomes 1080.
int Twips(double hundredths)
{
    return qRound(hundredths * 14.4);
}

QString Escaped(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (character == '\\' || character == '{' || character == '}')
            escaped += QString('\\') + character;
        else if (character < u' ' || character > u'~')
            escaped += Format("\\u%d?", std::int16_t(character.unicode()));
        else
            escaped += character;
    }
    return escaped;
}

QString Preamble(const ReportFonts& fonts)
{
    QString faces;
    QString colors;
    for (int slot = 0; slot < StoredFonts::Slots; ++slot) {
        // A semicolon would end the entry in the font table early.
        const QString face = Report.fonts.font[slot].face.Text().remove(';');
        const QColor color = fonts.Color(FontSlot(slot));
        faces += Format("{\\f%d\\fnil %s;}", slot, face.isEmpty() ? "Arial" : Escaped(face));
        colors += Format("\\red%d\\green%d\\blue%d;", color.red(), color.green(), color.blue());
    }
    // The lines are measured already, so the right and bottom margins only need to stay out of their way.
    const StoredMargins& margins = Report.Margins();
    // The colour table opens with an empty entry, the automatic colour, so slot n has colour n +
    // 1, as Run writes it.
    return Format("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl%s}{\\colortbl;%s}{\\info{\\title %s}}\r\n"
                  "\\paperw%d\\paperh%d\\margl%d\\margr%d\\margt%d\\margb%d%s\r\n",
                  faces, colors, Escaped(Report.title), Twips(GetPageWidth(100, false)),
                  Twips(GetPageHeight(100, false)), Twips(margins.left), Twips(margins.right / 3.0), Twips(margins.top),
                  Twips(margins.bottom / 2.0), Report.kind == PageKind::Portrait ? "" : "\\landscape");
}

QString Run(const PlacedCell& cell, const ReportFonts& fonts)
{
    const int slot = int(cell.layout.font);
    const QFont& font = fonts.Font(cell.layout.font);
    // \fs counts half points: 10 points at a scale of 0.75 give 15. The blank before the text ends
    // the last control word and is not shown.
    return Format("{\\f%d\\cf%d\\fs%d\\charscalex%d%s%s%s%s %s}", slot, slot + 1,
                  int(2 * fonts.Points(cell.layout.font) * cell.fontScale), int(100 * cell.squeeze),
                  font.bold() ? "\\b" : "", font.italic() ? "\\i" : "",
                  fonts.Underlined(cell.layout.font) ? "\\ul" : "", font.strikeOut() ? "\\strike" : "",
                  Escaped(cell.text));
}

// Each cell stands at a tab stop of its own; a rule is a stop's leader.
QString Paragraph(const PlacedLine& line, const ReportFonts& fonts)
{
    const auto isText = [](const Cell& cell) { return cell.layout.IsText(); };
    // A low line of nothing but rules becomes the bottom border of an almost empty paragraph. The
    // test for empty comes first because front and back need a cell.
    if (!line.cells.empty() && line.height < CharWidth && std::ranges::none_of(line.cells, isText)) {
        // The preamble keeps only a third of the right margin, so the other two thirds are added
        // to the indent.
        const double spare = GetPageWidth() + Report.Margins().right * 2 / 3.0 - line.cells.back().left;
        return Format("\\li%d\\ri%d\\brdrb\\brdrs\\brdrw10\\fs2 ", Twips(line.cells.front().left), Twips(spare));
    }
    QString stops;
    QString runs;
    int reached = 0;
    // Stops must run from left to right. A place not beyond the last stop gets neither stop nor
    // tab, and what follows simply continues there.
    const auto tabTo = [&](const char* kind, double place) {
        if (Twips(place) <= reached)
            return;
        reached = Twips(place);
        stops += Format("%s\\tx%d", kind, reached);
        runs += "\\tab ";
    };
    for (const PlacedCell& cell : line.cells) {
        if (cell.layout.IsText()) {
            tabTo("", cell.textLeft);
            runs += Run(cell, fonts);
        } else if (cell.layout.IsHorizontalRule()) {
            // A plain stop leads to the rule's start, and a second one draws it as an underline
            // leader: left 100 and width 200 give stops at 1440 and 4320.
            tabTo("", cell.left);
            tabTo("\\tlul", cell.left + cell.width);
        } else if (cell.layout.kind == CellKind::VerticalRule) {
            tabTo("\\tqc", cell.left);
            runs += "{\\charscalex40 |}";
        }
    }
    return stops + "\\fs20 " + runs;
}

} // namespace

QByteArray ReportAsRichText(const PageNumbers& pages, const PageDone& done)
{
    const ReportFonts fonts;
    QString text = Preamble(fonts);
    for (const int page : pages) {
        bool newPage = page != pages.front();
        for (const PlacedLine& line : LayOut(UnturnedLines(page), fonts)) {
            if (line.height > 0) {
                // The minus sign makes the line height exact whatever the font. The page break
                // goes to the first line with height, since lines without any are skipped before
                // the flag is used up.
                text +=
                    Format("\\pard\\plain%s\\sl-%d\\slmult0%s\\par\r\n",
                           std::exchange(newPage, false) ? "\\pagebb" : "", Twips(line.height), Paragraph(line, fonts));
            }
        }
        if (done)
            done();
    }
    return (text + "}\r\n").toLatin1();
}
