#pragma once

#include "lanternova/data/records/advancement.h"

struct AdvancementError {
    int scout;
    Rank rank;
    DateText date;
    QString reason;
};

// After an import: checks each scout's ranks above the one that the table, by record number, gives for him.
// No date is ever removed; only R and P marks are corrected. What it finds is logged and shown to the user.
// True when there was nothing.
bool ValidateAdvancementDates(const std::array<Rank, MaxScouts>& earlierRanks = {});

// Makes "Import Errors.txt" in the program folder anew and gives its path; empty, with a message, when it cannot.
QString LogAdvancementErrors(const std::vector<AdvancementError>& errors);
