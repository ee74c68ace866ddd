#pragma once

#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/record_order.h"

// An index lists the record numbers in use in name order, and keeps the names so that lists need not read the
// records. Its columns go by record number, not by position:
//     for (int scout : ScoutIndex.Records())
//         names << ScoutIndex.FormatName(scout);
template <class Index, RecordFile File>
struct NameIndex : SingleRecord<Index, File>, RecordOrder<Index> {
    bool CheckLinks() { return this->CheckOrder(Index::Capacity); }

protected:
    // Gives a record number, or the next free one, its place. 0 when full, or when the user declines a duplicate.
    // Out of name order it is the place after the last, for a rebuild that puts the order right itself.
    int Insert(const QString& key, const QString& shownName, bool askOnDuplicate, int number, bool inNameOrder = true);
};

// The index of the scouts or of the adults.
template <class Index, RecordFile File>
struct MemberIndex : NameIndex<Index, File> {
    // Gives the new position, or 0 when nothing was added. The columns other than the names are left alone.
    int Add(const QString& last, const QString& first, const QString& initial, const QString& suffix,
            bool askOnDuplicate, int number = NoRecord, bool inNameOrder = true);
    // Under the first name or the nickname, as the preferences say.
    int Add(const FULL_NAME& name, bool askOnDuplicate, int number = NoRecord, bool inNameOrder = true);
    // Gives the record number, which is the next one that Add hands out.
    int Delete(int position);
    // The protected form is for reports, and obeys the Hidden Fields preferences. Empty for NoRecord.
    QString FormatName(int number, bool protectedForm = false) const;
    QString SortKey(int number) const;
};

struct SCOUT_INDEX : MemberIndex<SCOUT_INDEX, RecordFile::ScoutIndex> {
    static constexpr int Capacity = MaxScouts;
    static constexpr char Members[] = "scouts";
    static constexpr char DuplicateQuestion[] = "Duplicate Name in Scout File - Save anyway?";

    std::int32_t current = 1; // the position that the user works on
    std::int32_t count = 0;
    std::array<std::int32_t, Capacity + 1> order = FreeOrder<Capacity + 1>();
    std::array<std::int32_t, Capacity> swimmingLevel{};
    std::array<FixedText<20>, Capacity> last;
    std::array<FixedText<16>, Capacity> first;
    std::array<FixedText<2>, Capacity> initial;
    std::array<FixedText<5>, Capacity> suffix;
    char unused12762[10002]{};

    bool AfterRead();
};
static_assert(sizeof(SCOUT_INDEX) == 22764 && offsetof(SCOUT_INDEX, last) == 2012 &&
              offsetof(SCOUT_INDEX, suffix) == 11512);

struct ADULT_INDEX : MemberIndex<ADULT_INDEX, RecordFile::AdultIndex> {
    static constexpr int Capacity = MaxAdults;
    static constexpr char Members[] = "adults";
    static constexpr char DuplicateQuestion[] = "Duplicate Name in Adult File - Save anyway?";

    std::int32_t current = 1;
    std::int32_t count = 0;
    std::array<std::int32_t, Capacity + 1> order = FreeOrder<Capacity + 1>();
    std::array<std::int32_t, Capacity> leader{};
    std::array<FixedText<20>, Capacity> last;
    std::array<FixedText<16>, Capacity> first;
    std::array<FixedText<2>, Capacity> initial;
    std::array<FixedText<5>, Capacity> suffix;
    char unused25512[10000]{};
};
static_assert(sizeof(ADULT_INDEX) == 35512 && offsetof(ADULT_INDEX, last) == 4012 &&
              offsetof(ADULT_INDEX, suffix) == 23012);

struct POC_INDEX : NameIndex<POC_INDEX, RecordFile::POCIndex> {
    static constexpr int Capacity = MaxPOCs;
    static constexpr char Members[] = "POCs";
    static constexpr char DuplicateQuestion[] = "Duplicate Entry in POC File - Save anyway?";

    std::int32_t current = 1;
    std::int32_t count = 0;
    std::array<std::int32_t, Capacity + 1> order = FreeOrder<Capacity + 1>();
    std::array<std::int32_t, Capacity> category = FilledWith<std::int32_t, Capacity>(NoRecord);
    std::array<POCKind, Capacity> kind{};
    std::array<FixedText<20>, Capacity> last;
    std::array<FixedText<16>, Capacity> first;
    std::array<FixedText<5>, Capacity> title;
    std::array<FixedText<2>, Capacity> initial;
    std::array<FixedText<30>, Capacity> organization;
    char unused42512[10000]{};

    // An organisation's name is given as the last name. The category is left alone.
    int Add(const QString& lastName, const QString& firstName, const QString& middleInitial,
            const QString& courtesyTitle, POCKind listedAs, bool askOnDuplicate, int number = NoRecord,
            bool inNameOrder = true);
    // With the record's names, kind and category.
    int Add(const POC_DATA& poc, bool askOnDuplicate, int number = NoRecord, bool inNameOrder = true);
    int Delete(int position, bool clearExtra = true);
    // With asPerson, the person's columns even for an organisation.
    QString FormatName(int number, bool asPerson = false) const;
    QString SortKey(int number) const;

    bool AfterRead();
};
static_assert(sizeof(POC_INDEX) == 52512 && offsetof(POC_INDEX, last) == 6012 &&
              offsetof(POC_INDEX, organization) == 27512);

// Which household record numbers are taken.
struct PARENT_INDEX : SingleRecord<PARENT_INDEX, RecordFile::ParentIndex> {
    std::array<std::int32_t, MaxHouseholds> used{};

    // Takes the lowest free number. When there is none, tells the user and gives NoRecord.
    int Allocate();
    void Free(int household);
    // The numbers in use.
    std::vector<int> Records() const;
};
static_assert(sizeof(PARENT_INDEX) == 1000);

inline SCOUT_INDEX ScoutIndex;
inline ADULT_INDEX AdultIndex;
inline POC_INDEX POCIndex;
inline PARENT_INDEX ParentIndex;
