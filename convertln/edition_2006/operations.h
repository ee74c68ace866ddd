#pragma once

#include "convertln/edition_2006/records.h"

// What edition 2006 did with its records beyond reading and writing them, for the conversion steps that write
// edition 2006 files from those of the editions before it.

// The two settings of edition 2006's preferences that its records consult, given to what consults them. The
// conversion writes as a new installation of edition 2006 did: with the defaults.
struct Preferences2006 {
    QString accessPassword; // the current user's, encoded; empty matches no entry
    bool formalNames = false;
};

// Clears an index; with keep, the words that edition 2006 kept apart from the names stay. Either way the positions
// are those of an empty index.
void ClearIndex2006(Record2006& index, bool keep);
// "Last,   First", or with formal names "Last,   First Initial Suffix"; empty for no adult.
QString FormatAdultName2006(const Record2006& index, int adult, const Preferences2006& preferences);

// The pack's activities, a den's in slots 500 to 599, or both in one order by date, time and type.
bool ReadActivities2006(Record2006& activities, const QString& folder, bool pack, int den);
// The pack's activities (WholePack) without those of a den, or a den's alone into its own file.
bool WriteActivities2006(Record2006& activities, const QString& folder, int den);

// Whether the scout in that slot attended; the counters that are given count him.
bool ScoutAttended2006(const Record2006& attendance, int scout, int* attended = nullptr, int* expected = nullptr);
// Of the scouts of the index in the den (or all, for WholePack) by the unit record, as a rounded percentage.
int ScoutAttendancePercent2006(const Record2006& attendance, const Record2006& scoutIndex, const Record2006& unit,
                               int den);

// The access entry whose stored password is this one; -1 for none or an empty one.
int FindAccessEntry2006(const Record2006& access, const QString& encoded);
bool IsDenRestricted2006(const Record2006& access, int entry);
// The entry of the current user's password.
bool IsDenRestricted2006(const Record2006& access, const Preferences2006& preferences);
