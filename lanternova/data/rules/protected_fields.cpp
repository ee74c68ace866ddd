/*
 * Decides how much of a sensitive field, a name or an e-mail address may be shown. The locks in
 * UnitInfo and the hide settings in Preferences are read at each call, so a change takes effect at
 * once. The Get functions take a value from an index or from the record in memory and pass it
 * through the matching Report function; that record must be loaded first.
 */
#include "lanternova/data/rules/protected_fields.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

namespace {

// "Miller" becomes "M"; an empty name stays empty.
QString ApplyNameInitial(bool toInitial, const QString& name)
{
    return toInitial ? name.left(1) : name;
}

// The nickname wins unless formal is set or there is none. The initial is cut last: Robert, called
// Bob, gives "Bob", or "B" with firstNameToInitial.
QString FirstNameOf(const FULL_NAME& name, bool formal)
{
    return ReportFirstName(formal || name.nickname.IsEmpty() ? name.first : name.nickname);
}

} // namespace

bool IsLocked(ProtectedField field)
{
    return UnitInfo.Lock(field);
}

QString DisplayProtectedField(ProtectedField field, const QString& text, Audience audience)
{
    if (audience == Audience::Export)
        return IsLocked(field) ? QString() : text;
    return IsLocked(field) || Preferences.hide[field] ? ProtectField(text) : text;
}

// Depends on the hide setting alone; locks are not consulted.
QString ReportEmail(const QString& address)
{
    return Preferences.hide.email ? ProtectField(address) : address;
}

QString ReportLastName(const QString& name)
{
    return ApplyNameInitial(Preferences.hide.lastNameToInitial, name);
}

QString ReportFirstName(const QString& name)
{
    return ApplyNameInitial(Preferences.hide.firstNameToInitial, name);
}

bool CheckProtectedFields(const std::vector<ProtectedField>& needed, const QString& fieldList,
                          const QString& reportName)
{
    // Locks count here, hide settings do not. One locked field is enough, and an empty list gives
    // false without a message.
    if (std::ranges::none_of(needed, IsLocked))
        return false;
    Message(reportName.isEmpty()
                ? Format("%s are hidden on your copy of the database.", fieldList)
                : Format("The %s Report includes some of the sensitive data fields in your system.\n\nOnly users who "
                         "have access to the following sensitive fields are allowed to run this report:\n\n%s",
                         reportName, fieldList),
            "Protected Fields");
    return true;
}

QString GetScoutLastName(int scout)
{
    // Any number outside the index, not just -1, leads to the record in memory.
    return ReportLastName(InRange(scout, ScoutIndex.last) ? ScoutIndex.last[scout] : ScoutData.name.last);
}

QString GetScoutFirstName(int scout, bool formal)
{
    // For an index entry formal has no effect, since only the stored first name is read.
    return InRange(scout, ScoutIndex.first) ? ReportFirstName(ScoutIndex.first[scout])
                                            : FirstNameOf(ScoutData.name, formal);
}

QString GetAdultLastName(int adult)
{
    return ReportLastName(InRange(adult, AdultIndex.last) ? AdultIndex.last[adult] : AdultData.name.last);
}

QString GetAdultFirstName(int adult, bool formal)
{
    return InRange(adult, AdultIndex.first) ? ReportFirstName(AdultIndex.first[adult])
                                            : FirstNameOf(AdultData.name, formal);
}

QString GetParentLastName(int person)
{
    return ReportLastName(ParentData.Person(person).name.last);
}

QString GetParentFirstName(int person, bool formal)
{
    return FirstNameOf(ParentData.Person(person).name, formal);
}

// The index n must be 0 or 1, as a person has two addresses.
QString GetParentEmail(int person, int n)
{
    return ReportEmail(ParentData.Person(person).email[n]);
}

QString GetScoutEmail(int n)
{
    return ReportEmail(ScoutData.email[n]);
}

QString GetAdultEmail(int n)
{
    return ReportEmail(AdultData.email[n]);
}

QString GetPOCEmail(int n)
{
    return ReportEmail(POCData.email[n]);
}
