#pragma once

#include "convertln/conversion_notes.h"
#include "convertln/edition_record.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

// The numbers in positions 1 to count of an older record's order list (entry p is position p), first to
// first + capacity - 1, or nothing when the count or one of them cannot be: a number from a file indexes nothing
// before it is checked. The members of an index are each listed once.
inline std::optional<std::vector<int>> ListedNumbers(std::int32_t listed, std::span<const std::int32_t> order,
                                                     int first, int capacity, bool once = false)
{
    if (listed < 0 || listed > capacity || std::size_t(listed) >= order.size())
        return std::nullopt;
    std::vector<int> numbers;
    for (int position = 1; position <= listed; ++position) {
        const int number = order[std::size_t(position)];
        if (number < first || number >= first + capacity || (once && std::ranges::count(numbers, number)))
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

// Reads an older edition's name index and gives the members that it lists, each once, below the capacity; nothing
// when the index cannot be read or one of its numbers cannot be.
template <class Index, class Record>
std::optional<std::vector<int>> ReadListed(Record& index, const QString& source, int capacity)
{
    if (!index.Read(source))
        return std::nullopt;
    const Index& names = index.template As<Index>();
    std::optional<std::vector<int>> listed = ListedNumbers(names.count, names.order, 0, capacity, true);
    if (!listed)
        NoteUnreadableFile(index.PathIn(source));
    return listed;
}

// The numbers from 0 to the highest used that nobody used get new records.
template <class Write>
bool FillGaps(const std::vector<bool>& used, Write write)
{
    const auto last = std::ranges::find(used.rbegin(), used.rend(), true);
    for (int number = 0; number < int(used.rend() - last); ++number) {
        if (!used[number] && !write(number))
            return false;
    }
    return true;
}

// The scouts that an older household record lists, from its count and list of them.
inline std::vector<int> ListedBrothers(std::int32_t count, const std::array<std::int32_t, 10>& list)
{
    return {list.begin(), list.begin() + std::clamp(int(count), 0, int(list.size()))};
}

// A scout's advancement and fundraiser sales, each left empty and noted when it cannot be read; false when a file
// cannot be opened.
template <class Record>
bool ReadAdvancementAndSales(Record& advancement, Record& sales, const QString& source, int scout, const QString& name)
{
    return advancement.ReadOrNote(source, scout, name + ": the advancement was left empty") != OldRead::NoFile &&
           sales.ReadOrNote(source, scout, name + ": the fundraiser sales were left empty") != OldRead::NoFile;
}

// The households of the scouts as a conversion finds them. A household whose record cannot be read, and one made for
// a scout whose own record does not say his, is written new, holding its scouts alone.
class Households {
public:
    explicit Households(int capacity) : used(std::size_t(capacity)) {}

    void Read(int household, const std::vector<int>& scouts)
    {
        used[std::size_t(household)] = true;
        for (const int scout : scouts)
            listing[scout] = household;
    }
    bool IsBlank(int household) const { return blank.contains(household); }
    // Whether the number that a scout's record gives is a household's.
    bool Knows(int household) const { return InCount(household, int(used.size())); }
    // The household record that the scout's record names; Done when it is read. One that cannot be read, or could not
    // be for a brother, becomes a new household that holds its scouts alone. A scout whose record names no household
    // is given one once every household is known (HouseHomeless).
    template <class Record>
    OldRead ReadOf(Record& record, const QString& source, int household, int scout, const QString& name)
    {
        if (!Knows(household)) {
            homeless.push_back(scout);
            return OldRead::Unreadable;
        }
        const OldRead read = IsBlank(household)
                                 ? OldRead::Unreadable
                                 : record.ReadOrNote(source, household, name + ": the household was left empty");
        if (read == OldRead::Unreadable)
            Blank(household, scout);
        return read;
    }
    // Each homeless scout with the household found for him, and whether that one is new. False when no number is
    // left for one, or a write fails.
    bool HouseHomeless(const std::function<bool(int scout, int household, bool blank)>& write)
    {
        for (const int scout : homeless) {
            const std::optional<int> household = Find(scout);
            if (!household || !write(scout, *household, IsBlank(*household)))
                return false;
        }
        return true;
    }
    // Each new household with its scouts.
    bool WriteBlank(const std::function<bool(int household, const std::vector<int>& scouts)>& write) const
    {
        return std::ranges::all_of(blank, [&](const auto& entry) { return write(entry.first, entry.second); });
    }

    std::vector<bool> used;

private:
    void Blank(int household, int scout)
    {
        used[std::size_t(household)] = true;
        blank[household].push_back(scout);
    }
    // The household that lists the scout, else a new one. Nothing when every number is taken.
    std::optional<int> Find(int scout)
    {
        if (const auto found = listing.find(scout); found != listing.end())
            return found->second;
        const auto free = std::ranges::find(used, false);
        if (free == used.end())
            return std::nullopt;
        const int household = int(free - used.begin());
        Blank(household, scout);
        return household;
    }

    std::map<int, int> listing; // by scout
    std::map<int, std::vector<int>> blank;
    std::vector<int> homeless;
};

// What became of one den's own file of activities.
enum class DenResult {
    Converted,
    Unreadable, // that den alone has no activities
    Failed,     // the area ends
};

// Each den's file stands on its own: one that cannot be read leaves that den alone without activities. True when
// every den converted.
inline bool ConvertEachDen(int dens, const std::function<DenResult(int den)>& convert)
{
    bool all = true;
    for (int den = 0; den < dens; ++den) {
        const DenResult result = convert(den);
        if (result == DenResult::Failed)
            return false;
        all = all && result == DenResult::Converted;
    }
    return all;
}
