#pragma once

#include <utility>

// The fields of the unit records that the editions and this program name alike, for the tables that copy them from
// one edition to the next: every step calls them.

// Calls copy(to field, from field) for the unit's fields that edition TS, edition 2006 and this program name alike.
template <class To, class From, class Copies>
void CopyUnitFieldsAlike(const To& to, const From& from, Copies& copy)
{
    copy(to.anniversaryShown, from.anniversaryShown);
    copy(to.ldsUnit, from.ldsUnit);
    copy(to.unitType, from.unitType);
    copy(to.meetingDay, from.meetingDay);
    copy(to.meetingFrequency, from.meetingFrequency);
    copy(to.specialNeeds, from.specialNeeds);
    copy(to.councilName, from.councilName);
    copy(to.councilNumber, from.councilNumber);
    copy(to.district, from.district);
    copy(to.county, from.county);
    copy(to.organization, from.organization);
    copy(to.originalCharterDate, from.originalCharterDate);
    copy(to.charterExpiration, from.charterExpiration);
    copy(to.mailRecipient, from.mailRecipient);
    copy(to.meetingPlace, from.meetingPlace);
    copy(to.meetingTime, from.meetingTime);
    copy(to.website, from.website);
    copy(to.remarks, from.remarks);
    copy(to.specialNeedsDescription, from.specialNeedsDescription);
    copy(to.packAwardNames, from.packAwardNames);
    copy(to.packAwardDates, from.packAwardDates);
    copy(to.defaultCity, from.defaultCity);
    copy(to.defaultState, from.defaultState);
    copy(to.defaultZip, from.defaultZip);
    copy(to.defaultCountry, from.defaultCountry);
    for (const auto& [labels, older] :
         {std::pair{&to.adultLabels, &from.adultLabels}, std::pair{&to.scoutLabels, &from.scoutLabels}}) {
        copy(labels->text, older->text);
        copy(labels->check, older->check);
    }
    copy(to.includeAreaCode, from.includeAreaCode);
    copy(to.scoutPhoneTypes, from.scoutPhoneTypes);
    copy(to.adultPhoneTypes, from.adultPhoneTypes);
    copy(to.photoKind, from.photoKind);
}

// Calls copy(to field, from field) for the charter renewal's fields that every edition names alike.
template <class To, class From, class Copies>
void CopyCharterFieldsAlike(const To& to, const From& from, Copies& copy)
{
    copy(to.leaderTrained, from.leaderTrained);
    copy(to.qualityUnit, from.qualityUnit);
    copy(to.bulkDelivery, from.bulkDelivery);
    copy(to.printTransmittal, from.printTransmittal);
    copy(to.effectiveDate, from.effectiveDate);
    copy(to.oldExpireDate, from.oldExpireDate);
    copy(to.newExpireDate, from.newExpireDate);
    copy(to.unitNumber, from.unitNumber);
    copy(to.unitTerm, from.unitTerm);
}
