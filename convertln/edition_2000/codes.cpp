/*
 * Translates edition 2000's codes for phones, relations, positions, activity types, attendance and
 * courses into those of edition TS, and builds on them to convert whole phone numbers and
 * vehicles. The translations are lookups in constant tables or plain arithmetic and keep no state,
 * so they can be called in any order. A code outside the tables does not fail: it gets a default,
 * or its text is passed on.
 */
#include "convertln/edition_2000/codes.h"

#include "convertln/edition_2000/records.h"
#include "convertln/mapping.h"
#include "kvl/foundation/text/format.h"

#include <cstring>

#include <array>

namespace Edition2000 {

namespace {

// -1: none.
constexpr std::array PhoneKinds = {0, 3, -1, 2, 4, 5, 6, 7, 1};
// Indexed by the old code from 0: 0 becomes 1 and 2 becomes 5. The last entry, 11, also serves for
// codes out of range.
constexpr std::array Relations = {1, 2, 5, 6, 3, 4, 9, 10, 7, 8, 11};

struct PositionRow {
    int code2000;
    PositionTS position;
};
// Searched by code, so the rows need no order. The dropped codes need rows of their own, since a
// code that is not found here is treated as one to look up by title.
constexpr PositionRow Positions[] = {
    {27, {PositionTS::Kind::Fixed, 7}},  {28, {PositionTS::Kind::Fixed, 8}},  {29, {PositionTS::Kind::Fixed, 9}},
    {31, {PositionTS::Kind::Fixed, 10}}, {32, {PositionTS::Kind::Fixed, 11}}, {33, {PositionTS::Kind::Fixed, 12}},
    {35, {PositionTS::Kind::Fixed, 13}}, {36, {PositionTS::Kind::Fixed, 14}}, {34, {PositionTS::Kind::Fixed, 19}},
    {26, {PositionTS::Kind::Dropped}},   {30, {PositionTS::Kind::Dropped}},
};

struct TypeRow {
    const char* abbreviation;
    const char* type;
};
// Compared whole: exactly for activities, in any case for the types.
constexpr TypeRow BuiltInTypes[] = {{"Camp", "Camping"}, {"Hike", "Hiking"}, {"SvcPr", "Serv Proj"}};
// Compared by their beginnings, in any case.
constexpr TypeRow TypeBeginnings[] = {
    {"Mtg", "Meeting"}, {"Mtng", "Meeting"}, {"Meet", "Meeting"}, {"Outg", "Outing"}, {"Outng", "Outing"},
};

// The given sensitivity governs only the whole names; beginnings match in any case. The result
// points into a constant table and stays valid, or is null when nothing matches.
const TypeRow* BuiltIn(const QString& abbreviation, Qt::CaseSensitivity sensitivity)
{
    for (const TypeRow& row : BuiltInTypes) {
        if (abbreviation.compare(row.abbreviation, sensitivity) == 0)
            return &row;
    }
    for (const TypeRow& row : TypeBeginnings) {
        if (abbreviation.startsWith(row.abbreviation, Qt::CaseInsensitive))
            return &row;
    }
    return nullptr;
}

} // namespace

// Kind 8 becomes 1, and kind 9, out of range, becomes 0. Kind 2 alone gives nothing, which tells
// the caller not to store the phone.
std::optional<int> PhoneKindTS(int kind2000)
{
    if (kind2000 < 0 || kind2000 >= int(PhoneKinds.size()))
        return 0;
    if (PhoneKinds[kind2000] < 0)
        return std::nullopt;
    return PhoneKinds[kind2000];
}

int RelationTS(int relation2000)
{
    if (relation2000 < 0 || relation2000 >= int(Relations.size()))
        return Relations.back();
    return Relations[relation2000];
}

PositionTS PositionCodeTS(int code2000)
{
    for (const PositionRow& row : Positions) {
        if (row.code2000 == code2000)
            return row.position;
    }
    // Not an error: the caller decides by the title that the record holds.
    return {PositionTS::Kind::ByTitle};
}

bool IsDenPositionTS(int number)
{
    // All fixed numbers of the table, 7 to 14 and 19, pass; 15 passes too, though no row gives it.
    return (number >= 7 && number <= 15) || number == 19;
}

QString ActivityTypeTS(const QString& abbreviation, bool anyCase)
{
    const TypeRow* row = BuiltIn(abbreviation, anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    // With anyCase false, "SvcPr" becomes "Serv Proj" but "svcpr" stays as it is, while "mtg 3"
    // becomes "Meeting" either way.
    return row ? QString(row->type) : abbreviation;
}

bool IsBuiltInTypeTS(const QString& abbreviation)
{
    return BuiltIn(abbreviation, Qt::CaseInsensitive) != nullptr;
}

int AttendanceTS(int value2000)
{
    // 156 becomes 0 and 157 becomes 10, in steps of ten; 155 and below only change sign, so 155
    // becomes -155.
    return value2000 > 155 ? value2000 * 10 - 1560 : -value2000;
}

QString TrainingCourseTS(const QString& name2000)
{
    // Only the whole name counts, in any case; a longer name that contains CPR is kept.
    return name2000.compare("CPR", Qt::CaseInsensitive) == 0 ? QString("Adult CPR") : name2000;
}

namespace {

// The old kind 2 is not stored: its text is returned.
std::optional<QString> StorePhone(PHONE_NUMBER& phone, int kind, const QString& areaCode, const QString& digits,
                                  const std::optional<QString>& extension)
{
    const std::optional<int> kindTS = PhoneKindTS(kind);
    // Returns before any field of the phone is touched.
    if (!kindTS)
        return Format("(%s) %s", areaCode, digits);
    phone.type = PhoneType(*kindTS);
    phone.areaCode = areaCode;
    phone.number = digits;
    // No extension leaves the field alone, whereas an empty one is still assigned.
    if (extension)
        phone.extension = *extension;
    return std::nullopt;
}

} // namespace

std::optional<QString> ConvertPhone(PHONE_NUMBER& phone, int kind, const Record2000& from, const PHONE_2000& old)
{
    return StorePhone(phone, kind, from.Text(old.areaCode), from.Text(old.number), std::nullopt);
}

std::optional<QString> ConvertPhone(PHONE_NUMBER& phone, int kind, const Record2000& from, const PHONE_EXT_2000& old)
{
    // Read as wide as edition TS keeps it.
    return StorePhone(phone, kind, from.Text(old.areaCode), from.Text(old.number),
                      from.Text(old.extension, sizeof(phone.extension)));
}

// k chooses the vehicle within the texts and the insurance; the year comes already chosen by the
// caller.
void ConvertVehicle(VEHICLE_TS& vehicle, const Record2000& from, const VEHICLE_TEXTS_2000& texts,
                    const FixedText<3>& year, const INSURANCE_2000& insurance, int k)
{
    // As atoi read it: the leading digits, and 0 when there are none.
    const QString digits = from.Text(year).trimmed();
    // "98a" gives 98; an empty or non-numeric text leaves count at 0, and toInt of the empty part
    // is 0.
    qsizetype count = 0;
    while (count < digits.size() && digits[count].isDigit())
        ++count;
    vehicle.year = digits.left(count).toInt();
    CopyText2000(vehicle.yearText, from, texts.yearTexts[k]);
    CopyText2000(vehicle.make, from, texts.makes[k]);
    // Edition 2000's model runs on over the licence plate, which it did not keep apart.
    const FixedText<sizeof(vehicle.model) + sizeof(vehicle.licensePlate)> model =
        from.Text(texts.models[k], sizeof(vehicle.model) + sizeof(vehicle.licensePlate));
    // Bytes are copied, not text, so that the cut falls exactly at the model's width and the plate
    // takes up with the very next byte. The buffer is as wide as both fields together, so the two
    // copies use it up exactly.
    std::copy_n(model.bytes, sizeof(vehicle.model), vehicle.model.bytes);
    std::copy_n(model.bytes + sizeof(vehicle.model), sizeof(vehicle.licensePlate), vehicle.licensePlate.bytes);
    CopyText2000(vehicle.insurancePerPerson, from, insurance.perPerson[k]);
    CopyText2000(vehicle.insurancePerAccident, from, insurance.perAccident[k]);
    CopyText2000(vehicle.propertyInsurance, from, insurance.property[k]);
}

} // namespace Edition2000
