#pragma once

#include "lanternova/data/records/member_fields.h"
#include "lanternova/data/store/members.h"

#include <QStringList>

#include <bitset>

// Named lists of members, one file each in the custom folder. A flag that is not 0 means "in the group".

inline constexpr char MemberGroupFiles[] = "*.mbr";
inline constexpr char RecipientGroupFiles[] = "*.erg";
inline constexpr int MaxChosenGroups = 50;

// By record number.
using MemberSet = std::bitset<std::max({MaxScouts, MaxAdults, MaxPOCs})>;

struct GROUP_DATA {
    std::array<std::uint8_t, MaxAdults> adults{};
    std::array<std::uint8_t, MaxScouts> scouts{};
    std::array<std::uint8_t, MaxPOCs> pocs{};
    FixedText<50> description;

    std::span<std::uint8_t> Flags(MemberKind kind);
    MemberSet Members(MemberKind kind);

    // By the group's name. Neither shows a message; a failed read leaves the record as it was.
    bool Read(const QString& name);
    [[nodiscard]] bool Write(const QString& name) const;
};
static_assert(sizeof(GROUP_DATA) == 1300 && offsetof(GROUP_DATA, pocs) == 750);

// The addressees of an e-mail.
struct RecipientGroup {
    std::array<std::uint8_t, MaxAdults> adults{};
    std::array<std::uint8_t, MaxScouts> scouts{};
    std::array<std::array<std::uint8_t, HouseholdPersons>, MaxHouseholds> households{};
    std::array<std::uint8_t, MaxPOCs> pocs{};
    char unused2000[550]{};

    std::span<std::uint8_t> Flags(MemberKind kind);

    bool Read(const QString& name);
    [[nodiscard]] bool Write(const QString& name) const;
};
static_assert(sizeof(RecipientGroup) == 2550 && offsetof(RecipientGroup, pocs) == 1500);

// The saved groups, in name order.
QStringList GroupNames(const QString& files = MemberGroupFiles);
// What a typed name is saved as; empty when nothing of it can be used.
QString CleanGroupName(const QString& typed);
// The same for a recipient group, whose name keeps the characters that a member group's loses, but has a dash for each
// colon, slash, backslash and asterisk.
QString CleanRecipientGroupName(const QString& typed);
bool DeleteGroup(const QString& name, const QString& files = MemberGroupFiles);

// Who is in any of the member groups, or in all of them. A group that cannot be read is passed over.
MemberSet MembersOfGroups(MemberKind kind, const QStringList& names, bool matchAll);

// Out of every member group and recipient group, or whoever gets the record number next would be in them.
void RemoveMemberFromGroups(MemberKind kind, int number);
void RemoveHouseholdFromGroups(int household);
// All the numbers that the open indexes do not list.
void RemoveUnlistedFromGroups();
