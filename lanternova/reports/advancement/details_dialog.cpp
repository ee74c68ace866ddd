/*
 * Collects the picked scouts and the awards to list, then prints pages for each scout through the
 * page functions of scout_record. PrintAwardDetails wraps the page run of PrintDetails and calls
 * back for each chosen award on each scout, while the free functions supply the sub-requirement
 * choice, its page note and the bracketed part lists.
 */
#include "lanternova/reports/advancement/details_dialog.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/rules/reqt_lists.h"

DetailsDialog::DetailsDialog(const QString& title, const QString& helpTopic) : ReportDialog(title, helpTopic)
{
    scouts.Required("Scouts");
}

bool DetailsDialog::PrintDetails(const QString& key, const QString& title, const ScoutPages& pages,
                                 const std::function<void()>& sections, int titleBlankLines)
{
    if (!StartScoutReport(key, title, titleBlankLines))
        return false;
    // The callback drops the scout number because PrintScoutPages has already read that scout into
    // Advancement.
    PrintScoutPages(scouts.Records(), pages, [&](int) { sections(); });
    return EndReport();
}

void DetailsDialog::SetAwardChoice(List& awards, int rows, NumberBinding subRequirements)
{
    awards.Multiple().Rows(rows);
    awards->SelectRow(0);
    SetContent(Row{scouts, Gap(12), Stack{awards, SubRequirementsChoice(std::move(subRequirements))}});
}

bool DetailsDialog::PrintAwardDetails(const QString& key, const QString& title, const List& awards,
                                      SubRequirements subRequirements, const std::function<void(int award)>& print)
{
    // Read once up front, so each scout gets the same awards. The lambda may capture by reference
    // because PrintDetails runs it before returning.
    const std::vector<int> chosen = awards->SelectedData();
    return PrintDetails(key, title, {.protectedName = false, .note = SubRequirementsNote(subRequirements)}, [&] {
        for (const int award : chosen)
            print(award);
    });
}

Radio SubRequirementsChoice(NumberBinding binding)
{
    return Radio("", {"Include sub-requirements remaining", "Include sub-requirements complete"}, std::move(binding));
}

QString SubRequirementsNote(SubRequirements choice)
{
    return Format("(Where applicable, %s sub-requirements are listed)",
                  choice == SubRequirements::Complete ? "completed" : "open");
}

QString OpenParts(const QString& numbering, const DateText& date, const PartMarks& marks, SubRequirements choice)
{
    if (numbering.isEmpty() || !date.IsEmpty())
        return {};
    // Brackets go only around a non-empty list, so a caller never gets a bare "()".
    const QString parts = BuildReqtList(numbering, marks, choice == SubRequirements::Complete);
    return parts.isEmpty() ? QString() : '(' + parts + ')';
}
