#pragma once

#include "kvl/reports/page_layout.h"

class QPrinter;

// Asks for the printer and the pages, and prints the report.
void PrintReport(int currentPage);
// On a printer that is set up. With duplex printing on a non-duplex printer, the fronts come first, and the backs
// after the user has turned the paper over. False when the user has been told of a failure, or has cancelled.
bool PrintPages(QPrinter& printer, const PageNumbers& pages);
