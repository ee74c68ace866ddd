/*
 * Copies what is known of a person between records that store it in different places. Each ViewOf
 * gathers references into one record, and CopyPerson writes through those of the target, so the
 * record itself changes and nothing has to be stored back. A view must not outlive its record.
 * With keep, HasValue decides for most fields whether the source replaces the target.
 */
#include "lanternova/data/rules/person_view.h"

namespace {

bool HasValue(const auto& field)
{
    return !field.IsEmpty();
}

// The first line speaks for the whole address: with line1 empty, keep leaves the target's address
// alone. Otherwise the address is replaced as a whole, not merged line by line.
bool HasValue(const ADDRESS& address)
{
    return !address.line1.IsEmpty();
}

bool HasValue(const VEHICLE& vehicle)
{
    return !vehicle.make.IsEmpty();
}

// With keep, an occupationCode of 0 never replaces another.
bool HasValue(std::int32_t number)
{
    return number != 0;
}

template <class Value>
void Copy(const Value& from, Value& to, bool keep)
{
    if (!keep || HasValue(from))
        to = from;
}

// Stops at the shorter span: a relative's single vehicle fills only the first place of a longer
// list, and the rest stays even without keep.
template <class Value>
void CopyEach(std::span<Value> from, std::span<Value> to, bool keep)
{
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
        Copy(from[i], to[i], keep);
}

void CopyDetails(const PersonView::Details& from, const PersonView::Details& to, bool keep)
{
    Copy(from.mailingAddress, to.mailingAddress, keep);
    Copy(from.ssn, to.ssn, keep);
    Copy(from.driversLicense, to.driversLicense, keep);
    Copy(from.licenseState, to.licenseState, keep);
    Copy(from.occupationCode, to.occupationCode, keep);
    // Taken over even with keep, as the name is in CopyPerson.
    to.sex = from.sex;
    if (from.linkVehicles)
        CopyEach(from.vehicles, to.vehicles, keep);
    if (!keep)
        to.linkVehicles = from.linkVehicles;
}

} // namespace

PersonView ViewOf(PARENT_DATA& household, int person)
{
    FamilyMember& member = household.Person(person);
    const bool relative = person == AltRelative;
    return {member.name,
            relative ? household.altSpouse : household.Person(OtherParent(person)).name.nickname,
            household.HomeAddressOf(person),
            household.HomePhoneOf(person),
            member.phones,
            member.email,
            member.emailReports,
            member.occupation,
            member.employer,
            PersonView::Details{household.MailingAddressOf(person), member.ssn, member.driversLicense,
                                member.licenseState, member.occupationCode, member.sex,
                                relative ? std::span(&household.altVehicle, 1) : std::span<VEHICLE>(household.vehicles),
                                relative ? household.altLinkVehicles : household.linkVehicles}};
}

PersonView ViewOf(ADULT_DATA& adult)
{
    // The first phone is the home phone, so the others start at index 1.
    return {adult.name,
            adult.spouse,
            adult.homeAddress,
            adult.phones.front(),
            std::span(adult.phones).subspan(1),
            adult.email,
            adult.emailReports,
            adult.occupation,
            adult.employer,
            PersonView::Details{adult.mailingAddress, adult.ssn, adult.driversLicense, adult.licenseState,
                                adult.occupationCode, adult.sex, adult.vehicles, adult.linkVehicles}};
}

PersonView ViewOf(POC_DATA& poc)
{
    // Details are left out and stay empty, so CopyPerson skips them in either direction.
    return {poc.name,  poc.spouse,       poc.address,    poc.phones.front(), std::span(poc.phones).subspan(1),
            poc.email, poc.emailReports, poc.occupation, poc.employer};
}

void CopyPerson(const PersonView& from, const PersonView& to, bool keep)
{
    to.name = from.name;
    // Keeps in every case: in a parent's view this is the other parent's nickname, which an empty
    // source would wipe out.
    Copy(from.spouse, to.spouse, true);
    Copy(from.address, to.address, keep);
    Copy(from.homePhone, to.homePhone, keep);
    CopyEach(from.otherPhones, to.otherPhones, keep);
    Copy(from.occupation, to.occupation, keep);
    Copy(from.employer, to.employer, keep);
    for (std::size_t i = 0; i < from.email.size(); ++i) {
        Copy(from.email[i], to.email[i], keep);
        // Once linked, each record says for itself whether it gets reports by e-mail.
        if (keep && HasValue(from.email[i]))
            to.emailReports[i] = from.emailReports[i];
    }
    if (from.details && to.details)
        CopyDetails(*from.details, *to.details, keep);
}
