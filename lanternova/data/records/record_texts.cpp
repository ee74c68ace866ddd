/*
 * Cleans control characters out of the texts of records in memory; nothing here reads or writes a
 * file. Each TidyTexts overload lists the fields of one record, and TidyAll sends each field to
 * the Tidy overload for its type, going down through structs and arrays until it reaches a
 * FixedText. Remarks and similar long texts go through ManyLines instead. A field that is not
 * listed stays as it was, so a new text field has to be added to its list.
 */
#include "lanternova/data/records/record_texts.h"

#include "kvl/foundation/text/characters.h"

namespace {

// A text is stored again only when it changes, so that a clean one keeps its bytes.
template <std::size_t N>
void Tidy(FixedText<N>& text, QString (*form)(const QString&) = OneLineText)
{
    const QString stored = text.Text();
    // Texts without control characters leave here, before any form is worked out.
    if (!HasControlCharacters(stored))
        return;
    // Control characters alone are no reason to store: if the form gives back the same text, as it
    // may for one whose characters it allows, the field is not touched.
    if (const QString tidy = form(stored); tidy != stored)
        text = tidy;
}

template <std::size_t N>
void ManyLines(FixedText<N>& text)
{
    // Passes the other form in place of the default OneLineText; the rest of the work is the same.
    Tidy(text, ManyLineText);
}

// Declared ahead of the templates below. Those look up Tidy where they are defined, and lookup by
// argument type does not reach into this unnamed namespace for types declared outside it.
void Tidy(FULL_NAME& name);
void Tidy(PHONE_NUMBER& phone);
void Tidy(ADDRESS& address);
void Tidy(VEHICLE& vehicle);
void Tidy(MedicalData& medical);
void Tidy(OTHER_FIELDS& fields);
void Tidy(OTHER_FIELD_LABELS& labels);
void Tidy(FamilyMember& person);
void Tidy(SpecialAwardList& awards);

// Its own name is visible in the body, so an array of arrays is handled by calling itself for each
// inner array.
template <class T, std::size_t N>
void Tidy(std::array<T, N>& items)
{
    for (T& item : items)
        Tidy(item);
}

// Has to follow the array overload, or lists holding arrays would not find it. The fields are
// tidied from left to right, and they may be of different types.
template <class... Fields>
void TidyAll(Fields&... fields)
{
    (Tidy(fields), ...);
}

void Tidy(FULL_NAME& name)
{
    TidyAll(name.title, name.first, name.middle, name.initial, name.last, name.suffix, name.nickname);
}

void Tidy(PHONE_NUMBER& phone)
{
    TidyAll(phone.areaCode, phone.number, phone.extension);
}

void Tidy(ADDRESS& address)
{
    TidyAll(address.line1, address.line2, address.city, address.state, address.zip, address.country);
}

void Tidy(VEHICLE& vehicle)
{
    TidyAll(vehicle.year, vehicle.make, vehicle.model, vehicle.licensePlate, vehicle.insurancePerPerson,
            vehicle.insurancePerAccident, vehicle.propertyInsurance);
}

void Tidy(MedicalData& medical)
{
    TidyAll(medical.emergencyContact, medical.emergencyPhone, medical.doctor, medical.doctorPhone,
            medical.insuranceCompany, medical.insurancePhone, medical.policyNumber, medical.policyGroup,
            medical.medications, medical.allergies, medical.healthFormA, medical.healthFormB, medical.healthFormC,
            medical.tetanusShot);
    // These two are kept out of the list above because TidyAll would give them the one-line form.
    ManyLines(medical.other);
    ManyLines(medical.specialNeedsDescription);
}

void Tidy(OTHER_FIELDS& fields)
{
    TidyAll(fields.text, fields.link);
}

void Tidy(FamilyMember& person)
{
    TidyAll(person.name, person.phones, person.email, person.ssn, person.birthDate, person.driversLicense,
            person.licenseState, person.occupation, person.employer);
}

void Tidy(SpecialAwardList& awards)
{
    TidyAll(awards.name, awards.date);
}

void Tidy(OTHER_FIELD_LABELS& labels)
{
    TidyAll(labels.text, labels.check, labels.link);
}

// A template because pack and den activities are different types that share these field names.
template <class Activities>
void TidyActivities(Activities& activities)
{
    TidyAll(activities.type, activities.date, activities.location, activities.remarks, activities.startTime,
            activities.endTime);
}

// Serves the scout and adult indexes. The contact index has another set of fields and lists them
// itself.
template <class Index>
void TidyMemberIndex(Index& index)
{
    TidyAll(index.last, index.first, index.initial, index.suffix);
}

} // namespace

