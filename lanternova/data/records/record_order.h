#pragma once

#include "lanternova/data/records/record.h"

#include <numeric>
#include <vector>

// The indexes and the activity lists keep their record numbers in an order array. Slot 0 is not used; positions
// 1 to count hold the numbers in use, sorted; the rest hold the free numbers, the next one to be used first.

// The order of an empty list, whose numbers begin with first.
template <std::size_t Slots>
constexpr std::array<std::int32_t, Slots> FreeOrder(int numbers = Slots - 1, int first = 0)
{
    std::array<std::int32_t, Slots> order{};
    std::iota(order.begin() + 1, order.begin() + 1 + numbers, first);
    return order;
}

// Whether the positions hold each number from first on exactly once.
bool IsCompleteOrder(std::span<const std::int32_t> positions, int first = 0);
// False when the count or a number in use is impossible. Wrong free numbers are put right, since nothing is lost.
bool MendOrder(std::span<std::int32_t> positions, int count, int first = 0);

// What can be done with a List that has the fields current, count and order. Adds no bytes.
template <class List>
struct RecordOrder {
    // The record numbers in use, in order. It is a copy, so the list may change during a loop over it.
    std::vector<int> Records() const { return {Used().begin(), Used().end()}; }
    // NoRecord unless the position is one of 1 to count.
    int RecordAt(int position) const { return InRange(position - 1, Used()) ? Used()[position - 1] : NoRecord; }
    int CurrentRecord() const { return Own().order[std::clamp(Own().current, 1, Positions())]; }
    // The position of a record number; 0 when it is not in use.
    int Find(int number) const
    {
        const auto found = std::ranges::find(Used(), number);
        return found == Used().end() ? 0 : int(found - Used().begin()) + 1;
    }

protected:
    struct Place {
        int position;
        bool taken; // by an entry with an equal key
    };

    Place Search(const QString& key, auto keyOfRecord) const
    {
        int low = 1;
        for (int high = Used().size(); low <= high;) {
            const int middle = (low + high) / 2;
            const int comparison = key.compare(keyOfRecord(RecordAt(middle)), Qt::CaseInsensitive);
            if (comparison == 0)
                return {middle, true};
            if (comparison > 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
        return {low, false};
    }

    // Moves a free number, or the next one, to the position and gives it. NoRecord when it is not free.
    int TakeNumber(int position, int number = NoRecord)
    {
        auto& order = Own().order;
        const auto next = order.begin() + 1 + Used().size();
        const auto taken = number == NoRecord ? next : std::find(next, order.end(), number);
        if (taken == order.end())
            return NoRecord;
        std::rotate(order.begin() + position, taken, taken + 1);
        ++Own().count;
        return order[position];
    }

    // Makes the number at the position the next free one and gives it. NoRecord for a position not in use.
    int FreeNumber(int position)
    {
        const int number = RecordAt(position);
        if (number == NoRecord)
            return NoRecord;
        const auto place = Own().order.begin() + position;
        std::rotate(place, place + 1, Own().order.begin() + 1 + Used().size());
        --Own().count;
        return number;
    }

    bool CheckOrder(int numbers, int first = 0)
    {
        if (Own().current < 1 || Own().current > numbers)
            Own().current = 1;
        return MendOrder(std::span(Own().order).subspan(1, numbers), Own().count, first);
    }

private:
    List& Own() { return static_cast<List&>(*this); }
    const List& Own() const { return static_cast<const List&>(*this); }
    int Positions() const { return int(Own().order.size()) - 1; }
    std::span<const std::int32_t> Used() const
    {
        return std::span(Own().order).subspan(1, std::clamp(Own().count, 0, Positions()));
    }
};
