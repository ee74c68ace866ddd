#pragma once

#include <QString>

#include <functional>
#include <span>

class CProgressBar;

// What a conversion step is told: which set it converts, and whether the user has chosen to leave. Transfer files
// are converted with nobody to ask: a failed area leaves at once.
enum class Outcome { Active = 1, Archive = 2, Transfer = 3, Leave = -1 };

// One part of a conversion step, which may fail without stopping the others.
struct Area {
    QString name; // as the user is told of it
    std::function<bool(const QString& source)> convert;
};

// Runs the areas in order, moving the bar before each. A failed area asks whether to leave; leaving sets the
// outcome and ends the step at once. The title names the edition, as "Lanternova 2006". True when all converted.
bool RunAreas(std::span<const Area> areas, const QString& source, const QString& edition, Outcome& outcome,
              CProgressBar* bar);

// True when the conversion must stop: the user chose to leave now or earlier.
bool AskToLeave(const QString& area, const QString& edition, Outcome& outcome);

void Advance(CProgressBar* bar);
