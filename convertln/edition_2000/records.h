#pragma once

#include "convertln/edition_record.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// The data files of edition 2000, which the converter only reads, as byte records: a field is named by its offset in
// the mappings of the conversion, and every access is checked against the record's size. Integers are 16 bits unless
// a field says otherwise.

enum class File2000 {
    ScoutIndex,
    ScoutDens,
    PackGeneral,
    Definitions,
    ActivityTypes,
    ScoutGeneral,
    ScoutPersonal,
    Advancement,
    SpecialAwards,
    Sports,
    Tiger,
    AdultIndex,
    AdultFrequency,
    AdultGeneral,
    AdultPersonal,
    POCIndex,
    POCData,
    PackActivities,
    Attend,
    DenActivities,
    Charter,
};

struct File2000Info {
    const char* name; // before ".DAT"; with the den's number for the den activities
    std::size_t size;
    int count;
    bool archived; // an archive holds it with "A" before ".DAT"
};

// clang-format off
inline constexpr File2000Info Files2000[] = {
    {"CUBNDX",   6234,   1, true},
    {"CUBFRQ",  15208,   1, true},
    {"PACKGN",   1792,   1, false},
    {"DEFINE",   7568,   1, true},
    {"ACTCTL",    256,   1, false},
    {"CUBGEN",   2688, 200, true},
    {"CPERW",     512, 200, true},
    {"ADVNCE",   1960, 200, true},
    {"SPCAWD",   1800, 200, true},
    {"SPORT",    1620, 200, true},
    {"TIGER",     256, 200, true},
    {"ADUNDX",   6836,   1, true},
    {"ADUFRQ",  10880,   1, true},
    {"ADUGEN",   3124, 200, true},
    {"APERW",     512, 200, true},
    {"POCNDX",   6836,   1, false},
    {"POC",       896, 200, false},
    {"PACKAC",  26200,   1, false},
    {"ATTEND",    800, 300, false},
    {"DAC%02d",  8832,   1, false},
    {"CHARTER",   256,   1, false},
};
// clang-format on

constexpr const File2000Info& InfoOf(File2000 file)
{
    return Files2000[std::size_t(file)];
}

inline constexpr int Members2000 = 200; // scouts, adults and points of contact, each
inline constexpr int Dens2000 = 24;     // numbered 1 to 24
inline constexpr int PackActivities2000 = 300;
inline constexpr int DenActivities2000 = 100;
inline constexpr int DenAttendance2000 = 200; // the first attendance record of the den activities

// The file's name; an archive's where it has one. For the den activities, that of the den counted from 0.
QString FileName2000(File2000 file, bool archive, int den = 0);

// Edition 2000's table for its records, which are read from the folder where staging put the files. The names are
// found in any case; its texts may fill their fields without a terminator.
struct Edition2000 {
    using File = File2000;
    static constexpr File denFile = File2000::DenActivities;
    static constexpr int dens = Dens2000;
    static constexpr File attendFile = File2000::Attend;
    static constexpr bool textsFillTheirWidth = true;
    static constexpr bool namesArchives = true;

    static QString Name(const ByteRecord&, File file, bool archive, int den)
    {
        return FileName2000(file, archive, den);
    }
    static bool InSet(File) { return true; }
    static bool Scrambled(File) { return false; }
    static void Init(ByteRecord& record, File) { std::ranges::fill(record.Bytes(), std::byte(0)); }
    static void New(ByteRecord&, File) {}
    static OldRead AfterRead(ByteRecord&, File, bool) { return OldRead::Done; }
    static bool ReadOutsideDens(int den);
};

// One record of a file of edition 2000, which the converter only reads.
using Record2000 = EditionRecord<Edition2000>;

// Offsets that more than one part of the conversion knows.
namespace At2000 {
inline constexpr std::size_t IndexCount = 0;
inline constexpr std::size_t IndexOrder = 2;    // the record number at position p at 2 + 2p, p = 1 to 200
inline constexpr std::size_t DenCheckOut = 404; // the mark of position p at 404 + 2p, negative when at the pack
inline constexpr std::size_t ActivityCount = 0;
inline constexpr std::size_t ActivityTypeCodes = 186; // ten bytes, and the abbreviations of 6 at 196 + 6i
inline constexpr std::size_t ActivityTypeNames = 196;
inline constexpr int ActivityTypes = 10;
} // namespace At2000

// The record numbers at positions 1 to the count of an edition-2000 index, or nothing, after telling the user, when
// the count or one of the numbers cannot be: each must be a record of the file, and none may be listed twice.
// Record n of each file; one failed read is enough, and the rest are not tried.
bool ReadAll2000(const QString& folder, std::initializer_list<Record2000*> records, int number = 0);

std::optional<std::vector<int>> Listed2000(const Record2000& index);

// The first line of "PVERSION.DAT" and the second, without leading blanks and line ends; nothing when it cannot be
// read.
std::optional<std::pair<QString, QString>> ReadVersion2000(const QString& folder);

// How a field of edition 2000 becomes a field of edition TS: a text, up to its terminator and cut to the target's
// width, or a short widened to an int. A row repeats count times, each time strides further on in both records.
struct Row2000 {
    std::size_t to;
    std::size_t from;
    bool text;
    std::size_t width = 4; // of the target
    int count = 1;
    std::size_t toStride = 0; // 0: the width
    std::size_t fromStride = 0;
};

constexpr Row2000 Text2000(std::size_t to, std::size_t from, std::size_t width, int count = 1,
                           std::size_t fromStride = 0)
{
    return {to, from, true, width, count, width, fromStride ? fromStride : width};
}
constexpr Row2000 Short2000(std::size_t to, std::size_t from, int count = 1)
{
    return {to, from, false, 4, count, 4, 2};
}

// An address of edition TS from the offsets of its six lines in edition 2000.
constexpr std::array<Row2000, 6> AddressRows2000(std::size_t to, std::array<std::size_t, 6> from)
{
    return {Text2000(to, from[0], 30),     Text2000(to + 30, from[1], 30), Text2000(to + 60, from[2], 20),
            Text2000(to + 80, from[3], 3), Text2000(to + 83, from[4], 11), Text2000(to + 94, from[5], 3)};
}

// Every copy is checked against the target's size: a row beyond it is a fault of the table.
void Apply2000(std::span<const Row2000> rows, std::span<std::byte> to, const Record2000& from);
