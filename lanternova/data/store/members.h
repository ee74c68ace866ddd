#pragma once

#include <QString>

#include <array>
#include <vector>

// Scouts, adults and points of contact, for code that treats them alike.
enum class MemberKind { Scout = 0, Adult = 1, POC = 2 };
inline constexpr std::array MemberKinds = {MemberKind::Scout, MemberKind::Adult, MemberKind::POC};

// "Scout", "Adult" or "POC".
QString MemberWord(MemberKind kind);
// The record numbers in use, in name order.
std::vector<int> MemberRecords(MemberKind kind);
// As lists show it.
QString MemberName(MemberKind kind, int number);

// The member whom the user works on, by record number. A number that is not in use changes nothing.
int CurrentMember(MemberKind kind);
void SetCurrentMember(MemberKind kind, int number);
