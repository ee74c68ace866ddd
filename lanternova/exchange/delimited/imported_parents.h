#pragma once

#include "lanternova/exchange/delimited/field_catalogue.h"

#include <QList>

// The persons of a new scout's household, as a line of Import Data leaves them in ParentData and ScoutData. A person
// whom the line does not describe is not made: no relation, no guardian. A person whom it does takes the relation and
// the sex that it gives; one that it does not give comes from the other (a mother is female, a female parent a
// mother), or else from the defaults: Father and male for parent #1, Mother and female for parent #2, Other for
// parent #3, and the guardian ticked for parents #1 and #2. What the line gives is kept as it is.
class ImportedParents {
public:
    void Settle(const FieldLine& line);
    // For the summary: each person who was given a relation or a sex, with the scout, and how many were given the
    // Guardian tick; empty when none were.
    QString Note() const;

private:
    QStringList given;
    int guardians = 0;
};
