#pragma once

#include "kvl/reports/engine.h"

// How the engine's own tables, lists and labels get their lines onto the page. Builders do not need this.

using PageLines = std::vector<PageLine>;

PageLine Measured(Cells cells);
PageLines Measured(const Block& block);
// False, with the report aborted, when a line is too long.
bool CheckLineLengths(const Block& block);

// Onto the open page, whether there is room or not.
void PlaceLines(const PageLines& lines);
// Kept together, on a new page if need be.
void AddLines(const PageLines& lines, bool body);
// Whether a heading must go to the next page to have a line under it.
bool HeadingNeedsNewPage(const PageLines& lines, int blankLines);
// Whether these are the last lines of the page, blank ones aside.
bool PageEndsWith(const PageLines& lines);
