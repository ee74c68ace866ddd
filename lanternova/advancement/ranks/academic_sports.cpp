/*
 * Builds the tab pages on which a scout's belt loops and pins are dated and marked as presented.
 * Each page binds its fields directly to the Advancement awards for one kind and one level, so the
 * scout's record must be in Advancement before the dialog is made. Subjects lays out half of the
 * rows at a time and collects the date fields, which the constructor links once both halves exist.
 */
#include "lanternova/advancement/ranks/academic_sports.h"

#include "kvl/foundation/widgets/arrow_keys.h"
#include "lanternova/advancement/ranks/award_row.h"

CAcademicSportsPage::CAcademicSportsPage(SubjectKind kind, bool webelos)
    : FormPage(Format("%s - %s", kind == SubjectKind::Academic ? "Academic" : "Sports", webelos ? "Webelos" : "Cub")),
      kind(kind),
      awards(Advancement.Subjects(kind, webelos))
{
    constexpr int Half = SubjectSlots / 2;
    const bool hasLetter = kind == SubjectKind::Academic && !webelos;
    SetContent(Stack{Row{Subjects(0, Half), Gap(24), Subjects(Half, Half)},
                     hasLetter ? Check("Academic/Sports Letter Presented", Advancement.letterPresented) : Item()});
    // Loops and pins are linked separately, so the arrow keys stay within one kind of award and
    // run on from the left half to the right.
    for (const auto& column : dates)
        LinkByArrowKeys(column);
}

Item CAcademicSportsPage::Subjects(int first, int count)
{
    std::vector<Cells> rows{Cells(1) + AwardRow::Headings("Loop", false) + AwardRow::Headings("Pin", false)};
    for (int subject = first; subject < first + count; ++subject) {
        // Each subject owns two neighbouring award slots, the loop first: subject 3 has its loop
        // in slot 6 and its pin in slot 7.
        const int loop = 2 * subject;
        const QString& name = AdvancementDefs.SubjectAward(kind, loop).subject;
        if (name.isEmpty())
            continue;
        const auto details = [this](const char* title, int award) {
            return ReqtDetailSet{title, AdvancementDefs.SubjectAward(kind, award).numbering, awards.marks[award]};
        };
        auto* label = new CStaticReqtDetails(name);
        label->SetDetails(
            details("Loop Details", loop), details("Pin Details", loop + 1), [this] { SetChanged(); }, PartsColor());
        Cells cells{Wide(label)};
        for (const int award : {loop, loop + 1}) {
            const AwardRow row(AdvancementDefs.SubjectAward(kind, award).name, awards.dates[award],
                               awards.presented[award]);
            cells = cells + row.cells;
            // `award - loop` is 0 for the loop and 1 for the pin, which picks the matching column.
            dates[award - loop].push_back(row.date.Get());
        }
        rows.push_back(cells);
    }
    return Table(rows);
}

CAdvAcademicSports::CAdvAcademicSports() : ItemDialog(AdvancementItem::AcademicSports)
{
    for (CAcademicSportsPage& page : pages)
        AddPage(page);
}
