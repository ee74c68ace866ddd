#pragma once

#include "kvl/reports/writers.h"

// The help page of the report window and of its saving and mailing questions.
inline constexpr char ReportWindowTopic[] = "10.00";

struct ReportFileKind {
    SaveFormat format;
    const char* name;
    const char* extension;
    QByteArray (*write)(const PageNumbers&, const PageDone&);
};

inline constexpr ReportFileKind ReportFileKinds[] = {
    {SaveFormat::PDF, "PDF", "pdf", ReportAsPDF},
    {SaveFormat::RichText, "Rich Text", "rtf", ReportAsRichText},
    {SaveFormat::HTML, "HTML", "htm", ReportAsHTML},
    {SaveFormat::Text, "Text", "txt", ReportAsText},
};

// Both ask what they need to know and tell of a failure; true when all files have been written.
bool SaveReport(const ReportFileKind& kind);
// Into the e-mail work folder; names the files in EmailList or in SingleAttachment.
bool SaveReportForEmail(const ReportFileKind& kind);
