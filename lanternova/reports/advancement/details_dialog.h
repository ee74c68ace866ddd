#pragma once

#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/reports/advancement/scout_record.h"

// The per-scout detail reports: pick the scouts, choose what to list, and each scout gets pages of his own.
class DetailsDialog : public ReportDialog {
protected:
    DetailsDialog(const QString& title, const QString& helpTopic);

    // Begins the report and prints each picked scout's pages.
    bool PrintDetails(const QString& key, const QString& title, const ScoutPages& pages,
                      const std::function<void()>& sections, int titleBlankLines = 1);

    // For the awards that a filled list offers, several at a time and the first chosen, with the choice of the
    // sub-requirements that are listed: the dialog's content, and the report, which prints each award chosen by its
    // number on every scout's pages and notes which sub-requirements are listed.
    void SetAwardChoice(List& awards, int rows, NumberBinding subRequirements);
    bool PrintAwardDetails(const QString& key, const QString& title, const List& awards,
                           SubRequirements subRequirements, const std::function<void(int award)>& print);

    MemberPicks scouts{"Select Scouts", MemberKind::Scout};
};

// "Include sub-requirements remaining" or "complete".
Radio SubRequirementsChoice(NumberBinding binding);
// The page note that says which are listed.
QString SubRequirementsNote(SubRequirements choice);
// The parts of an award not yet earned that the choice lists, in brackets; nothing for an earned award or one without
// parts.
QString OpenParts(const QString& numbering, const DateText& date, const PartMarks& marks, SubRequirements choice);
