/*
 * Builds the dialog for one rank's requirement dates and badge, and checks them on saving. The
 * constructor lays out the sections from ColumnsOf, and Requirements appends one date field per
 * requirement, so a position in dates is also the requirement's index in the record. ShowProgress
 * counts on a copy of the record filled from the fields, so the figures follow what is typed. Save
 * compares Advancement with the copy taken at construction, and runs the rank check and the
 * elective credits only if requirement dates or Bear credits differ.
 */
#include "lanternova/advancement/ranks/rank_dialog.h"

#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/widgets/arrow_keys.h"
#include "lanternova/data/rules/rank_activity_badges.h"

namespace {

constexpr EditFormat ElectiveCount{EditKind::Number, 0, 99};

// A framed run of requirements.
struct Section {
    const char* title;
    // The counts of a rank's sections become indexes into its requirements, so together they must
    // not exceed them.
    int count;
};

// The activity badges and "Badge Earned" come at the foot of the last column.
using Columns = std::vector<std::vector<Section>>;

// The entries follow AllRanks, whose values must be consecutive for the subtraction to find the
// right one. The empty second column of the last two entries is filled by the constructor.
Columns ColumnsOf(Rank rank)
{
    const std::array<Columns, AllRanks.size()> table{{
        {{{"Requirements", 8}}},
        {{{"Achievement 1", 3}, {"Achievement 2", 3}, {"Achievement 3", 4}},
         {{"Achievement 4", 3}, {"Achievement 5", 3}}},
        {{{"Achievements", 12}}},
        {{{"God  (1 required)", 2}, {"Country  (3 required)", 5}, {"Family  (4 required)", 6}},
         {{"Self  (4 required)", 11}}},
        {{{"Requirements", 7}}, {}},
        {{{"Requirements", 12}}, {}},
    }};
    return table[int(rank) - int(AllRanks.front())];
}

} // namespace

CAdvRank::CAdvRank(Rank rank)
    : ItemDialog(ItemOf(rank)), rank(rank), badge("Badge Earned", Advancement.OfRank(rank).badge)
{
    std::vector<Cells> columns;
    for (const auto& sections : ColumnsOf(rank)) {
        Cells& column = columns.emplace_back();
        // Requirements makes dates grow, so its size is the next section's first index: counts of
        // 3, 3, 4, 3 and 3 start at 0, 3, 6, 10 and 13.
        for (const auto& [title, count] : sections)
            column.push_back(Requirements(title, int(dates.size()), count));
    }
    if (rank >= Rank::Webelos)
        columns.back().push_back(ActivityBadgeSlots());
    columns.back().push_back(Badge());
    // The frames end in line.
    for (Cells& column : columns)
        column.back() = Tall(column.back());
    // At most two columns are laid out; a third in the table would not appear.
    SetContent(Stack{columns.size() > 1 ? Item(Row{Stack(columns[0]), Stack(columns[1])}) : Stack(columns[0]),
                     DateKeysHint()});

    const auto widgets = [](const auto& fields) {
        std::vector<QWidget*> column;
        for (const auto& field : fields)
            column.push_back(field.Get());
        return column;
    };
    std::vector<QWidget*> column = widgets(dates);
    column.push_back(badge.date.Get());
    // The first chain runs down the dates to the badge's date. The credits get their own, which is
    // empty unless the rank is Bear.
    LinkByArrowKeys(column);
    LinkByArrowKeys(widgets(electiveCounts));
}

Item CAdvRank::Requirements(const QString& title, int first, int count)
{
    const auto view = Advancement.OfRank(rank);
    const auto changed = [this] { ShowProgress(); };
    std::vector<Cells> rows;
    // Only the section at the top of each column gets headings: God starts at 0, and Self starts
    // at 13 and ends at 13 + 11 = 24.
    if (rank == Rank::Bear && (first == 0 || first + count == BearAchievements))
        rows.push_back({Item(), Item(), Muted("Date"), Muted("Elect")});
    for (int i = first; i < first + count; ++i) {
        const RequirementDef& def = view.def.requirements[i];
        const QString name = "Requirement " + def.number;
        dates.push_back(Date({}, view.dates[i]).Keys(RequirementKeys).Name(name).OnChange(changed));
        rows.push_back(PartsLabel(*this, def.Label(), view.def.name, {def.text, def.numbering, view.marks[i]}) +
                       Cells{dates.back()});
        if (rank != Rank::Bear)
            continue;
        Number credits({}, ElectiveCount, Advancement.bearAchievementCredits[i]);
        credits.Name(name + " Elective Credits").Called("Elective credits").BlankZero().OnChange(changed);
        credits.Tip("Parts counted as elective credits. The achievement then does not count toward the badge.");
        electiveCounts.push_back(credits);
        rows.back().push_back(credits);
    }
    return Group(title, Table(rows));
}