void TidyTexts(SCOUT_DATA& scout)
{
    TidyAll(scout.name, scout.bsaId, scout.phones, scout.email, scout.birthDate, scout.ssn, scout.grade, scout.school,
            scout.church, scout.eligibleWebelos, scout.becameTiger, scout.becameCub, scout.becameWebelos,
            scout.becameBoyScout, scout.serviceStarDate, scout.joinedUnit, scout.medical, scout.otherFields);
    ManyLines(scout.remarks);
}

void TidyTexts(PARENT_DATA& household)
{
    // altRemarks takes the one-line form here, unlike the remarks of scouts, adults and contacts.
    TidyAll(household.parent1, household.parent2, household.homePhone, household.vehicles, household.homeAddress,
            household.mailingAddress, household.altRelative, household.altHomePhone, household.altSpouse,
            household.altRemarks, household.altHomeAddress, household.altMailingAddress, household.altVehicle);
}

void TidyTexts(ADULT_DATA& adult)
{
    // The members of priorService, positions, history and training are named one by one, since
    // those groups have no Tidy overload here.
    TidyAll(adult.name, adult.bsaId, adult.spouse, adult.homeAddress, adult.mailingAddress, adult.phones, adult.email,
            adult.birthDate, adult.ssn, adult.joinedUnit, adult.becameLeader, adult.driversLicense, adult.licenseState,
            adult.church, adult.occupation, adult.employer, adult.vehicles, adult.priorService.from,
            adult.priorService.to, adult.priorService.unitNumber, adult.priorService.level,
            adult.priorService.councilNumber, adult.positions.title, adult.positions.date, adult.history.title,
            adult.history.from, adult.history.to, adult.training.code, adult.training.date, adult.specialAwards,
            adult.medical, adult.otherFields);
    ManyLines(adult.remarks);
}

void TidyTexts(POC_DATA& contact)
{
    TidyAll(contact.name, contact.spouse, contact.address, contact.phones, contact.email, contact.position,
            contact.occupation, contact.employer, contact.website, contact.skills);
    ManyLines(contact.remarks);
}

void TidyTexts(ADVANCEMENT& advancement)
{
    Tidy(advancement.specialAwards);
    ManyLines(advancement.remarks);
}

void TidyTexts(UNIT_INFO& unit)
{
    TidyAll(unit.unitNumber, unit.encodedUnitNumber, unit.bsaId, unit.councilName, unit.councilNumber, unit.district,
            unit.county, unit.organization, unit.originalCharterDate, unit.charterExpiration, unit.mailRecipient,
            unit.mailAddress, unit.organizationAddress, unit.organizationPhone, unit.meetingPlace, unit.meetingAddress,
            unit.meetingPhone, unit.meetingTime, unit.website, unit.vehicles, unit.packAwardNames, unit.packAwardDates,
            unit.denNumber, unit.denName, unit.denAwardNames, unit.denAwardDates, unit.defaultCity, unit.defaultState,
            unit.defaultZip, unit.defaultCountry, unit.defaultAreaCode, unit.defaultSchool, unit.adultLabels,
            unit.scoutLabels);
    ManyLines(unit.remarks);
    ManyLines(unit.specialNeedsDescription);
}

void TidyTexts(ACTIVITY& activities)
{
    TidyActivities(activities);
}

void TidyTexts(DEN_ACTIV& activities)
{
    TidyActivities(activities);
}

void TidyTexts(SCOUT_INDEX& index)
{
    // The names in an index are texts of their own; tidying a scout's data does not change them,
    // so both need a call.
    TidyMemberIndex(index);
}

void TidyTexts(ADULT_INDEX& index)
{
    TidyMemberIndex(index);
}

void TidyTexts(POC_INDEX& index)
{
    TidyAll(index.last, index.first, index.title, index.initial, index.organization);
}
