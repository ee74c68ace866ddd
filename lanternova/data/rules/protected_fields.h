#pragma once

#include "lanternova/data/records/field_locks.h"

#include <QString>

#include <vector>

// What reports and exported files may show of the members' sensitive fields. The user's rights lock a field; the
// Hidden Fields preferences hide it on this computer's reports. An editor says `.Protected(IsLocked(field))`.

bool IsLocked(ProtectedField field);

enum class Audience {
    Report, // asterisks when the field is hidden or locked
    Export, // a file for another program or party: empty when the field is locked, else in full
};
QString DisplayProtectedField(ProtectedField field, const QString& text, Audience audience = Audience::Report);

// Changes a field of a record, unless the user is locked out of it.
void SetProtectedField(ProtectedField field, auto& stored, const QString& text)
{
    if (!IsLocked(field))
        stored = text;
}

// Anybody's e-mail address and names, as reports show them.
QString ReportEmail(const QString& address);
QString ReportLastName(const QString& name);
QString ReportFirstName(const QString& name);

// True, after telling the user, when he is locked out of any of the fields that a report or an action needs.
// The field list names them, one to a line.
bool CheckProtectedFields(const std::vector<ProtectedField>& needed, const QString& fieldList,
                          const QString& reportName = {});

// The same for the records in memory. A member's number names an entry of his index; -1 is the record in memory.
QString GetScoutLastName(int scout = -1);
QString GetScoutFirstName(int scout = -1, bool formal = false);
QString GetAdultLastName(int adult = -1);
QString GetAdultFirstName(int adult = -1, bool formal = false);
// Of a HouseholdPerson.
QString GetParentLastName(int person);
QString GetParentFirstName(int person, bool formal = false);
QString GetParentEmail(int person, int n);
QString GetScoutEmail(int n);
QString GetAdultEmail(int n);
QString GetPOCEmail(int n);