Item CAdvRank::ActivityBadgeSlots() const
{
    const RankActivityBadges badges = GetRankActivityBadges(Advancement, rank);
    Cells lines;
    for (const auto& [name, date] : badges.Own()) {
        const QString shown = CDate8(date).Display(DateFormat::Short, true);
        lines.push_back(date.IsEmpty() ? Row{Muted(name), Stretch(), Muted(shown)}
                                       : Row{Label(name), Stretch(), Label(shown)});
    }
    if (!badges.note.isEmpty())
        lines.push_back(Muted(badges.note));
    return Group(Advancement.newWebelosHandbook ? "Activity Badges  (new handbook)" : "Activity Badges  (old handbook)",
                 Stack(lines));
}

Item CAdvRank::Badge()
{
    std::vector<Cells> rows{Cells{Wide(progress.MinChars(22))} + AwardRow::Headings("Date"),
                            Cells{Label("Badge Earned").Bold()} + badge.cells};
    if (rank == Rank::ArrowOfLight) {
        rows.push_back({Label("Graduation Ceremony"),
                        Date({}, Advancement.graduationDate).Keys(RequirementKeys).Name("Graduation Ceremony")});
    }
    // Other ranks leave the beads label out of the layout, though ShowProgress still sets its
    // text.
    const bool hasBeads = std::ranges::count(ElectiveRanks, rank);
    return Group(DefOf(ItemOf(rank)).name, hasBeads ? Stack{Table(rows), beads} : Table(rows));
}

void CAdvRank::ShowProgress()
{
    ADVANCEMENT typed = Advancement;
    for (std::size_t i = 0; i < dates.size(); ++i)
        typed.OfRank(rank).dates[i] = dates[i].Value().GetDate();
    // For ranks other than Bear there are no count fields, and the copied credits stay as they
    // are. Values up to 99 fit the 16-bit field.
    for (std::size_t i = 0; i < electiveCounts.size(); ++i)
        typed.bearAchievementCredits[i] = std::int16_t(electiveCounts[i].Value());
    const auto [done, needed] = ProgressToward(typed, rank);
    progress.Set(Format("%d of %d done", done, needed));
    const QString earned = DescribeProgressBeads(typed, rank);
    beads.Set(earned.isEmpty() ? "No progress beads yet" : earned);
}

void CAdvRank::OnShown()
{
    // Typing starts at the first requirement without a date, or at the badge's date if there is no
    // such requirement or the badge is already dated.
    const auto open = std::ranges::find_if(dates, &Date::IsEmpty);
    (open != dates.end() && badge.date.IsEmpty() ? *open : badge.date).Focus();
}

bool CAdvRank::Save()
{
    if (Advancement.requirementDates != opened.requirementDates ||
        Advancement.bearAchievementCredits != opened.bearAchievementCredits) {
        // The check comes first, so a refusal returns before the group check and the elective
        // credits are run.
        if (!RankChecker().Allows(Advancement, rank)) {
            badge.date.Focus();
            return false;
        }
        if (rank == Rank::Bear)
            Advancement.CheckBearRequirementGroups();
        // Points that were waiting come with the badge. Later ones are new, or no awards report would list them.
        const DateText earned = Advancement.RankDate(rank);
        // With an unchanged badge date the points are credited as of today; a badge date that was
        // changed in this dialog is used itself.
        if (std::ranges::count(ElectiveRanks, rank))
            Advancement.CreditElectiveAwards(rank, earned == opened.RankDate(rank) ? GetTodaysDate() : earned.Text(),
                                             true);
    }
    return ItemDialog::Save();
}
