#pragma once

#include <QString>

#include <functional>
#include <span>
#include <utility>
#include <vector>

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

// What each area of a step to edition 2006 or later converts; both steps have the same areas, in the same order.
struct StepAreas {
    using Convert = std::function<bool(const QString& source)>;
    Convert checkDens, unitInfo, recharter, userLists, scouts, adults, pocs, packActivities, denActivities;
};
// Those areas under the names that the leader is told of.
std::vector<Area> NamedAreas(const StepAreas& step);

// The areas of a step to edition 2006 or later, from the source into the target; then the photos and, for an archive
// or transfer set, the members' own attendance files, from one edition's extension to the next's. The bar moves once
// for each area and twice after them. True when all converted; false at once when the user chose to leave.
bool RunStep(std::span<const Area> areas, const QString& source, const QString& target, const QString& edition,
             Outcome& outcome, CProgressBar* bar, std::pair<QString, QString> extensions);

// Tells that a den's scouts are still out at the den, and gives false: edition TS's and 2006's words alike.
bool RefuseDensCheckedOut();
