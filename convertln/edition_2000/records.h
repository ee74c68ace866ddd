#pragma once

#include "convertln/edition_record.h"
#include "convertln/mapping.h"
#include "kvl/foundation/text/fixed_text.h"
#include "kvl/foundation/text/person_fields.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// The data files of edition 2000, which the converter only reads, as byte records whose fields the layouts name (As);
// every access is checked against the record's size. Integers are 16 bits unless a field says otherwise.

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
struct Table2000 {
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
using Record2000 = EditionRecord<Table2000>;

// The record numbers at positions 1 to the count of an edition-2000 index, or nothing, after telling the user, when
// the count or one of the numbers cannot be: each must be a record of the file, and none may be listed twice.
// Record n of each file; one failed read is enough, and the rest are not tried.
bool ReadAll2000(const QString& folder, std::initializer_list<Record2000*> records, int number = 0);

std::optional<std::vector<int>> Listed2000(const Record2000& index);

// The first line of "PVERSION.DAT" and the second, without leading blanks and line ends; nothing when it cannot be
// read.
std::optional<std::pair<QString, QString>> ReadVersion2000(const QString& folder);

// The blocks that edition 2000's records share. A phone is its area code and number, and in some places an extension.
struct PHONE_2000 {
    FixedText<5> areaCode;
    FixedText<14> number;
};
static_assert(sizeof(PHONE_2000) == 19 && offsetof(PHONE_2000, number) == 5);

struct PHONE_EXT_2000 {
    FixedText<5> areaCode;
    FixedText<14> number;
    FixedText<5> extension;
};
static_assert(sizeof(PHONE_EXT_2000) == 24 && offsetof(PHONE_EXT_2000, extension) == 19);

// An address where edition 2000 kept its six lines together.
struct ADDRESS_2000 {
    FixedText<27> line1;
    FixedText<27> line2;
    FixedText<18> city;
    FixedText<3> state;
    FixedText<11> zip;
    FixedText<3> country;
};
static_assert(sizeof(ADDRESS_2000) == 89 && offsetof(ADDRESS_2000, city) == 54 && offsetof(ADDRESS_2000, zip) == 75 &&
              offsetof(ADDRESS_2000, country) == 86);

// A text into a field of edition TS, read as wide as that field.
template <std::size_t N, std::size_t M>
void CopyText2000(FixedText<N>& to, const Record2000& from, const FixedText<M>& field)
{
    to = from.Text(field, N);
}

// Rows named by the fields of an edition-TS layout and an edition-2000 one, whose texts run on past their fields as
// edition 2000 let them.
template <class To, class From, class Fill>
std::vector<Mapping> FieldRows2000(Fill&& fill)
{
    return FieldRows<To, From, Texts::RunOn>(std::forward<Fill>(fill));
}
