#pragma once

#include "kvl/reports/page_layout.h"

#include <functional>

// Pages of the report as the content of a file. The function, if any, is called after each page.
using PageDone = std::function<void()>;

QByteArray ReportAsText(const PageNumbers& pages, const PageDone& done = {});
QByteArray ReportAsRichText(const PageNumbers& pages, const PageDone& done = {});
QByteArray ReportAsHTML(const PageNumbers& pages, const PageDone& done = {});
QByteArray ReportAsPDF(const PageNumbers& pages, const PageDone& done = {});
