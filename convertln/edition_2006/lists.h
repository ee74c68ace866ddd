#pragma once

#include "convertln/edition_2006/records.h"

// The lists inside edition 2006 records, each kept sorted after every addition as edition 2006 kept it, with empty
// entries last. The earlier editions' conversion steps fill them.

// Into the special awards of an advancement or an adult record: by name without regard to case, the later date
// first. False when the list is full.
bool AddSpecialAward2006(Record2006& record, const QString& name, const QString& date, std::int32_t value);

// Into an adult's leadership history, newest first. A full history gives up its oldest entry, unless the new one is
// older still; the message says so when asked for.
void AddLeadershipHistory2006(Record2006& adult, const QString& title, const QString& from, const QString& to,
                              bool showMessage);

// Into an adult's training, in the order of the course names of the user lists, the later date first. False when
// the list is full.
bool AddTraining2006(Record2006& adult, const Record2006& userList, const QString& code, const QString& date);

// "Cub Scout Ldr Basic Trng   (C20)", as the training is sorted; empty for an empty code.
QString TrainingKey2006(const Record2006& userList, const QString& code);
