#include "lanternova/reports/advancement/details_dialog.h"

#include "kvl/foundation/text/format.h"

DetailsDialog::DetailsDialog(const QString& title, const QString& helpTopic) : ReportDialog(title, helpTopic)
{
    scouts.Required("Scouts");
}

bool DetailsDialog::PrintDetails(const QString& key, const QString& title, const ScoutPages& pages,
                                 const std::function<void()>& sections, int titleBlankLines)
{
    if (!StartScoutReport(key, title, titleBlankLines))
        return false;
    PrintScoutPages(scouts.Records(), pages, [&](int) { sections(); });
    return EndReport();
}

void DetailsDialog::SetAwardChoice(List& awards, NumberBinding subRequirements)
{
    SetContent(Row{scouts, Gap(12), Stack{awards, SubRequirementsChoice(std::move(subRequirements))}});
}

bool DetailsDialog::PrintAwardDetails(const QString& key, const QString& title, SubRequirements subRequirements,
                                      const std::function<void()>& sections)
{
    return PrintDetails(key, title, {.protectedName = false, .note = SubRequirementsNote(subRequirements)}, sections);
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
