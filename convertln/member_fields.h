#pragma once

// The fields of the member records that edition TS, edition 2006 and this program name alike, for the tables that
// copy them from one edition to the next: the steps from edition TS and from edition 2006 call them alike.

// Calls copy(to field, from field) for a person's licence, work and sex, which an adult's record and a household's
// person name alike in edition TS, edition 2006 and this program.
template <class To, class From, class Copies>
void CopyLicenceAndWork(const To& to, const From& from, Copies& copy)
{
    copy(to.driversLicense, from.driversLicense);
    copy(to.licenseState, from.licenseState);
    copy(to.occupation, from.occupation);
    copy(to.employer, from.employer);
    copy(to.sex, from.sex);
    copy(to.occupationCode, from.occupationCode);
}

// Calls copy(to field, from field) for the fields that a scout and an adult keep alike, and that edition TS, edition
// 2006 and this program name alike.
template <class To, class From, class Copies>
void CopyMemberFieldsAlike(const To& to, const From& from, Copies& copy)
{
    copy(to.bsaId, from.bsaId);
    copy(to.phones, from.phones);
    copy(to.birthDate, from.birthDate);
    copy(to.ssn, from.ssn);
    copy(to.boysLife, from.boysLife);
    copy(to.photoKind, from.photoKind);
    copy(to.charterStatus, from.charterStatus);
}

// Calls copy(to field, from field) for a household person's fields that edition TS, edition 2006 and this program
// name alike.
template <class To, class From, class Copies>
void CopyPersonFieldsAlike(const To& to, const From& from, Copies& copy)
{
    CopyLicenceAndWork(to, from, copy);
    copy(to.phones, from.phones);
    copy(to.ssn, from.ssn);
    copy(to.scoutnetComplete, from.scoutnetComplete);
    copy(to.adultLink, from.adultLink);
    copy(to.pocLink, from.pocLink);
    copy(to.tigerAdult, from.tigerAdult);
}

// Calls copy(to field, from field) for the household's own fields that edition TS, edition 2006 and this program
// name alike.
template <class To, class From, class Copies>
void CopyHouseholdFieldsAlike(const To& to, const From& from, Copies& copy)
{
    copy(to.homeAddress, from.homeAddress);
    copy(to.mailingAddress, from.mailingAddress);
    copy(to.altHomePhone, from.altHomePhone);
    copy(to.altSpouse, from.altSpouse);
    copy(to.altRemarks, from.altRemarks);
    copy(to.altHomeAddress, from.altHomeAddress);
    copy(to.altMailingAddress, from.altMailingAddress);
    copy(to.scoutCount, from.scoutCount);
    copy(to.scouts, from.scouts);
    copy(to.recordNumber, from.recordNumber);
}

// Calls copy(to field, from field) for a scout's grade, school, rank dates and household.
template <class To, class From, class Copies>
void CopyScoutFieldsAlike(const To& to, const From& from, Copies& copy)
{
    copy(to.grade, from.grade);
    copy(to.school, from.school);
    copy(to.eligibleWebelos, from.eligibleWebelos);
    copy(to.becameTiger, from.becameTiger);
    copy(to.becameCub, from.becameCub);
    copy(to.becameWebelos, from.becameWebelos);
    copy(to.becameBoyScout, from.becameBoyScout);
    copy(to.serviceStarDate, from.serviceStarDate);
    copy(to.household, from.household);
}

// The same for an adult's licence and work, spouse, addresses, the date he became a leader, his links and the leader
// mark.
template <class To, class From, class Copies>
void CopyAdultFieldsAlike(const To& to, const From& from, Copies& copy)
{
    CopyLicenceAndWork(to, from, copy);
    copy(to.spouse, from.spouse);
    copy(to.homeAddress, from.homeAddress);
    copy(to.mailingAddress, from.mailingAddress);
    copy(to.becameLeader, from.becameLeader);
    copy(to.householdLink, from.householdLink);
    copy(to.pocLink, from.pocLink);
    copy(to.leader, from.leader);
}
