#pragma once

#include "convertln/edition_2006/member_layouts.h"

// The fields of a scout's and an adult's record that edition TS, edition 2006 and this program name alike; those of a
// household's persons are with edition 2006's layouts.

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
