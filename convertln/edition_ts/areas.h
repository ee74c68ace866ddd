#pragma once

#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/records.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/records.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "convertln/member_areas.h"
#include "convertln/member_fields.h"
#include "kvl/foundation/text/format.h"

#include <initializer_list>
#include <optional>
#include <vector>

struct VEHICLE;

// The areas of the step from edition TS, and what they share.
namespace EditionTS {

// The edition 2006 records that later areas consult, as the earlier areas left them.
struct Converted {
    Record2006 scoutIndex{File2006::ScoutIndex};
    Record2006 unitInfo{File2006::UnitInfo};
    Record2006 userList{File2006::UserList};
};
Converted& Current();

bool CheckDensUploaded(const QString& source);
bool ConvertUnitInfo(const QString& source);
bool ConvertRecharterInfo(const QString& source);
bool ConvertUserLists(const QString& source);
bool ConvertScouts(const QString& source);
bool ConvertAdults(const QString& source);
bool ConvertPOCs(const QString& source);
bool ConvertPackActivities(const QString& source);
bool ConvertDenActivities(const QString& source);

// Edition TS had dens 0 to 23 and 24 for none; edition 2006 has 0 to 29 and 30 for none.
int Den2006(std::int32_t den);
// A vehicle of edition TS as edition 2006 kept it, which is the current one.
void ConvertVehicle(VEHICLE& to, const VEHICLE_TS& from);

// A clock time of edition 2006, and whether it is before noon.
struct Time2006 {
    QString time; // "7:30"
    bool beforeNoon = false;
};
// The start or the end of an edition TS time text such as "7-830pm"; nothing when it holds no time.
std::optional<Time2006> ConvertTime(const QString& text, bool start);

// What the member areas share.

// The medical fields, whose phones edition TS kept as texts.
template <class Copy>
void CopyMedical(const MEDICAL_2006& to, const MEDICAL_TS& from, Copy& copy)
{
    copy(to.emergencyContacts[0], from.emergencyContact);
    copy(to.doctor, from.doctor);
    copy(to.insuranceCompany, from.insuranceCompany);
    copy(to.policyNumber, from.policyNumber);
    copy(to.allergies, from.allergies);
    copy(to.otherMedical, from.shortNote);
    copy(to.healthForms, from.healthForms);
    copy(to.specialNeeds, from.longNote);
    copy(to.healthFormOnFile, from.healthFormOnFile);
    copy(to.specialNeedsIndex, from.longNoteLines);
}

template <class Copy>
void CopyOtherFields(const OTHER_FIELDS_2006& to, const OTHER_FIELDS_TS& from, Copy& copy)
{
    copy(to.texts, from.texts);
    copy(to.checks, from.checks);
}

// What a scout and an adult keep alike.
template <class Copy, class To, class From>
void CopyMember(const To& to, const From& from, Copy& copy)
{
    CopyMemberFieldsAlike(to, from, copy);
    copy(to.name, from.name);
    copy(to.email, from.email);
    copy(to.joinedUnit, from.joinedUnit);
    CopyMedical(to.medical, from.medical, copy);
    CopyOtherFields(to.otherFields, from.otherFields, copy);
    copy(to.remarks, from.otherFields.information);
}

template <class Index>
QString NameInIndexTS(const RecordTS& index, int number)
{
    const Index& names = index.As<Index>();
    return Format("%s, %s", names.lastNames[number].Text(), names.nicknames[number].Text());
}

// Reads a member's record; one that cannot be read holds the name that the index knows.
template <class Index, class Member>
MemberRead ReadMemberTS(RecordTS& record, const QString& source, const RecordTS& index, int number)
{
    return ReadMemberKeepingName(record, source, number, NameInIndexTS<Index>(index, number), [&] {
        NAME_TS& name = record.As<Member>().name;
        name.first = index.As<Index>().nicknames[number].Text();
        name.last = index.As<Index>().lastNames[number].Text();
    });
}

// The count, the order from position 0 up to the capacity, so that a full index keeps its last member, and the names.
template <class To, class From>
const std::vector<Mapping>& IndexRows()
{
    static const std::vector<Mapping> rows = FieldRows<To, From>([](auto& to, auto& from, auto& copy) {
        copy(to.count, from.count);
        copy(to.order, from.order);
        copy(to.lastNames, from.lastNames);
        copy(to.firstNames, from.nicknames);
    });
    return rows;
}

// The members that the old index lists, and the new index filled from it.
template <class NewIndex, class Index>
std::optional<std::vector<int>> ReadListedInto(Record2006& newIndex, RecordTS& index, const QString& source,
                                               int capacity)
{
    std::optional<std::vector<int>> listed = ReadListed<Index>(index, source, capacity);
    if (listed)
        Apply(IndexRows<NewIndex, Index>(), newIndex.Bytes(), index.Bytes());
    return listed;
}

// The phones of the medical fields, which edition TS kept as texts.
void ConvertPhones(MEDICAL_2006& to, const RecordTS& record, const MEDICAL_TS& from);
// New records for the number; false when one cannot be written.
[[nodiscard]] bool WriteNewRecords(int number, std::initializer_list<Record2006*> records);
// The same for the numbers up to the highest used that no member used.
[[nodiscard]] bool GapRecords(const std::vector<bool>& used, std::initializer_list<Record2006*> records);

// False for a badge number that edition TS never had.
bool ConvertAdvancement(Record2006& record, const RecordTS& fromRecord, const QString& scoutDate);
// Old-layout advancement records are rewritten in the revised layout before any is converted. A record that cannot
// be rewritten would be read in the wrong layout, so it fails the area.
bool UpgradeTSAdvancement(const QString& source, const std::vector<int>& scouts);

} // namespace EditionTS
