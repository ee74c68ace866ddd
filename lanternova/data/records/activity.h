#pragma once

#include "lanternova/data/records/record_order.h"

// Activity numbers 0 to 499 are the pack's; 500 to 599 are those of whichever den was read.
inline constexpr int FirstDenActivity = MaxPackActivities;

// What was last read, which decides what is written. The den is WholePack when there was none.
inline int LoadedActivityDen = WholePack;
inline bool LoadedPackActivities = true;

// The activities, in the order of date, start time and type. The columns go by activity number.
struct ACTIVITY : StoredRecord<ACTIVITY, RecordFile::Activity>, RecordOrder<ACTIVITY> {
    template <class Value>
    using Column = std::array<Value, MaxActivities>;

    std::int32_t current = 1;
    Column<FixedText<10>> type; // empty in a free slot
    Column<DateText> date;
    char unused11404[18000]{};
    Column<FixedText<30>> location;
    Column<FixedText<50>> remarks;
    Column<FixedText<10>> startTime;
    Column<FixedText<10>> endTime;
    Column<std::int32_t> amount{}; // in tenths of the type's unit
    Column<std::int32_t> onCalendar{};
    Column<std::int32_t> attendancePercent{}; // of the scouts, when it was last saved
    std::int32_t count = 0;
    std::array<std::int32_t, MaxActivities + 1> order = FreeOrder<MaxActivities + 1>(MaxPackActivities);
    char unused99012[10000]{};

    // The pack's activities, a den's, or both in one order.
    bool Read(bool withPack = true, int den = WholePack, const QString& folder = {});
    // The pack's alone or the den's alone.
    bool ReadOwn(int den) { return Read(den == WholePack, den); }
    // The pack's, as read before, and a den's in one order: a walk over the dens reads and orders the pack's once.
    bool ReadBeside(const ACTIVITY& pack, const std::vector<QString>& packKeys, int den, const QString& folder = {});
    // The keys that order the pack's activities, by number.
    std::vector<QString> PackKeys() const;
    // To the file that was read last. Refused unless that was exactly one.
    bool Write(const QString& folder = {});

    // Gives the position of the new activity, whose other columns the caller fills; 0 when the list is full.
    int Add(const QString& day, const QString& start, const QString& typeName, bool denActivity = false);
    // Gives the activity number. Its attendance record is the caller's to clear.
    int Delete(int position, bool clearPercent = true);

    // Such as "7:00p-8:30p".
    QString TimeRange(int number) const;
    // The calendar days that it covers.
    int DayCount(int number) const;

    bool CheckLinks();

private:
    bool JoinDen(int den, const std::vector<QString>& packKeys, const QString& folder);
};
static_assert(sizeof(ACTIVITY) == 109012 && offsetof(ACTIVITY, location) == 29404 &&
              offsetof(ACTIVITY, amount) == 89404 && offsetof(ACTIVITY, order) == 96608);

// One den's activities as its file holds them: slot k is activity number 500 + k.
struct DEN_ACTIV : StoredRecord<DEN_ACTIV, RecordFile::DenActiv>, RecordOrder<DEN_ACTIV> {
    template <class Value>
    using Column = std::array<Value, MaxDenActivities>;

    std::int32_t current = 1;
    Column<FixedText<10>> type;
    Column<DateText> date;
    Column<FixedText<30>> location;
    Column<FixedText<50>> remarks;
    Column<FixedText<10>> startTime;
    Column<FixedText<10>> endTime;
    Column<std::int32_t> amount{};
    Column<std::int32_t> onCalendar{};
    Column<std::int32_t> attendancePercent{};
    std::int32_t count = 0;
    std::array<std::int32_t, MaxDenActivities + 1> order =
        FreeOrder<MaxDenActivities + 1>(MaxDenActivities, FirstDenActivity);
    char unused13512[10000]{};

    bool Read(int den, const QString& folder = {});
    bool Write(int den, const QString& folder = {}) const;
    static bool Create(int den, const QString& folder = {});

    bool CheckLinks() { return CheckOrder(MaxDenActivities, FirstDenActivity); }
};
static_assert(sizeof(DEN_ACTIV) == 23512 && offsetof(DEN_ACTIV, amount) == 11904 &&
              offsetof(DEN_ACTIV, order) == 13108);

// Copies one activity between the slots of two lists, of either kind.
void CopyActivity(const auto& from, int fromSlot, auto& to, int toSlot)
{
    to.type[toSlot] = from.type[fromSlot];
    to.date[toSlot] = from.date[fromSlot];
    to.location[toSlot] = from.location[fromSlot];
    to.remarks[toSlot] = from.remarks[fromSlot];
    to.startTime[toSlot] = from.startTime[fromSlot];
    to.endTime[toSlot] = from.endTime[fromSlot];
    to.amount[toSlot] = from.amount[fromSlot];
    to.onCalendar[toSlot] = from.onCalendar[fromSlot];
    to.attendancePercent[toSlot] = from.attendancePercent[fromSlot];
}

// Who attended the activity of the same number, by the members' record numbers. Any value but these two is the
// marker of someone who did. The dens share records 500 to 599: each has the values of its own scouts.
struct ATTEND : NumberedRecord<ATTEND, RecordFile::Attend> {
    static constexpr std::int32_t Absent = 0;
    static constexpr std::int32_t NotCounted = -42;

    std::array<std::int32_t, MaxScouts> scouts{};
    std::array<std::int32_t, MaxAdults> adults{};

    // With an empty record for every activity number.
    static bool Create(const QString& folder = {});

    // These add to the counters that are given.
    bool ScoutAttended(int scout, int* attended = nullptr, int* expected = nullptr) const;
    bool AdultAttended(int adult, int* attended = nullptr, int* expected = nullptr) const;
    // Of all the scouts of the den, even those who are not counted.
    int ScoutAttendancePercent(int den = WholePack) const;
};
static_assert(sizeof(ATTEND) == 3000);

inline ACTIVITY Activity;
inline DEN_ACTIV DenActiv;
inline ATTEND Attend;
