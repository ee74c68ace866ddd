#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// The numbers in positions 1 to count of an older record's order list, first to first + capacity - 1, or nothing
// when the count or one of them cannot be: a number from a file indexes nothing before it is checked. The members of
// an index are each listed once.
template <class Record>
std::optional<std::vector<int>> ListedNumbers(const Record& record, std::size_t count, std::size_t order, int first,
                                              int capacity, bool once = false)
{
    const int listed = record.Int(count);
    if (listed < 0 || listed > capacity)
        return std::nullopt;
    std::vector<int> numbers;
    for (int position = 1; position <= listed; ++position) {
        const int number = record.Int(order + 4 * position);
        if (number < first || number >= first + capacity || (once && std::ranges::count(numbers, number)))
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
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
