/*
 * Shows the adults who hold a Tiger position and lets the user set how many Tigers each one
 * partners. OnLoad counts the first graders, and FillList rebuilds the rows and the partner total
 * from RecharterInfo. Changes to the two arrays go through SetForChosen, which then fills the list
 * again. Both arrays are indexed by the adult's record number, which each row also carries as its
 * data.
 */
#include "lanternova/exchange/recharter/tiger_partners.h"

#include "kvl/foundation/text/edit_format.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/user_list.h"

#include <QRegularExpression>

namespace {

constexpr EditFormat TigerCount{EditKind::Number, 0, 99, 0, ""};

bool IsTigerPosition(int position)
{
    const QString code = UserList.PositionCode(position);
    return code.compare("AP", Qt::CaseInsensitive) == 0 || code.compare("TL", Qt::CaseInsensitive) == 0;
}

// Only the leading digits count: "1st" gives 1 and "12" gives 12, while "K" or an empty text has
// no match and gives 0.
int Grade(const QString& text)
{
    static const QRegularExpression digits("^\\s*(\\d+)");
    return digits.match(text).captured(1).toInt();
}

} // namespace

CTigerAdultPartners::CTigerAdultPartners(bool enrollment)
    : FormDialog("Tiger Adult Partners (AP)", "10.07d"),
      enrollment(enrollment),
      number("Number of Tigers:", TigerCount, tigersEach)
{
    NeverAskToSave();
    SetButtons("Next >>", "<< Back");
    list.Multiple(true).Headings({"Adult Partners", "Status", "B/L", "Tigers"}).Rows(12).MinChars(50);
    list.OnActivate([this] { Apply(number.Value()); });
    SetContent(Row{
        Tall(Stack{Row{Stretch(), Button("Boys' Life", [this] { ToggleBoysLife(); }).NotAChange()},
                   Tall(list.CaptionAbove())}),
        Stack{
            Group("Number of Tigers",
                  Stack{number.Chars(4).NotAChange(), Row{Button("<< Apply", [this] { Apply(number.Value()); }),
                                                          Button("Clear", [this] { Apply(0); })}}),
            Group("Summary", Grid{{cubsCaption, cubs}, {Label("Tiger Adults:"), adults}}),
            Stretch(),
        },
    });
}

void CTigerAdultPartners::OnLoad()
{
    // Tigers are the scouts in the first grade; a record that cannot be read counts for nobody.
    int tigers = 0;
    for (const int scout : ScoutIndex.Records()) {
        SCOUT_DATA record;
        if (!record.Read(scout))
            break;
        tigers += Grade(record.grade) == 1;
    }
    // Kept in RecharterInfo and not only shown, because OnOK compares it with the partner total.
    RecharterInfo.tigerCubs = tigers;
    cubs.Set(QString::number(tigers));
    cubs.SetVisible(!enrollment);
    cubsCaption.SetVisible(!enrollment);
    FillList();
    // Defaults are given only while no adult has a count, so numbers set on an earlier visit are
    // not overwritten.
    const bool none = std::ranges::none_of(RecharterInfo.tigersPartnered, [](int count) { return count != 0; });
    if (!enrollment && none) {
        // Apply works on the selection, so the rows are selected first. With three adults listed,
        // each gets 1 and the total becomes 3.
        for (int row = 0; row < list->Count(); ++row)
            list->topLevelItem(row)->setSelected(true);
        Apply(tigersEach);
    }
}

void CTigerAdultPartners::FillList()
{
    list->clear();
    RECHARTER_INFO& charter = RecharterInfo;
    // The total is summed anew on each fill. It counts Tigers, not adults: two adults with 2 and 1
    // make 3.
    charter.tigerAdults = 0;
    for (const int adult : AdultIndex.Records()) {
        ADULT_DATA record;
        if (!record.Read(adult))
            break;
        if (std::ranges::none_of(record.positions.index, IsTigerPosition))
            continue;
        const int count = charter.tigersPartnered[adult];
        list->Add(QStringList{AdultIndex.FormatName(adult), count ? "M" : "",
                              charter.tigerAdultBoysLife[adult] ? "Y" : "", QString::number(count)}
                      .join('\t'),
                  adult);
        charter.tigerAdults += count;
    }
    adults.Set(QString::number(charter.tigerAdults));
}

void CTigerAdultPartners::Apply(int count)
{
    // The chosen adults all get the same count, whatever the first one had; Clear is the same step
    // with 0.
    SetForChosen(RecharterInfo.tigersPartnered, [count](int) { return count; });
}

// The first adult chosen says which way: all of them take the other answer.
void CTigerAdultPartners::ToggleBoysLife()
{
    SetForChosen(RecharterInfo.tigerAdultBoysLife, [](int first) { return !first; });
}

// The chosen adults stay chosen in the list filled again.
void CTigerAdultPartners::SetForChosen(std::span<std::int32_t> values, const std::function<int(int first)>& value)
{
    // The record numbers are copied out before FillList clears the rows and the selection with
    // them.
    const std::vector<int> chosen = list->SelectedData();
    if (chosen.empty())
        return;
    const int newValue = value(values[chosen.front()]);
    for (const int adult : chosen)
        values[adult] = newValue;
    FillList();
    for (const int adult : chosen)
        list->SelectItemData(adult);
}

void CTigerAdultPartners::OnOK()
{
    // Equal totals pass, while 2 partnered Tigers against 3 cubs bring up the question. An
    // enrollment is not asked, as its cub count is hidden too.
    if (!enrollment && RecharterInfo.tigerAdults < RecharterInfo.tigerCubs &&
        !YesNo("Unit does not have enough Adult Partners for all Tiger Scouts.\n\nContinue anyway?",
               "Tiger Adult Partners"))
        return;
    tigersEach = number.Value();
    accept();
}
