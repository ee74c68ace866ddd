#pragma once

#include "kvl/foundation/dialogs/reqt_details.h"
#include "lanternova/advancement/tables.h"
#include "lanternova/data/records/advancement.h"

// What the advancement dialogs are made of.

// The status words that a date may hold.
inline constexpr char RequirementKeys[] = "XCWNO";
inline constexpr char EarnedKeys[] = "XC";

// An award's date with its R (reported) and P (presented) boxes. Presented sets reported, and without a date
// neither is kept. The boxes are named "<name> Reported" and "<name> Presented".
struct AwardRow {
    AwardRow(const QString& name, const AwardView<ADVANCEMENT>& award);
    // For an award that is never reported.
    AwardRow(const QString& name, DateText& earned, std::int32_t& wasPresented);

    // The headings over such cells.
    static Cells Headings(const QString& date, bool withReported = true);

    Date date;
    Cells cells;

private:
    QCheckBox* AddMark(const QString& name, std::int32_t& mark, const DateText& earned);
};

// A requirement's clickable label and, in a second cell, how many of its parts are ticked.
Cells PartsLabel(Form& form, const QString& text, const QString& badgeName, const ReqtDetailSet& parts);
QColor PartsColor();

// Tells of the keys that make entering dates quick.
Item DateKeysHint();
