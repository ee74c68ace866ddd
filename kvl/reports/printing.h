#pragma once

#include "kvl/reports/page_layout.h"

#include <functional>

class QPrinter;

// Whether a printer is set up on this computer. Tests put their own answer in.
extern std::function<bool()> AnyPrinterSetUp;

// Asks for the printer and the pages, and prints the report. Only where a printer is set up.
void PrintReport(int currentPage);
// The paper last chosen in the print dialog for this kind of page, else the report's own, always in the report's
// orientation.
void SetUpPaper(QPrinter& printer);
// For the next print while the program runs: the stored page settings have no paper.
void KeepPaperChoice(const QPrinter& printer);
// Back to no paper chosen, as at start.
void ForgetPaperChoices();
// On a printer that is set up, each page fitted to its paper. With duplex printing on a non-duplex printer, the fronts
// come first, and the backs after the user has turned the paper over. False when the user has been told of a failure,
// or has cancelled.
bool PrintPages(QPrinter& printer, const PageNumbers& pages);
