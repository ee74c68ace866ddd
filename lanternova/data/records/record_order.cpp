#include "lanternova/data/records/record_order.h"

#include <optional>

namespace {

// Which of the numbers first to first + size - 1 are in the list. Nothing when one is repeated or out of that range.
std::optional<std::vector<bool>> Listed(std::span<const std::int32_t> numbers, int first, int size)
{
    std::vector<bool> listed(size);
    for (const int number : numbers) {
        if (number < first || number >= first + size || listed[number - first])
            return std::nullopt;
        listed[number - first] = true;
    }
    return listed;
}

} // namespace

bool IsCompleteOrder(std::span<const std::int32_t> positions, int first)
{
    return Listed(positions, first, positions.size()).has_value();
}

bool MendOrder(std::span<std::int32_t> positions, int count, int first)
{
    const int size = positions.size();
    if (count < 0 || count > size)
        return false;
    if (IsCompleteOrder(positions, first))
        return true;
    const auto used = Listed(positions.first(count), first, size);
    if (!used)
        return false;
    for (int number = 0; number < size; ++number) {
        if (!(*used)[number])
            positions[count++] = first + number;
    }
    return true;
}
