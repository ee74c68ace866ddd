#pragma once

#include "kvl/reports/engine.h"

// Widths are in characters.
struct ParagraphStyle {
    QString label; // stands before the first line, with a colon
    int labelWidth = 0;
    int indent = 0;
    bool spaced = false; // a blank line between the lines
    int width = 0;       // of label and text; 0: up to the right margin
    int maxLines = 0;    // 0: all of the text
};

// Adds the text to the block, wrapped. It may hold line breaks of either kind. Gives the number of lines made.
// An empty text adds nothing; a blank one gives the label over one empty line.
int BuildParagraph(Block& block, const QString& text, const ParagraphStyle& style = {});
// The same straight onto the page.
void PrintParagraph(const QString& text, const ParagraphStyle& style = {});
