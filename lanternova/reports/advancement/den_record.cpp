/*
 * Prints a record for each chosen den: its leaders with addresses and phones, then a matrix of its
 * scouts. The den's level selects, through KindOf, one of three sets of columns, and FillCells
 * must write as many cells as that set has, in the same order. The adults' positions are gathered
 * once before the first den, and an adult's full record is read again when he matches a den. The
 * functions that fill cells take their values from global records, so they depend on the walk
 * having loaded the scout being printed.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/reports/advancement/advancement_matrix.h"
#include "lanternova/reports/advancement/advancement_reports.h"

namespace {

// The values are indexes into Titles in PrintDen, so the two orders must agree.
enum class DenKind { Tiger, Cub, Webelos };

// Leaders are printed in this order, and a position that is not listed here is not printed.
constexpr int LeaderOrder[] = {
    Position::DenLeader,       Position::DenCoLeader,       Position::AsstDenLeader, Position::WebelosLeader,
    Position::WebelosCoLeader, Position::AsstWebelosLeader, Position::TigerLeader,   Position::TigerCoLeader,
    Position::AsstTigerLeader, Position::DenChief,
};

// Seven columns are filled from five texts: a phone text contains a tab and so takes a narrow
// column and the wide one after it.
const Layouts LeaderColumns{Left(20).Bold(), Left(30), Left(30), Left(3), Left(15), Left(3), Left(15)};

// A den's leader gets his own den alone, whatever its level: the others hold other families' addresses.
Entries DenChoices()
{
    if (DBAccess.IsDenRestricted())
        return {{DBAccess.CurrentDenName(), DBAccess.CurrentDen()}};
    Entries dens;
    for (const int den : DefinedDens())
        dens.push_back({DenDisplayName(den), den});
    return dens;
}

DenKind KindOf(DenLevel level)
{
    // Tiger is tested first; of the other levels, those up to Bear are Cub and the later ones
    // Webelos. This rests on the order of the DenLevel values.
    return level == DenLevel::Tiger ? DenKind::Tiger : level <= DenLevel::Bear ? DenKind::Cub : DenKind::Webelos;
}

std::vector<MatrixColumn> TigerColumns()
{
    std::vector<MatrixColumn> columns{{"Bobcat", true}, {"Tiger Badge", true}};
    // Appends ElectiveAwardSlots copies of the heading. FillCells writes a cell for each of the
    // Tiger award dates, so their number must be the same.
    columns.resize(columns.size() + ElectiveAwardSlots, {"Tiger Track"});
    return columns;
}

// These 16 columns match the Cub case of FillCells: eight cells written directly, and two each
// from the two calls of ArrowPoints and the two of SubjectCounts.
const std::vector<MatrixColumn> CubColumns{
    {"Grade", true},  {"Became Cub"},        {"Eligible Webelos", true}, {"Bobcat", true},
    {"Wolf"},         {"Wolf Gold"},         {"Wolf Silver", true},      {"Bear"},
    {"Bear Gold"},    {"Bear Silver", true}, {"Academic Loops"},         {"Academic Pins", true},
    {"Sports Loops"}, {"Sports Pins", true}, {"Became Webelos"},         {"Grad Date"},
};

std::vector<MatrixColumn> WebelosColumns()
{
    std::vector<MatrixColumn> columns{{"Grade"}, {"Became Cub", true}, {"Bobcat"},
                                      {"Wolf"},  {"Bear", true},       {"Became Webelos", true}};
    for (const ActivityBadgeDef& badge : AdvancementDefs.activityBadges)
        columns.push_back({badge.name});
    // The last badge column gets the heavy rule, so this must come before the rank columns are
    // added.
    columns.back().heavy = true;
    // Emblem and the three Point columns take compassPointDates in order, so that list must have
    // four entries.
    columns.insert(columns.end(), {{"Webelos Badge", true},
                                   {"Emblem"},
                                   {"Point"},
                                   {"Point"},
                                   {"Point", true},
                                   {"Arrow of Light"},
                                   {"Grad Date"}});
    return columns;
}

// The gold arrow point, then how many silver ones.
void ArrowPoints(MatrixRow& row, Rank rank)
{
    // Entry 0 is the gold point: with it and two later dates filled, the row gets a mark and then
    // a 2.
    const auto& dates = Advancement.Electives(rank).awardDates;
    row.Mark(!dates[0].IsEmpty());
    row.Count(int(std::ranges::count_if(std::span(dates).subspan(1), [](auto& date) { return !date.IsEmpty(); })));
}

// The loops, then the pins, earned as a Cub or as a Webelos scout.
void SubjectCounts(MatrixRow& row, SubjectKind kind)
{
    std::array<int, 2> counts{};
    const auto& cub = Advancement.Subjects(kind, false).dates;
    const auto& webelos = Advancement.Subjects(kind, true).dates;
    // Even awards are loops and odd ones pins. An award earned at both levels counts once: Cub
    // loops at 0 and 4 with a Webelos loop at 0 give 2. The index runs over the Cub list, so the
    // Webelos list must be at least as long.
    for (std::size_t award = 0; award < cub.size(); ++award)
        counts[award % 2] += !cub[award].IsEmpty() || !webelos[award].IsEmpty();
    row.Count(counts[0]).Count(counts[1]);
}

void FillCells(MatrixRow& row, DenKind kind)
{
    switch (kind) {
    case DenKind::Tiger:
        row.Date(Advancement.RankDate(Rank::Bobcat)).Date(Advancement.RankDate(Rank::Tiger));
        // Empty dates are passed on too, so that later beads stay in their own columns.
        for (const DateText& bead : Advancement.Electives(Rank::Tiger).awardDates)
            row.Date(bead);
        break;
    case DenKind::Cub:
        row.Text(ScoutData.grade.Text()).Date(ScoutData.becameCub).Date(ScoutData.eligibleWebelos);
        row.Date(Advancement.RankDate(Rank::Bobcat)).Date(Advancement.RankDate(Rank::Wolf));
        ArrowPoints(row, Rank::Wolf);
        row.Date(Advancement.RankDate(Rank::Bear));
        ArrowPoints(row, Rank::Bear);
        SubjectCounts(row, SubjectKind::Academic);
        SubjectCounts(row, SubjectKind::Sports);
        // The date of becoming a Boy Scout fills the Grad Date column, here and in the Webelos
        // case.
        row.Date(ScoutData.becameWebelos).Date(ScoutData.becameBoyScout);
        break;
    case DenKind::Webelos:
        row.Text(ScoutData.grade.Text()).Date(ScoutData.becameCub);
        for (const Rank rank : {Rank::Bobcat, Rank::Wolf, Rank::Bear})
            row.Date(Advancement.RankDate(rank));
        row.Date(ScoutData.becameWebelos);
        // Badges are shown as marks, not dates, in the order in which WebelosColumns lists them.
        for (const DateText& badge : Advancement.activityBadgeDates)
            row.Mark(!badge.IsEmpty());
        row.Date(Advancement.RankDate(Rank::Webelos));
        for (const DateText& point : Advancement.compassPointDates)
            row.Date(point);
        row.Date(Advancement.RankDate(Rank::ArrowOfLight)).Date(ScoutData.becameBoyScout);
        break;
    }
}

// The adults' positions, read once for all dens.
using HeldPositions = std::vector<std::pair<int, CurrentPositions>>;

HeldPositions ReadHeldPositions()
{
    HeldPositions held;
    WalkMembers(MemberKind::Adult, AdultIndex.Records(), [&](int adult) {
        // The pair keeps its own copy of the positions, because AdultData changes with each adult
        // of the walk.
        held.push_back({adult, AdultData.positions});
    });
    return held;
}

QString PhoneCells(const PHONE_NUMBER& phone)
{
    // A lone tab stands for an empty phone, so that it still takes up both of its columns.
    return phone.IsEmpty() ? QString("\t") : ReportPhone(phone);
}

void PrintLeaders(const HeldPositions& held, int den)
{
    // The position is the outer loop, so leaders come out by rank of position and not by name. An
    // adult who holds two of the positions in this den appears under both.
    for (const int position : LeaderOrder) {
        for (const auto& [adult, positions] : held) {
            for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
                if (positions.index[slot] != position || positions.den[slot] != den)
                    continue;
                // The held list has just the positions, so the address and phones need the full
                // record.
                if (!AdultData.Read(adult))
                    return;
                const QStringList address = PackAddress(true, AdultData.homeAddress);
                QStringList phones;
                for (const PHONE_NUMBER& phone : AdultData.phones) {
                    // Leaving out empty numbers moves the later ones up: if the first and third
                    // are filled, they become entries 0 and 1.
                    if (!phone.IsEmpty())
                        phones << PhoneCells(phone);
                }
                Block block;
                // A missing address line gives an empty text and a missing phone a tab, so the
                // columns hold their places with short lists. The two rows have room for four
                // phones.
                block.Add(LeaderColumns, {UserList.PositionName(position) + ':', ReportName(MemberKind::Adult, adult),
                                          address.value(0), phones.value(0, "\t"), phones.value(1, "\t")});
                block.Add(LeaderColumns, {"", "", address.value(1), phones.value(2, "\t"), phones.value(3, "\t")});
                // The third address line gets a row of its own when there is one; the size test
                // also guards the index.
                if (address.size() > 2)
                    block.Add(LeaderColumns, {"", "", address[2]});
                BuildReportLines(block);
                BlankLine();
            }
        }
    }
    BlankLine();
}

class CRepDenRecord : public ReportDialog {
public:
    CRepDenRecord() : ReportDialog("Cub/Webelos Den Record", "10.03h")
    {
        dens.Multiple().Rows(10).Rule([this] { return !NoneSelected("Den", dens); }).OnActivate([this] { OnOK(); });
        dens->SetEntries(DenChoices());
        dens->SelectRow(0);
        SetContent(Row{dens, Gap(12), Stack{AlwaysPortrait(options.alwaysPortrait), headers}});
    }

private:
    bool BuildReport() override
    {
        if (!StartReport(true, 0, options.alwaysPortrait ? PageKind::Portrait : PageKind::Landscape))
            return false;
        Report.title = "Den Record"; // each den has its own title
        StartPage();
        const HeldPositions held = ReadHeldPositions();
        for (const int den : dens->SelectedData())
            PrintDen(held, den);
        return EndReport();
    }

    void PrintDen(const HeldPositions& held, int den) const
    {
        static constexpr const char* Titles[] = {"Tiger Den Record", "Cub Den Record", "Webelos Den Record"};
        const DenKind kind = KindOf(UnitInfo.LevelOf(den));
        RemoveLastLine();
        // Each den replaces the title with the one for its kind, which is why the title belongs
        // here and not in BuildReport.
        Header.title = {.font = FontSlot::Title, .text = Titles[int(kind)], .blankLines = 0};
        PrintTitle();
        Header.subtitle = DenDisplayName(den);
        PrintSubtitle();
        PrintLeaders(held, den);

        const bool vertical = headers.Value() == VerticalHeaders;
        const QString title = "Name\n\nPhone / Date of Birth";
        if (kind == DenKind::Tiger)
            BeginScoutMatrix(TigerColumns(), {.columnWidth = 6, .vertical = vertical, .title = title});
        else if (kind == DenKind::Cub)
            BeginScoutMatrix(CubColumns, {.columnWidth = 5, .vertical = vertical, .title = title});
        else
            BeginScoutMatrix(WebelosColumns(), {.columnWidth = 3, .vertical = vertical, .title = title});
        PrintTableHeader(true);
        WalkMembers(MemberKind::Scout, ScoutsOfDen(ScoutIndex.Records(), den),
                    [&](int scout) {
                        // This is a copy, so clearing the type leaves ParentData as it was. The
                        // section call then drops the text up to the first tab and keeps the
                        // number for the label's second line.
                        PHONE_NUMBER phone = ParentData.homePhone;
                        phone.type = PhoneType::None;
                        const QString shown = ReportPhone(phone).section('\t', 1);
                        MatrixRow row({ReportName(MemberKind::Scout, scout),
                                       Format("   %s     %s", shown, ReportBirthDate(ScoutData.birthDate))});
                        FillCells(row, kind);
                        row.Print();
                    },
                    {.withAdvancement = true});
        // The title, subtitle and table belong to this den, so they are cleared before the feed to
        // a new page, and the next den sets its own.
        ResetTitle();
        ResetSubtitle();
        ResetTable();
        FormFeed(1, false, false);
    }

    DenRecordOptions& options = Remember(Preferences.reports.denRecord);
    List dens{"Select Den(s)"};
    Radio headers = TableHeadersChoice();
};

} // namespace

void RunDenRecord()
{
    CRepDenRecord().DoModal();
}
