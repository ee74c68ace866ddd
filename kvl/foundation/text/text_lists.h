#pragma once

#include <QString>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

// Searching and sorting lists of texts: arrays of FixedText, QString or literals.

// The index of the first entry that equals the text, whatever its case.
int StringIndex(const auto& list, const QString& text, int notFound = -1)
{
    const auto found =
        std::ranges::find_if(list, [&](const QString& entry) { return entry.compare(text, Qt::CaseInsensitive) == 0; });
    return found == std::end(list) ? notFound : int(found - std::begin(list));
}

// The index of the first empty entry; nothing when the list is full.
std::optional<int> FindEmpty(const auto& list)
{
    const int index = StringIndex(list, {});
    return index < 0 ? std::nullopt : std::optional(index);
}

// Whether a belongs before b, whatever their case. For numbers there are std::less and std::greater.
inline bool StringAscending(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

inline bool StringDescending(const QString& a, const QString& b)
{
    return StringAscending(b, a);
}

// Empty texts come last.
inline bool StringAscendingCompact(const QString& a, const QString& b)
{
    return !a.isEmpty() && (b.isEmpty() || StringAscending(a, b));
}

// Sorts the keys and moves the entries of the companion arrays with them; equal keys keep their order. To sort by
// several keys, sort by the least important first. A std::span of the keys sorts only the first entries.
// True when anything moved.
bool SortTogether(auto before, auto&& keys, auto&&... companions)
{
    std::vector<std::size_t> order(std::size(keys));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
    const auto rearrange = [&](auto& list) {
        const std::vector<std::remove_cvref_t<decltype(list[0])>> old(std::begin(list), std::end(list));
        for (std::size_t i = 0; i < order.size(); ++i)
            list[i] = old[order[i]];
    };
    rearrange(keys);
    (rearrange(companions), ...);
    return !std::ranges::is_sorted(order);
}
