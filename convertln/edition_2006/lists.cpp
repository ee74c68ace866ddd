/*
 * Adds single entries to the fixed-size lists of an adult or advancement record, each list being
 * several arrays that share an index. A new entry is written into the last slot, after a check
 * whether that slot is taken, and then the whole list is sorted. The sort works on index numbers,
 * so that one computed order can be applied to every array of the list and names, dates and values
 * stay together. Awards and training rely on free slots being at the end before each call, and
 * leave them there.
 */
#include "convertln/edition_2006/lists.h"

#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "kvl/foundation/dialogs/messages.h"

#include <numeric>

namespace {

// Puts the entries of each list into the order of the positions given, one for each entry.
template <class... Lists>
void Reorder(const std::vector<int>& order, Lists&... lists)
{
    // The copy is needed because slots are overwritten while later ones still have to be read.
    // order[to] is the old place: {2, 0, 1} moves entry 2 to the front.
    const auto reorder = [&](auto& list) {
        const auto old = list;
        for (std::size_t to = 0; to < order.size(); ++to)
            list[to] = old[std::size_t(order[to])];
    };
    (reorder(lists), ...);
}

// Ascending without regard to case, empty texts last; ties by the second key, latest first.
std::vector<int> OrderByKeys(const QStringList& keys, const QStringList& dates)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int one, int other) {
        // Without this an empty text would compare as the smallest and free slots would come
        // first.
        if (keys[one].isEmpty() != keys[other].isEmpty())
            return keys[other].isEmpty();
        if (const int byKey = keys[one].compare(keys[other], Qt::CaseInsensitive))
            return byKey < 0;
        // Dates are compared as text; an entry without a date falls behind its dated namesakes.
        return dates[one] > dates[other];
    });
    return order;
}

template <std::size_t N, std::size_t Count>
QStringList TextsOf(const std::array<FixedText<N>, Count>& list)
{
    QStringList texts;
    for (const FixedText<N>& text : list)
        texts << text.Text();
    return texts;
}

template <std::size_t Count>
bool AddAward(std::array<std::int32_t, Count>& values, std::array<FixedText<30>, Count>& names,
              std::array<DateText, Count>& dates, const QString& name, const QString& date, std::int32_t value)
{
    // With free slots last, a name in the last slot means that no slot is free.
    const std::size_t last = Count - 1;
    if (!names[last].IsEmpty())
        return false;
    names[last] = name;
    dates[last] = date;
    values[last] = value;
    // In a list of four, adding Bravo to Alpha, Delta and two free slots gives Alpha, Delta,
    // empty, Bravo; the order 0, 3, 1, 2 then sorts it.
    Reorder(OrderByKeys(TextsOf(names), TextsOf(dates)), values, names, dates);
    return true;
}

constexpr int LongestKey = 49;

} // namespace

bool AddSpecialAward2006(Record2006& record, const QString& name, const QString& date, std::int32_t value)
{
    // A record of any other file is taken for an adult's, so the caller must pass one of these
    // two.
    if (record.File() == File2006::Advancement) {
        ADVANCEMENT_2006& advancement = record.As<ADVANCEMENT_2006>();
        return AddAward(advancement.specialAwardValues, advancement.specialAwardNames, advancement.specialAwardDates,
                        name, date, value);
    }
    ADULT_DATA_2006& adult = record.As<ADULT_DATA_2006>();
    return AddAward(adult.awardsPresented, adult.awards, adult.awardDates, name, date, value);
}

void AddLeadershipHistory2006(Record2006& adult, const QString& title, const QString& from, const QString& to,
                              bool showMessage)
{
    ADULT_DATA_2006& history = adult.As<ADULT_DATA_2006>();
    const std::size_t last = history.historyTitles.size() - 1;
    // An equal from date still replaces the last entry; an earlier or empty one is dropped if the
    // last entry is dated.
    if (!history.historyTitles[last].IsEmpty()) {
        if (showMessage)
            Message("Leadership History is full. Deleting oldest position to make room for new one.");
        // Compared as stored, byte by byte, as edition 2006 did.
        if (from.toLatin1() < history.historyFrom[last].Text().toLatin1())
            return;
    }
    history.historyTitles[last] = title;
    history.historyFrom[last] = from;
    history.historyTo[last] = to;
    // Newest first, and entries without a from date last.
    const QStringList dates = TextsOf(history.historyFrom);
    std::vector<int> order(dates.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so a new entry comes after the existing ones of the same date.
    std::ranges::stable_sort(order, [&](int one, int other) {
        if (dates[one].isEmpty() != dates[other].isEmpty())
            return dates[other].isEmpty();
        return dates[one] > dates[other];
    });
    Reorder(order, history.historyTitles, history.historyFrom, history.historyTo);
}

QString TrainingKey2006(const Record2006& userList, const QString& code)
{
    if (code.isEmpty())
        return {};
    QString name = "Unknown/Discontinued";
    const auto& courses = userList.As<USER_LIST_2006>();
    for (std::size_t course = 0; course < courses.trainingCodes.size(); ++course) {
        const QString known = courses.trainingCodes[course];
        // The first match wins, whatever its case. A code without a match keeps the name set
        // above, so unknown courses sort together.
        if (!known.isEmpty() && known.compare(code, Qt::CaseInsensitive) == 0) {
            name = courses.trainingNames[course];
            break;
        }
    }
    return Format("%s   (%s)", name, code).left(LongestKey);
}

bool AddTraining2006(Record2006& adult, const Record2006& userList, const QString& code, const QString& date)
{
    ADULT_DATA_2006& training = adult.As<ADULT_DATA_2006>();
    const std::size_t last = training.trainingCodes.size() - 1;
    if (!training.trainingCodes[last].IsEmpty())
        return false;
    training.trainingCodes[last] = code;
    training.trainingDates[last] = date;
    QStringList keys;
    // The record stores codes but is sorted by course names, so the keys of all entries are looked
    // up again.
    for (const QString& entry : TextsOf(training.trainingCodes))
        keys << TrainingKey2006(userList, entry);
    Reorder(OrderByKeys(keys, TextsOf(training.trainingDates)), training.trainingCodes, training.trainingDates);
    return true;
}
