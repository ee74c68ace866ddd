/*
 * Lets the elective credits of three ranks be entered on a tab each, beside the dates of the beads
 * or arrow points they earn. A page edits the Advancement record in place through its view. While
 * it is built, it makes one set of widgets per row and stores a closure in showRow that can fill
 * them. ListElectives then decides which elective goes into which row and runs those closures, so
 * the order can change without building new widgets. On saving, awards that the credits have
 * earned are entered before the record is written.
 */
#include "lanternova/advancement/ranks/electives.h"

#include "kvl/foundation/widgets/arrow_keys.h"
#include "kvl/foundation/widgets/links.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/reqt_lists.h"

#include <numeric>

namespace {

constexpr EditFormat CreditCount{EditKind::Number, 0, 999};
constexpr int MostRows = 17;

// The electives that the scout is most likely working on: his den's, or else those of his rank.
Rank LikelyRank()
{
    // A den of another level gives no answer, so the scout's own rank decides, held between Tiger
    // and Bear. A scout already beyond Bear, for example, starts on the Bear tab.
    switch (UnitInfo.LevelOf(UnitInfo.DenOf(ScoutIndex.CurrentRecord()))) {
    case DenLevel::Tiger:
        return Rank::Tiger;
    case DenLevel::Wolf:
        return Rank::Wolf;
    case DenLevel::Bear:
        return Rank::Bear;
    default:
        return std::clamp(CurrentRank(), Rank::Tiger, Rank::Bear);
    }
}

} // namespace

Entries ElectiveEntries(Rank rank)
{
    const auto defs = AdvancementDefs.Electives(rank);
    // An elective known only by its number ("Elective 17") is listed by that number alone, in either order.
    const auto byNumberOnly = [&](int elective) { return defs[elective].name == NumberedElective(elective); };
    Entries entries;
    // The text is at first only a sort key. The zeros make numbers sort as numbers: "009" comes
    // before "010", while "9" would come after "10".
    for (int elective = 0; elective < int(defs.size()); ++elective)
        entries.push_back({byNumberOnly(elective) ? Format("%03d", elective) : defs[elective].name, elective});
    if (!Preferences.electivesByNumber)
        entries = entries.Sorted();
    // With the order settled, the keys give way to captions. The elective with index 4 becomes "5.
    // name" by number or "name  #5" by alphabet, and its data stays 4.
    for (auto& [text, elective] : entries) {
        const QString& name = defs[elective].name;
        if (byNumberOnly(elective))
            text = name;
        else
            text = Preferences.electivesByNumber ? Format("%d. %s", elective + 1, name)
                                                 : Format("%s  #%d", name, elective + 1);
    }
    return entries;
}

CElectivesPage::CElectivesPage(Rank rank)
    : FormPage(AdvancementDefs.RankName(rank)), rank(rank), electives(Advancement.Electives(rank))
{
    SetContent(Row{Wide(Credits()), Wide(Awards(), 0)});
}

// The handlers remember the row and not the elective. They look the elective up in listed when
// they run, so after a change of order an entry goes to whichever elective the row now shows.
Cells CElectivesPage::TypedCredits(int row)
{
    const Label name;
    Number credits({}, CreditCount);
    credits.Called("Credits").BlankZero().OnChange([this, row, edit = credits.Get()] {
        electives.credits[listed[row].data] = std::int16_t(edit->GetValue());
        ShowTotal();
    });
    showRow.push_back([=, this](const Entry& entry) mutable {
        name.Set(entry.text);
        credits.Name(electives.defs[entry.data].name).Set(electives.credits[entry.data]);
    });
    creditFields.push_back(credits.Get());
    return {Wide(name), credits};
}

// Here the credits are a plain label, because they follow from the parts that are ticked in the
// dialog behind the name.
Cells CElectivesPage::CountedCredits(int row)
{
    CStaticLink name({}, [this, row] { return CountParts(listed[row].data), true; });
    name.Colours(PartsColor(), PartsColor());
    Label credits = Label().Bold().Chars(2);
    credits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label parts = Muted({}).Chars(20);
    // Room for two lines is kept from the start, so that the row does not grow when the list of
    // parts wraps.
    parts->setMinimumHeight(parts->fontMetrics().height() * 2);
    showRow.push_back([=, this](const Entry& entry) mutable {
        const ElectiveDef& def = electives.defs[entry.data];
        name.SetCaption(LiteralCaption(entry.text)).Name(def.name);
        credits.SetEnabled(electives.credits[entry.data] != 0).Set(CreditCount.Display(electives.credits[entry.data]));
        const QString done = BuildReqtCountList(def.numbering, electives.parts[entry.data]);
        // The label shows as much of the list as its minimum width holds, and the tooltip has the
        // whole of it.
        parts.Tip(done).Set(parts->fontMetrics().elidedText(done, Qt::ElideRight, parts->minimumWidth()));
    });
    creditFields.push_back(name.Get());
    return {name, credits, parts};
}

