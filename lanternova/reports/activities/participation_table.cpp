/*
 * Keeps the den controls of two activity reports consistent and prints their member tables. A
 * change of the member kind or of a den box leads to ApplyRules, which sets and enables the boxes
 * that depend on it. Print then turns the selection into one group or a group per den, and
 * PrintGroup walks the members of each, writing headings and lines through the shared Column and
 * Page.
 */
#include "lanternova/reports/activities/participation_table.h"

#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/data/records/unit_info.h"

void ParticipationTable::SetKind(MemberKind kind)
{
    if (kind != members.Kind())
        members.SetKind(kind);
    if (kind != MemberKind::Scout) {
        activities.dens.Set(false);
        byDen.Set(false);
    }
    ApplyRules();
}

void ParticipationTable::ApplyRules()
{
    const bool scouts = members.Kind() == MemberKind::Scout;
    const bool dens = activities.dens.Value();
    if (!dens) {
        activities.pack.Set(true);
        activities.den->setCurrentIndex(0);
    }
    activities.dens.SetEnabled(scouts);
    activities.den.SetEnabled(dens);
    // byDen has to be settled before separatePages reads it. Ticking den activities while byDen is
    // off ticks and locks byDen, which in turn frees separatePages; without byDen, separatePages
    // is cleared.
    byDen.SetEnabled(scouts && !dens).Set(dens || byDen.Value());
    separatePages.SetEnabled(byDen.Value()).Set(byDen.Value() && separatePages.Value());
}

void ParticipationTable::SetHeadings(const Entries& types, const QString& title, const Contents& contents)
{
    // Both rows start with a cell for the name, empty in top, so that type and caption share a
    // column: three types make four cells in each.
    Column = {.main = {{title, Left(contents.nameWidth)}}, .top = {Left(contents.nameWidth)}};
    for (int column = 0; column < std::ssize(types); ++column) {
        Column.top.emplace_back(types[column].text, TypeColumn());
        Column.main.emplace_back(contents.caption(column), TypeColumn());
    }
}

void ParticipationTable::Print(ActivityWalk& walk, const Contents& contents) const
{
    const std::vector<int> selected = members.Records();
    for (const int den : byDen.Value() ? activities.Dens() : std::vector{WholePack})
        PrintGroup(walk, contents, den, ScoutsOfDen(selected, den));
}

void ParticipationTable::PrintGroup(ActivityWalk& walk, const Contents& contents, int den,
                                    const std::vector<int>& group) const
{
    const MemberKind kind = members.Kind();
    const bool scouts = kind == MemberKind::Scout;
    const ActivitySection& section = walk.Section(den);
    bool begun = false;
    // Adults get their headings at once, scouts only with the first line to print, so a den whose
    // scouts are all left out adds no headings.
    const auto begin = [&] {
        if (std::exchange(begun, true))
            return;
        section.SetDateLine();
        SetHeadings(walk.query.types, !scouts ? "Adult" : den == WholePack ? "Scouts" : DenDisplayName(den), contents);
        if (separatePages.Value() || !Page.started)
            StartPage(1, false);
        PrintColHeader();
        Page.note = scouts ? contents.note : QString();
    };
    if (!scouts)
        begin();
    WalkMembers(kind, group, [&](int member) {
        const std::vector<Participation> tally = walk.Tally(section, kind, member, DateJoined(kind));
        if (!withZero.Value() && std::ranges::none_of(tally, &Participation::attended))
            return;
        begin();
        Cells cells{{ReportName(kind, member), Left(contents.nameWidth)}};
        for (int column = 0; const Participation& part : tally)
            cells.emplace_back(contents.cell(column++, part), TypeColumn());
        PrintLine(std::move(cells));
        BlankLine(doubleSpace.Value());
    });
    if (begun && contents.afterGroup)
        contents.afterGroup(section);
    BlankLine(begun ? 3 : 0);
}
