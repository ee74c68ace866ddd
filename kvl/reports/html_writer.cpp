/*
 * Writes the chosen report pages as one HTML document that needs no other file. StyleSheet gives
 * the paper size, the margins and a class for each font slot; ReportAsHTML then makes a section of
 * each page and a div of each line, and Element places the cells in it. Positions come from
 * LayOut, so the browser is left no line breaking of its own. Paper, margins and line heights are
 * read from the current report, which must stay unchanged meanwhile.
 */
#include "kvl/reports/writers.h"

#include "kvl/foundation/text/format.h"

#include <QRegularExpression>

namespace {

// Lengths arrive in hundredths of an inch: 850 becomes 8.500in.
QString Inches(double hundredths)
{
    return Format("%.3fin", hundredths / 100);
}

QString StyleSheet(const ReportFonts& fonts)
{
    const QString paper = Inches(GetPageWidth(100, false)), length = Inches(GetPageHeight(100, false));
    // With border-box the padding lies within the paper size, so a section stays exactly one page.
    // The div is relative so that the absolute spans and rules are placed within their own line. A
    // literal percent sign is doubled for Format.
    QString styles = Format("@page { size: %s %s; margin: 0 }\nbody { margin: 0 }\n"
                            "section { box-sizing: border-box; width: %s; height: %s; padding: %s 0 0 %s;\n"
                            "  margin: auto; overflow: hidden; background: white }\n"
                            "section + section { break-before: page }\n"
                            "@media screen { body { background: #dde1e7 } section { margin: 16px auto } }\n"
                            "div { position: relative }\n"
                            "span { position: absolute; bottom: 0; white-space: pre; transform-origin: 0 100%% }\n"
                            "hr { position: absolute; margin: 0; border: 0 solid black }\n",
                            paper, length, paper, length, Inches(Report.Margins().top), Inches(Report.Margins().left));
    // The family name stands between quotes in the style sheet, so a quote or backslash in it
    // would break the rule. Letters of other scripts are kept.
    static const QRegularExpression unsafe("[^\\w -]", QRegularExpression::UseUnicodePropertiesOption);
    for (int number = 0; number < StoredFonts::Slots; ++number) {
        const auto slot = FontSlot(number);
        const QFont& font = fonts.Font(slot);
        // Underlining is asked of ReportFonts, which has cleared it in the QFont; striking out is
        // still set there. Each part brings its own leading space, so both can be joined.
        const QString lines =
            QString(fonts.Underlined(slot) ? " underline" : "") + (font.strikeOut() ? " line-through" : "");
        if (fonts.Points(slot) > 0) {
            styles +=
                Format(".f%d { font: %s%d %.1fpt/1.1 \"%s\", Arial, sans-serif; color: %s; text-decoration:%s }\n",
                       number, font.italic() ? "italic " : "", int(font.weight()), fonts.Points(slot),
                       font.family().remove(unsafe), fonts.Color(slot).name(), lines.isEmpty() ? " none" : lines);
        }
    }
    return styles;
}

// Gives an empty text for pictures, an hr for rules and a span for texts.
QString Element(const PlacedCell& cell, const ReportFonts& fonts)
{
    const CellKind kind = cell.layout.kind;
    if (cell.layout.IsPicture())
        return {};
    if (!cell.layout.IsText()) {
        const int pixels = cell.layout.weight > 1 ? 2 : 1;
        if (kind == CellKind::VerticalRule)
            return Format("<hr style=\"left:%s;height:100%%;border-left-width:%dpx\">", Inches(cell.left), pixels);
        // The percentage is of the line's height: a top rule lies at 0, a middle rule at 50, any
        // other at 100.
        return Format("<hr style=\"left:%s;width:%s;top:%d%%;border-top-width:%dpx\">", Inches(cell.left),
                      Inches(cell.width),
                      kind == CellKind::TopRule      ? 0
                      : kind == CellKind::MiddleRule ? 50
                                                     : 100,
                      pixels);
    }
    const bool turned = kind == CellKind::Turned;
    const double height = Report.fonts.Height(int(cell.layout.font)) * cell.fontScale * 1.15;
    // A turned text pivots on its lower left corner and then lies to the left of it, as wide as
    // the text is high. Half the sum centres it: in a cell 30 wide, a height of 18 puts the corner
    // at 24, and the text covers 6 to 24.
    QString style = "left:" + Inches(turned ? cell.left + (cell.width + height) / 2 : cell.textLeft);
    // Written only for a shrunken text, where it overrides the size of the class: 10 points at a
    // scale of 0.8 give 8.00pt.
    if (cell.fontScale < 1)
        style += Format(";font-size:%.2fpt", fonts.Points(cell.layout.font) * cell.fontScale);
    // One transform at most is written, so a turned text is not squeezed.
    if (turned || cell.squeeze < 1)
        style += turned ? ";transform:rotate(-90deg)" : Format(";transform:scaleX(%.2f)", cell.squeeze);
    return Format("<span class=\"f%d\" style=\"%s\">%s</span> ", int(cell.layout.font), style,
                  cell.text.toHtmlEscaped());
}

} // namespace

QByteArray ReportAsHTML(const PageNumbers& pages, const PageDone& done)
{
    const ReportFonts fonts;
    QString text = Format("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n"
                          "<style>\n%s</style>\n</head>\n<body>\n",
                          Report.title.toHtmlEscaped(), StyleSheet(fonts));
    for (const int page : pages) {
        text += "<section>\n";
        for (const PlacedLine& line : LayOut(ShownLines(page), fonts)) {
            text += "<div style=\"height:" + Inches(line.height) + "\">";
            for (const PlacedCell& cell : line.cells)
                text += Element(cell, fonts);
            text += "</div>\n";
        }
        text += "</section>\n";
        // Called after each finished page, and may be empty.
        if (done)
            done();
    }
    return (text + "</body>\n</html>\n").toUtf8();
}