// Both divisions round up. With 23 electives there are (23 + 16) / 17 = 2 columns of at most (23 +
// 1) / 2 = 12 rows, which gives 12 and 11. The rank must have at least one elective, as the number
// of columns is a divisor and the first elective tells whether credits are typed or counted for
// the whole page.
Item CElectivesPage::Credits()
{
    const int count = int(electives.defs.size());
    const int columns = (count + MostRows - 1) / MostRows;
    const int perColumn = (count + columns - 1) / columns;
    const bool typed = electives.defs.front().numbering.isEmpty();
    Cells tables;
    for (int first = 0; first < count; first += perColumn) {
        std::vector<Cells> rows;
        // Rows must be made in ascending order, since each call appends its closure to showRow,
        // and ListElectives pairs that with listed by position.
        for (int row = first; row < std::min(first + perColumn, count); ++row)
            rows.push_back(typed ? TypedCredits(row) : CountedCredits(row));
        tables = tables + Cells{first ? Gap() : Item(), Wide(Table(rows))};
    }
    LinkByArrowKeys(creditFields);
    return Group(typed ? "Credits" : "Credits  (click an elective to count its parts)", Row(tables));
}

Item CElectivesPage::Awards()
{
    const bool beads = rank == Rank::Tiger;
    std::vector<Cells> rows{Cells{Item()} + AwardRow::Headings("Date", !beads)};
    std::vector<QWidget*> dates;
    for (int slot = 0; slot < ElectiveAwardSlots; ++slot) {
        // Beads are numbered from 1. Among arrow points slot 0 is the gold one, so the silver ones
        // are numbered by their slot.
        const QString name = beads ? Format("Bead %d", slot + 1) : slot ? Format("Silver %d", slot) : "Gold";
        const auto award = electives.Award(slot);
        const AwardRow row = beads ? AwardRow(name, award.date, award.presented) : AwardRow(name, award);
        rows.push_back(Cells{Wide(Label(name))} + row.cells);
        dates.push_back(row.date.Get());
    }
    LinkByArrowKeys(dates);
    const Label rule = Muted(Format("One for every %d credits, once the %s badge is earned.", CreditsPerElectiveAward,
                                    AdvancementDefs.RankName(rank)));
    rule->setWordWrap(true);
    // It wraps to the dates' width, so that the box is as wide on every tab, and has the room below for its lines.
    rule->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return Group(beads ? "Tiger Track Beads" : "Arrow Points", Stack{Table(rows), Gap(4), total.Bold(), Tall(rule)});
}

// The new order goes into listed before a row is refilled, because the handlers of the rows find
// their elective there. It has one entry per elective, as many as there are closures.
void CElectivesPage::ListElectives()
{
    listed = ElectiveEntries(rank);
    for (std::size_t row = 0; row < listed.size(); ++row)
        showRow[row](listed[row]);
    ShowTotal();
}

// The dialog works directly on the record's parts and credits, so the rows and the total are shown
// afresh afterwards, however it was closed.
void CElectivesPage::CountParts(int elective)
{
    const ElectiveDef& def = electives.defs[elective];
    CReqtDetailCount(Format("%s Elective %d", AdvancementDefs.RankName(rank), elective + 1), def.name, def.numbering,
                     electives.parts[elective], &electives.credits[elective], [this] { SetChanged(); })
        .DoModal();
    ListElectives();
}

void CElectivesPage::ShowTotal()
{
    const int credits = Advancement.ElectiveCredits(rank);
    const int fromAchievements =
        std::reduce(electives.achievementCredits.begin(), electives.achievementCredits.end(), 0);
    total.Set(Format("%d credit%s", credits, Plural(credits)) +
              (fromAchievements ? Format("\n(%d from achievements)", fromAchievements) : ""));
}

// Closes the gaps between the dates; the marks move with them.
void CElectivesPage::OnStore()
{
    // Beads have no box for reported, so such marks are cleared for Tiger.
    auto& [reported, presented] = electives.awardMarks;
    if (rank == Rank::Tiger)
        reported = {};
    for (int from = 0, to = 0; from < ElectiveAwardSlots; ++from) {
        if (electives.awardDates[from].IsEmpty())
            continue;
        // Swapping sends the empty slot backwards along with its marks. If slots 0 and 2 are dated
        // and slot 1 is empty, the award in 2 moves to 1, and 2 becomes empty. The dated awards
        // keep their order.
        std::swap(electives.awardDates[to], electives.awardDates[from]);
        std::swap(reported[to], reported[from]);
        std::swap(presented[to], presented[from]);
        ++to;
    }
}

CAdvElectives::CAdvElectives()
    : ItemDialog(AdvancementItem::Electives),
      pages{CElectivesPage(Rank::Tiger), CElectivesPage(Rank::Wolf), CElectivesPage(Rank::Bear)}
{
    for (CElectivesPage& page : pages)
        AddPage(page);
    // The pages stand in the order of the ranks, so the distance from the first elective rank is
    // the page's index: Wolf gives 1.
    ShowPage(pages[int(LikelyRank()) - int(ElectiveRanks.front())]);

    Radio order({}, {"Al&phabetically", "&Numerically"});
    // The order belongs to the preferences and not to the scout's record, so choosing it must not
    // count as a change to be saved.
    order.Across().NotAChange().Set(Preferences.electivesByNumber != 0);
    order.OnChange([this, byNumber = order.Choice(true)] {
        Preferences.electivesByNumber = byNumber->isChecked();
        // Every page is listed again, not just the visible one, so that the other tabs are in the
        // same order when they are opened.
        for (CElectivesPage& page : pages)
            page.ListElectives();
    });
    awardDate.Keys(EarnedKeys).Required("Date").NotAChange().Set(CDate8::Today());
    SetContent(Row{Captioned("List Electives:", order), Stretch(), awardDate});
}

bool CAdvElectives::Save()
{
    // This must come before the write, or the new awards would be missing from the stored record.
    for (const Rank rank : ElectiveRanks)
        Advancement.CreditElectiveAwards(rank, awardDate.Value().GetDate(), true);
    return ItemDialog::Save();
}
