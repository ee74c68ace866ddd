/*
 * Prints the scouts who have, or still need, one chosen loop, pin, badge or other award. OnKind
 * fills the list for the chosen kind, OnCheck settles the award name, and BuildReport sets the
 * titles and runs PrintPass for each den, or once for everyone. PrintPass filters the scouts and
 * asks Find about each one. Find reads the shared Advancement record, so it gives the right answer
 * only inside the member walk that loads it.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/advancement/rank_dens.h"

namespace {

// The order carries meaning. The values index KindNames and match the buttons of the kind radio,
// and range tests rely on them: up to Sports an award is a loop or pin, and from ActivityBadge on
// the list is fixed and no free text is taken. A new kind has to fit all of these.
enum class Kind { Academic, Sports, Special, ActivityBadge, RankBadge };

constexpr const char* KindNames[] = {"Academic Award", "Sports Award", "Special Award", "Webelos Activity Badge",
                                     "Rank Badge"};

// The 3 and 20 wide columns together take the 23 that PrintPass gives the "Phone" heading, so the
// dates stay under their own heading.
const Layouts LineColumns{Left(30), Left(15), Left(3), Left(20), Centered(10)};

// Loops sit at even award numbers and pins at the odd number after them, so stepping by two names
// each subject once. Sorting loses the slot number, which is why Find looks the subject up by name
// again.
Entries SubjectChoices(SubjectKind kind)
{
    QStringList names;
    for (int subject = 0; subject < SubjectSlots; ++subject) {
        const QString& name = AdvancementDefs.SubjectAward(kind, 2 * subject).subject;
        if (!name.isEmpty())
            names << name;
    }
    names.sort(Qt::CaseInsensitive);
    return Entries(names);
}

// The number stored with an activity badge or rank is what Find uses later; special awards are
// matched by their text, so theirs is just 0.
Entries ItemsOf(Kind kind)
{
    Entries items;
    switch (kind) {
    case Kind::Academic:
        return SubjectChoices(SubjectKind::Academic);
    case Kind::Sports:
        return SubjectChoices(SubjectKind::Sports);
    case Kind::Special:
        for (const auto& award : UserList.scoutAwards) {
            if (!award.IsEmpty())
                items.push_back({award.Text(), 0});
        }
        break;
    case Kind::ActivityBadge:
        for (int badge = 0; badge < ActivityBadgeCount; ++badge)
            items.push_back({AdvancementDefs.activityBadges[badge].name, badge});
        break;
    case Kind::RankBadge:
        for (const Rank rank : AllRanks)
            items.push_back({AdvancementDefs.RankName(rank), int(rank)});
        break;
    }
    return items;
}

// Whether the scout in Advancement has the award, when, and whether he can earn it at all.
struct Holding {
    bool has = false;
    QString date;
    bool eligible = true;

    // Can be called for several stored dates of one award: blanks are skipped, and of the rest the
    // text that sorts last is kept. An award without a date therefore doesn't count as held.
    void Add(const DateText& stored)
    {
        if (stored.IsEmpty())
            return;
        has = true;
        date = std::max(date, stored.Text());
    }
};

class CRepHavingNeeding : public ReportDialog {
public:
    CRepHavingNeeding() : ReportDialog("Scout Having/Needing Awards/Training", "10.03j")
    {
        loopOrPin.Name("Loop or pin");
        items.Name("Award");
        // The list and the free text exclude each other: picking an item empties the text, and
        // typing clears the selection. Each handler first checks that its own side holds
        // something, so being cleared by the other doesn't make it clear the other in turn.
        items.Rows(10).OnSelect([this] {
            if (items->ItemsSelected() > 0)
                other.Set({});
        });
        other.OnChange([this] {
            if (!other.Value().trimmed().isEmpty())
                items->clearSelection();
        });
        having.OnChange([this] { kind.SetCaption(having.Value() == 0 ? "Scouts Having" : "Scouts Needing"); });
        kind.OnChange([this] { OnKind(); });
        SetContent(Row{
            Stack{having, Row{kind, Stack{loopOrPin, includeTigers}}, scouts},
            Gap(12),
            Stack{items, other, byDen, Indented(separatePages), Check("Double space", options.doubleSpace)},
        });
    }

private:
    // A negative value, as when no button is set, falls back to Academic.
    Kind Chosen() const { return Kind(std::max(kind.Value(), 0)); }

    void OnLoad() override { OnKind(); }

    void OnKind()
    {
        const Kind chosen = Chosen();
        // The list is refilled only when the kind really changes, so the user's selection survives
        // a repeat call. Because shown starts at -1, which is no kind, the call from OnLoad always
        // fills it.
        if (chosen != shown) {
            items->SetEntries(ItemsOf(chosen));
            items->SelectRow(0);
            if (chosen >= Kind::ActivityBadge)
                other.Set({});
            other.SetEnabled(chosen < Kind::ActivityBadge);
        }
        if (chosen >= Kind::ActivityBadge)
            includeTigers.Set(false);
        loopOrPin.SetEnabled(chosen <= Kind::Sports);
        includeTigers.SetEnabled(chosen < Kind::ActivityBadge);
        shown = chosen;
    }

    // Typed text wins over the list. The settled name goes into award, which the subtitle and the
    // name lookups in Find share, so this has to run before BuildReport.
    bool OnCheck() override
    {
        award = other.Value().trimmed();
        if (!award.isEmpty())
            return true;
        if (NoneSelected("item", items))
            return false;
        award = items->CurrentText();
        return true;
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        const Kind chosen = Chosen();
        const bool pin = loopOrPin.Value() == 1;
        Header.title = Format("Scouts %s %s", having.Value() == 0 ? "Having" : "Needing", KindNames[int(chosen)]);
        if (!award.isEmpty()) {
            Header.title.blankLines = 0;
            Header.subtitle = chosen <= Kind::Sports ? Format("%s %s", award, pin ? "Pin" : "Loop") : award;
        }
        StartPage();
        // When grouping is on, each den gets its own pass. Otherwise the first pass takes in all
        // the scouts whatever the den number, and the loop stops there.
        for (const int den : DefinedDens()) {
            PrintPass(chosen, pin, den);
            if (!byDen.Value())
                break;
        }
        return EndReport();
    }

    void PrintPass(Kind chosen, bool pin, int den) const
    {
        QString group = byDen.Value() ? DenDisplayName(den) : "Scouts";
        bool listed = false;
        std::vector<int> members = scouts.Records();
        // Tigers are left out of activity badges in any case, and out of loops and pins unless
        // they are asked for. Rank badges are not filtered here; Find settles those through
        // eligible.
        std::erase_if(members, [&](int scout) {
            const DenLevel level = UnitInfo.LevelOf(UnitInfo.DenOf(scout));
            const bool tiger = level == DenLevel::Tiger;
            return (chosen == Kind::ActivityBadge && tiger) ||
                   (chosen <= Kind::Sports && tiger && !includeTigers.Value()) ||
                   (byDen.Value() && UnitInfo.DenOf(scout) != den);
        });
        const bool wantHaving = having.Value() == 0;
        WalkMembers(MemberKind::Scout, members,
                    [&](int scout) {
                        const Holding holding = Find(chosen, pin, scout);
                        // Having looks only at the date, while Needing also drops scouts whose den
                        // doesn't work on the rank. A scout of a Wolf den without the Bear badge
                        // is thus not listed as needing it, but one who has it is listed under
                        // Having.
                        if (wantHaving ? !holding.has : holding.has || !holding.eligible)
                            return;
                        // The group name doubles as a flag: the first scout listed takes it for
                        // the column heading and leaves it empty, so the heading prints once, and
                        // a den with nobody to list gets none.
                        if (!group.isEmpty()) {
                            Column = {Spread({Left(30), Left(15), Left(23), Centered(10)},
                                             {std::exchange(group, {}), "Badge", "Phone", wantHaving ? "Date" : ""})};
                            PrintColHeader();
                        }
                        PrintLine(LineColumns,
                                  {ReportName(MemberKind::Scout, scout), AdvancementDefs.RankName(CurrentRank()),
                                   ReportPhone(ParentData.homePhone), DisplayDate(CDate8(holding.date))});
                        BlankLine(options.doubleSpace);
                        listed = true;
                    },
                    {.withAdvancement = true});
        if (!byDen.Value())
            return;
        if (separatePages.Value())
            FormFeed(1, false, false);
        // With double spacing the last scout's line already left the gap after the group.
        if (listed && !options.doubleSpace)
            BlankLine();
    }

    Holding Find(Kind chosen, bool pin, int scout) const
    {
        Holding holding;
        switch (chosen) {
        case Kind::Academic:
        case Kind::Sports: {
            const SubjectKind subjects = chosen == Kind::Academic ? SubjectKind::Academic : SubjectKind::Sports;
            for (int subject = 0; subject < SubjectSlots; ++subject) {
                if (AdvancementDefs.SubjectAward(subjects, 2 * subject).subject.compare(award, Qt::CaseInsensitive) ==
                    0) {
                    // The pin flag adds 0 or 1 to the even loop number: subject 3 has its loop at
                    // 6 and its pin at 7. The Cub and Webelos dates are kept apart, and either one
                    // counts.
                    const int number = 2 * subject + pin;
                    holding.Add(Advancement.Subjects(subjects, false).dates[number]);
                    holding.Add(Advancement.Subjects(subjects, true).dates[number]);
                    break;
                }
            }
            break;
        }
        case Kind::Special:
            // Goes through all slots without stopping, since the same award name may stand in more
            // than one.
            for (int slot = 0; slot < SpecialAwardList::Capacity; ++slot) {
                if (Advancement.specialAwards.name[slot].Text().compare(award, Qt::CaseInsensitive) == 0)
                    holding.Add(Advancement.specialAwards.date[slot]);
            }
            break;
        case Kind::ActivityBadge:
            holding.Add(Advancement.activityBadgeDates[std::clamp(items->CurrentData(), 0, ActivityBadgeCount - 1)]);
            break;
        case Kind::RankBadge: {
            // Clamped so that an out-of-range list value still gives a valid rank.
            const Rank rank = Rank(std::clamp(items->CurrentData(), int(Rank::Bobcat), int(Rank::ArrowOfLight)));
            holding.Add(Advancement.RankDate(rank));
            holding.eligible = DenWorksOn(rank, UnitInfo.LevelOf(UnitInfo.DenOf(scout)));
            break;
        }
        }
        return holding;
    }

    // Has to stay above includeTigers, which binds to it: members are initialized in the order
    // they are declared.
    ScoutsHavingNeedingOptions& options = Remember(Preferences.reports.scoutsHavingNeeding);
    Radio having{"Having/Needing", {"Having", "Needing"}};
    Radio kind{"Having/Needing",
               {"Academic Award", "Sports Award", "Special award", "Webelos Activity Badge", "Rank Badge"}};
    Combo loopOrPin{"", {"Loop", "Pin"}};
    Check includeTigers{"Include Tigers", options.includeTigers};
    List items{""};
    Text other{"Other:"};
    SelectionCombo scouts{"Include:", MemberKind::Scout};
    Check byDen{"Group by den"};
    Check separatePages{"Print each group on separate page"};
    Kind shown = Kind(-1);
    QString award;
};

} // namespace

void RunScoutsHavingNeeding()
{
    CRepHavingNeeding().DoModal();
}
