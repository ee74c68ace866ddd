#pragma once

#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/member_groups.h"

// Which members a dialog or a report covers. There is one filter for each kind, shared by the whole program:
//     for (int scout : ScoutFilter.Records())
// A filter is a plain value, so a QScopedValueRollback borrows it.

// A selection is one of these, a den or a POC category.
inline constexpr int AllMembers = -1;
inline constexpr int FilteredSelection = -100;
inline constexpr int AdultLeaders = 0;
inline constexpr int NonLeaders = 1;

struct MemberFilter {
    bool active = false;
    QString searchText; // sought in the remarks
    QStringList groups; // none: groups are no criterion
    bool matchAllGroups = false;
    MemberSet inGroups;

    virtual ~MemberFilter() = default;
    virtual MemberKind Kind() const = 0;

    // Drops every criterion.
    virtual void Reset(bool on) = 0;
    // AllMembers switches the filter off and keeps its criteria; FilteredSelection runs its dialog.
    // True when it is on afterwards.
    bool SetSelection(int selection);
    // With recordLoaded, the kind's global record is this member's. That record is never changed.
    virtual bool Qualifies(int number, bool recordLoaded = false) const = 0;
    // Those who qualify, in name order.
    std::vector<int> Records() const;

    // Fills inGroups only.
    void LoadMemberGroups(const QStringList& names, bool matchAll);
    // Makes the groups a criterion.
    void SetGroups(const QStringList& names, bool matchAll);
    // Lets just these members through.
    void SelectOnly(const std::vector<int>& numbers);

protected:
    virtual void Choose(int selection) = 0;
    bool PassesGroups(int number) const;
    bool PassesSearch(const QString& remarks) const { return remarks.contains(searchText, Qt::CaseInsensitive); }
};

// A user who is restricted to a den gets no other den's scouts, whatever the filter holds.
struct SCOUT_FILTER : MemberFilter {
    enum Level { Tigers, Cubs, Webelos, LevelCount };

    std::array<bool, MaxDens + 1> dens{}; // with UnassignedDen
    std::array<bool, LevelCount> levels{};

    MemberKind Kind() const override { return MemberKind::Scout; }
    void Reset(bool on) override;
    bool Qualifies(int number, bool recordLoaded = false) const override;

private:
    void Choose(int selection) override;
};

struct ADULT_FILTER : MemberFilter {
    std::array<bool, MaxPositions> positions{};
    bool leadersOnly = false;
    bool nonLeadersOnly = false;
    QString employer;

    MemberKind Kind() const override { return MemberKind::Adult; }
    void Reset(bool on) override;
    bool Qualifies(int number, bool recordLoaded = false) const override;

private:
    void Choose(int selection) override;
};

struct POC_FILTER : MemberFilter {
    std::array<bool, std::tuple_size_v<decltype(USER_LIST::pocCategories)>> categories{};
    std::array<QString, 5> skills;
    bool matchAnySkill = false;

    MemberKind Kind() const override { return MemberKind::POC; }
    void Reset(bool on) override;
    bool Qualifies(int number, bool recordLoaded = false) const override;

private:
    void Choose(int selection) override;
};

inline SCOUT_FILTER ScoutFilter;
inline ADULT_FILTER AdultFilter;
inline POC_FILTER POCFilter;

MemberFilter& FilterOf(MemberKind kind);
// Between commands. The criteria stay, for the next use of a filter dialog.
void SwitchFiltersOff();
