/*
 * Builds the contact lines of a report header from the Cubmaster's record. When asked to fill,
 * SetReportContact looks him up first, because ContactLines reads whatever AdultData holds, and
 * then replaces the header's lines with the new ones, or with none when nobody was found.
 */
#include "lanternova/common/report_contact.h"

#include "kvl/foundation/text/format.h"
#include "kvl/reports/engine.h"
#include "kvl/reports/person_text.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/rules/protected_fields.h"

namespace {

QStringList ContactLines(bool addWebsite)
{
    QStringList lines{Format("%s - %s", UserList.PositionName(Position::Cubmaster), BuildFullName(AdultData.name))};
    for (const auto& address : AdultData.email) {
        if (!address.IsEmpty())
            lines << ReportEmail(address);
    }
    if (PHONE_NUMBER phone = AdultData.phones[0]; !phone.IsEmpty()) {
        // The phone is a copy, so clearing its type here leaves the record in AdultData unchanged.
        phone.type = PhoneType::None;
        lines << "(H) " + BuildPhone(phone, false, Preferences.hide.phones);
    }
    if (addWebsite && !UnitInfo.website.IsEmpty())
        lines << UnitInfo.website;
    if (lines.size() > Header.ContactLines)
        lines.removeAt(2); // the second e-mail address gives way
    return lines;
}

} // namespace

bool SetReportContact(bool fill, bool addWebsite)
{
    const bool found = FindCubmaster();
    if (fill)
        Header.contact = found ? ContactLines(addWebsite) : QStringList();
    return found;
}
