#pragma once

#include "lanternova/data/records/member_fields.h"

#include <QStringList>

// The items that the council's ScoutNET needs, and which of them a record lacks.

enum class ScoutNETRecord {
    Scout = 0, // ScoutData with ParentData
    Adult = 1, // AdultData; nothing is needed of an adult without a position
    Unit = 10,
};

struct MissingData {
    // The number of the first missing item, counted from 1 in the order of missing_data.cpp; 0 when all are there.
    int firstItem = 0;
    // A missing home phone alone is only worth a mention.
    bool blocking = false;
    QStringList names;
    // The text of an editor's "Missing Data" question.
    QString prompt;
    // For a scout, by HouseholdPerson: who can be reported to the council.
    std::array<bool, HouseholdPersons> complete{};

    // True when something blocking is missing and the user, asked, wants to enter it now.
    bool WantsToEnter() const;
};

// Of the record in memory.
MissingData MissingScoutNETData(ScoutNETRecord kind);

// Whether the unit and all its members have every blocking item. A record that cannot be read has not.
bool IsScoutNETDataComplete();
