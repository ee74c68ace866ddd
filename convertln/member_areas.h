#pragma once

#include "convertln/edition_record.h"
#include "convertln/listing.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// What reading one member's records came to.
enum class MemberRead {
    Kept,    // read, or made new where unreadable and given the name that his index knows
    LeftOut, // unreadable, and his index knows no name to keep him by: the area goes on without him
    NoFile,  // a file cannot be opened: the area fails
};

// Reads a member's record; one that cannot be read becomes a new one, noted under the name given, into which
// keepName writes the name that the index knows.
template <class Record, class KeepName>
MemberRead ReadMemberKeepingName(Record& record, const QString& source, int number, const QString& name,
                                 KeepName keepName)
{
    const OldRead read = record.ReadOrNote(source, number, name + ": only the name was kept");
    if (read == OldRead::Unreadable)
        keepName();
    return read == OldRead::NoFile ? MemberRead::NoFile : MemberRead::Kept;
}

// The steps of a member area (scouts, adults, points of contact) that its edition gives; every edition's areas take
// them in this order. Each but read is false when the area fails.
struct MemberArea {
    // Reads the index, and gives the members that it lists, in its order; nothing when the area fails.
    std::function<std::optional<std::vector<int>>()> listed;
    // Reads the member's own records.
    std::function<MemberRead(int number)> read;
    // Fills his new records from them, and writes them.
    std::function<bool(int number)> write;
    // Writes new records for a number that no member uses: the files reach the highest number used, as the older
    // editions' files did.
    std::function<bool(int number)> writeNew;
    // What follows the members, such as their households and the new index; kept holds those written, in the
    // index's order.
    std::function<bool(const std::vector<int>& kept)> finish;
};

// Converts the members of an area. A record that cannot be written fails the area at once, in every edition: a
// member's own, a new one for a number between them, and one of the steps that follow; so does a file that cannot be
// opened. A record that cannot be read costs its member alone (read).
inline bool ConvertMemberArea(const MemberArea& area)
{
    const std::optional<std::vector<int>> listed = area.listed();
    if (!listed)
        return false;
    std::vector<bool> used(listed->empty() ? 0 : std::size_t(std::ranges::max(*listed)) + 1);
    std::vector<int> kept;
    for (const int number : *listed) {
        const MemberRead read = area.read(number);
        if (read == MemberRead::NoFile)
            return false;
        if (read == MemberRead::LeftOut)
            continue;
        used[std::size_t(number)] = true;
        kept.push_back(number);
        if (!area.write(number))
            return false;
    }
    return FillGaps(used, area.writeNew) && area.finish(kept);
}
