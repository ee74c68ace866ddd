#include "convertln/edition_2006/lists.h"

#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"

#include <numeric>

namespace {

// A column of a list: its offset, and the width of each entry.
struct Column {
    std::size_t offset;
    std::size_t width;
};

// Puts the entries of the columns into the order of the positions given.
void Reorder(Record2006& record, std::span<const Column> columns, const std::vector<int>& order)
{
    for (const Column& column : columns) {
        std::vector<std::byte> moved(column.width * order.size());
        for (std::size_t to = 0; to < order.size(); ++to) {
            const auto from = record.Bytes(column.offset + column.width * order[to], column.width);
            std::ranges::copy(from, moved.begin() + column.width * to);
        }
        std::ranges::copy(moved, record.Bytes(column.offset, moved.size()).begin());
    }
}

// Ascending without regard to case, empty texts last; ties by the second key, latest first.
void SortByKeys(Record2006& record, std::span<const Column> columns, const QStringList& keys, const QStringList& dates)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int one, int other) {
        if (keys[one].isEmpty() != keys[other].isEmpty())
            return keys[other].isEmpty();
        if (const int byKey = keys[one].compare(keys[other], Qt::CaseInsensitive))
            return byKey < 0;
        return dates[one] > dates[other];
    });
    Reorder(record, columns, order);
}

QStringList TextsOf(const Record2006& record, Column column, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << record.Text(column.offset + column.width * i, column.width);
    return texts;
}

struct AwardList {
    Column values, names, dates;
};

AwardList AwardsOf(const Record2006& record)
{
    if (record.File() == File2006::Advancement)
        return {{offsetof(ADVANCEMENT_2006, specialAwardValues), 4},
                {offsetof(ADVANCEMENT_2006, specialAwardNames), 30},
                {offsetof(ADVANCEMENT_2006, specialAwardDates), 9}};
    return {{offsetof(ADULT_DATA_2006, awardsPresented), 4},
            {offsetof(ADULT_DATA_2006, awards), 30},
            {offsetof(ADULT_DATA_2006, awardDates), DateWidth}};
}

constexpr int Awards = 100;
constexpr int HistoryEntries = 15;
constexpr Column HistoryTitles{offsetof(ADULT_DATA_2006, historyTitles), 30};
constexpr Column HistoryFrom{offsetof(ADULT_DATA_2006, historyFrom), DateWidth};
constexpr Column HistoryTo{offsetof(ADULT_DATA_2006, historyTo), DateWidth};
constexpr int TrainingEntries = 100;
constexpr Column TrainingCodes{offsetof(ADULT_DATA_2006, trainingCodes), 10};
constexpr Column TrainingDates{offsetof(ADULT_DATA_2006, trainingDates), DateWidth};
constexpr int LongestKey = 49;

} // namespace

bool AddSpecialAward2006(Record2006& record, const QString& name, const QString& date, std::int32_t value)
{
    const AwardList list = AwardsOf(record);
    const int last = Awards - 1;
    if (!record.Text(list.names.offset + list.names.width * last, list.names.width).isEmpty())
        return false;
    record.SetText(list.names.offset + list.names.width * last, list.names.width, name);
    record.SetText(list.dates.offset + list.dates.width * last, list.dates.width, date);
    record.SetInt(list.values.offset + 4 * last, value);
    const Column columns[] = {list.values, list.names, list.dates};
    SortByKeys(record, columns, TextsOf(record, list.names, Awards), TextsOf(record, list.dates, Awards));
    return true;
}

void AddLeadershipHistory2006(Record2006& adult, const QString& title, const QString& from, const QString& to,
                              bool showMessage)
{
    const int last = HistoryEntries - 1;
    if (!adult.Text(HistoryTitles.offset + HistoryTitles.width * last, HistoryTitles.width).isEmpty()) {
        if (showMessage)
            Message("Leadership History is full. Deleting oldest position to make room for new one.");
        // Compared as stored, byte by byte, as edition 2006 did.
        if (from.toLatin1() < adult.Text(HistoryFrom.offset + HistoryFrom.width * last, HistoryFrom.width).toLatin1())
            return;
    }
    adult.SetText(HistoryTitles.offset + HistoryTitles.width * last, HistoryTitles.width, title);
    adult.SetText(HistoryFrom.offset + HistoryFrom.width * last, HistoryFrom.width, from);
    adult.SetText(HistoryTo.offset + HistoryTo.width * last, HistoryTo.width, to);
    // Newest first, and entries without a from date last.
    const QStringList dates = TextsOf(adult, HistoryFrom, HistoryEntries);
    std::vector<int> order(HistoryEntries);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int one, int other) {
        if (dates[one].isEmpty() != dates[other].isEmpty())
            return dates[other].isEmpty();
        return dates[one] > dates[other];
    });
    const Column columns[] = {HistoryTitles, HistoryFrom, HistoryTo};
    Reorder(adult, columns, order);
}

QString TrainingKey2006(const Record2006& userList, const QString& code)
{
    if (code.isEmpty())
        return {};
    QString name = "Unknown/Discontinued";
    const auto& courses = userList.As<USER_LIST_2006>();
    for (std::size_t course = 0; course < courses.trainingCodes.size(); ++course) {
        const QString known = courses.trainingCodes[course];
        if (!known.isEmpty() && known.compare(code, Qt::CaseInsensitive) == 0) {
            name = courses.trainingNames[course];
            break;
        }
    }
    return Format("%s   (%s)", name, code).left(LongestKey);
}

bool AddTraining2006(Record2006& adult, const Record2006& userList, const QString& code, const QString& date)
{
    const int last = TrainingEntries - 1;
    if (!adult.Text(TrainingCodes.offset + TrainingCodes.width * last, TrainingCodes.width).isEmpty())
        return false;
    adult.SetText(TrainingCodes.offset + TrainingCodes.width * last, TrainingCodes.width, code);
    adult.SetText(TrainingDates.offset + TrainingDates.width * last, TrainingDates.width, date);
    QStringList keys;
    for (const QString& entry : TextsOf(adult, TrainingCodes, TrainingEntries))
        keys << TrainingKey2006(userList, entry);
    const Column columns[] = {TrainingCodes, TrainingDates};
    SortByKeys(adult, columns, keys, TextsOf(adult, TrainingDates, TrainingEntries));
    return true;
}
