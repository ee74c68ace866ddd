#pragma once

#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/records.h"
#include "convertln/edition_ts/member_layouts.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

// How the codes of edition 2000 became those of edition TS.

namespace Edition2000 {

// The kind of a phone; nothing for the old kind 2, which edition TS keeps as a text. A kind that edition 2000 never
// wrote becomes the first, so that the number is not lost.
std::optional<int> PhoneKindTS(int kind2000);

// The relation of a household person to the scout. One that edition 2000 never wrote becomes the last, "other".
int RelationTS(int relation2000);

// A leadership position: a fixed position of edition TS, none, or the one of the same title.
struct PositionTS {
    enum class Kind { Fixed, Dropped, ByTitle } kind;
    int number = 0; // of a fixed one
};
PositionTS PositionCodeTS(int code2000);
// Edition TS's den positions, whose holder has a den.
bool IsDenPositionTS(int number);

// The type of an activity by its abbreviation. The five types that edition TS has built in are matched exactly when
// an activity is converted and in any case when the types themselves are; meetings and outings in any case always.
QString ActivityTypeTS(const QString& abbreviation, bool anyCase);
// Whether the type is one of those five, which need not be added to the types.
bool IsBuiltInTypeTS(const QString& abbreviation);

// An attendance value: a credit above 155, in tenths from then on; a marker below, carried negated.
int AttendanceTS(int value2000);

// A training course name: edition TS calls "CPR" "Adult CPR".
QString TrainingCourseTS(const QString& name2000);

// A phone of edition 2000 into a phone of edition TS, from the phone's fields in the record. A phone of the old kind
// 2 is not stored: its text "(area) number" is returned for whoever keeps it.
std::optional<QString> ConvertPhone(PHONE_NUMBER& phone, int kind, const Record2000& from, const PHONE_2000& old);
// With its extension, whose text runs on over two more bytes, as edition TS's extension is wider.
std::optional<QString> ConvertPhone(PHONE_NUMBER& phone, int kind, const Record2000& from, const PHONE_EXT_2000& old);

// Vehicle k of the record's vehicles into a vehicle of edition TS. A year that is no number is 0.
void ConvertVehicle(VEHICLE_TS& vehicle, const Record2000& from, const VEHICLE_TEXTS_2000& texts,
                    const FixedText<3>& year, const INSURANCE_2000& insurance, int k);

} // namespace Edition2000
