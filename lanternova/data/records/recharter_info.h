#pragma once

#include "lanternova/data/records/member_fields.h"

// The working data of the yearly charter renewal. Money is in cents.
struct RECHARTER_INFO : SingleRecord<RECHARTER_INFO, RecordFile::RecharterInfo> {
    std::int32_t registrationFee = 1500;
    std::int32_t transferFee = 100;
    std::int32_t boysLifeFee = 1200;
    std::int32_t unitFee = 2000;
    // The counts, as the selection last totalled them. An adult counts once for each position.
    std::int32_t tigerAdults = 0;
    std::int32_t tigerCubs = 0;
    std::int32_t adultsPaid = 0;
    std::int32_t adultsTransfer = 0;
    std::int32_t adultsNonRegistering = 0;
    std::int32_t adultsMultiple = 0;
    std::int32_t adultSubscriptions = 0;
    std::int32_t youthPaid = 0;
    std::int32_t youthTransfer = 0;
    std::int32_t youthMultiple = 0;
    std::int32_t youthSubscriptions = 0;
    char unused60[4]{};
    std::int32_t unitType = 0; // also the slot of a member's charterStatus
    std::int32_t leaderTrained = 0;
    std::int32_t qualityUnit = 0;
    std::int32_t bulkDelivery = 0;
    std::int32_t useMailingAddress = 0;
    std::int32_t printTransmittal = 0;
    DateText effectiveDate; // of an additional enrollment
    DateText oldExpireDate;
    DateText newExpireDate;
    FixedText<5> unitNumber;
    FixedText<3> unitTerm; // months
    // Of the last awards report whose awards were marked as reported.
    DateText awardsReportedThrough;
    DateText awardsNeededDate;
    DateText boardOfReviewDate;
    FixedText<10> selectionDate; // when the selection was last completed; empty when none is in progress
    // By adult or scout record number.
    std::array<std::int32_t, MaxAdults> tigersPartnered{};
    std::array<std::int32_t, MaxAdults> tigerAdultBoysLife{};
    std::array<std::array<CharterCode, 4>, MaxAdults> adultCode{}; // for each of his current positions
    std::array<std::int32_t, MaxAdults> adultBoysLife{};
    std::array<CharterCode, MaxScouts> scoutCode{};
    std::array<std::int32_t, MaxScouts> scoutBoysLife{};
    std::int32_t hundredPercentBoysLife = 0;
    char unused16164[1000]{};

    int PaidAdultFees() const;
    int TransferAdultFees() const;
    int AdultMagazineFees() const;
    int PaidYouthFees() const;
    int TransferYouthFees() const;
    int YouthMagazineFees() const;
    int CharterFee() const { return unitFee; }
    int TotalFees() const;

    bool AfterRead();
};
static_assert(sizeof(RECHARTER_INFO) == 17164 && offsetof(RECHARTER_INFO, effectiveDate) == 88 &&
              offsetof(RECHARTER_INFO, selectionDate) == 150 && offsetof(RECHARTER_INFO, adultCode) == 4160 &&
              offsetof(RECHARTER_INFO, hundredPercentBoysLife) == 16160);

inline RECHARTER_INFO RecharterInfo;
