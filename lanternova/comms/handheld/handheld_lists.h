#pragma once

#include "lanternova/comms/handheld/handheld_fields.h"
#include "lanternova/data/records/advancement.h"

// The lists of advancement, awards and training that travel as one text each, both ways.

// Name, date and Y or N for each award, joined by tabs. The same for scouts and adults.
QString EncodeAwards(const SpecialAwardList& awards);
// Replaces the list; an item's date is taken only where its text reads as one, so an undated name stays whole.
void DecodeAwards(const QString& text, SpecialAwardList& awards);

// The course text with its code, then the date, for each course.
QString EncodeTraining(const TrainingList& training);
void DecodeTraining(const QString& text, ADULT_DATA& adult);

// Tab-joined dates; with mask an empty date travels as "__/__/__". Import keeps a date whose text is its own export.
QString EncodeDates(std::span<const DateText> dates, bool mask);
void DecodeDates(const QString& text, std::span<DateText> dates);

// The rows of one scout in LN_ActivityBadges, LN_PartialWAB, LN_Advancement, LN_AcademicSports and LN_ScoutAwards.
struct HandheldRows {
    QString table;
    HandheldValues values;
};
std::vector<HandheldRows> ScoutAdvancementRows(int scout, const ADVANCEMENT& record);

// These take one row back into the record. The rank gives what the handheld believes he holds.
void ImportPartialBadges(const HandheldValues& row, ADVANCEMENT& record);
void ImportActivityBadges(const HandheldValues& row, ADVANCEMENT& record);
Rank ImportRankDates(const HandheldValues& row, ADVANCEMENT& record);
void ImportAcademicSports(const HandheldValues& row, ADVANCEMENT& record);
