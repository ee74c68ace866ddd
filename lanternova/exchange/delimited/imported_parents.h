#pragma once

#include "lanternova/exchange/delimited/field_catalogue.h"

#include <QList>

// The persons of a new scout's household, as a line of Import Data leaves them in ParentData and ScoutData. A person
// whom the line does not describe is not made: no relation, no guardian. A person whom it does takes the relation and
// the sex that it gives. A relation is never guessed: where the line gives none, it is left empty. A sex that the
// line does not give comes from a relation that names one (a mother is female); the guardian is ticked for parents #1
// and #2 unless the line says otherwise.
class ImportedParents {
public:
    void Settle(const FieldLine& line);
    // For the summary: the parents who took the sex of their relation, those who were left without a sex, how many
    // were given the Guardian tick, and last, one a line, those who were left without a relation. Empty when none
    // were.
    QString Note() const;

private:
    QStringList sexOfRelation;
    QStringList sexless;
    QStringList unrelated;
    int guardians = 0;
};
