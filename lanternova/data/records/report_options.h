/*
 * Gathers the saved choices of the report dialogs into one struct whose byte layout matters. Each
 * member is a block of fixed size, and its place follows from the sizes of the blocks before it,
 * so inserting, removing or resizing one moves everything after it. The assertions at the end stop
 * the build when a checked size or offset changes.
 */
#pragma once

#include "lanternova/data/records/member_report_options.h"
#include "lanternova/data/records/program_report_options.h"

#include <cstddef>

// The report dialogs' blocks, in their order in the preferences.
struct SavedReportOptions {
    LeaderPhoneListOptions leaderPhoneList;
    AdultsHavingNeedingOptions adultsHavingNeeding;
    AdultWorksheetOptions adultWorksheet;
    AdultUserFieldsOptions adultUserFields;
    AdultRosterOptions adultRoster;
    TrainingStatusOptions trainingStatus;
    TrainingListOptions trainingList;
    TrainingMatrixOptions trainingMatrix;
    AdultLabelOptions adultLabels;
    CustomLabelOptions customAddressLabels;
    POCLabelOptions pocLabels;
    ScoutLabelOptions scoutLabels;
    POCListOptions pocList;
    PermissionFormOptions permissionForm;
    ScoutWorksheetOptions scoutWorksheet;
    ScoutUserFieldsOptions scoutUserFields;
    PhoneListOptions phoneList;
    PhysicalExamOptions physicalExams;
    DenRosterOptions denRoster;
    UnitVehicleOptions unitVehicles;
    MedicalOptions medical;
    EmailListOptions emailList;
    UnitAwardsOptions unitAwards;
    GeneralMatrixOptions generalMatrix;
    ServiceYearsOptions serviceYears;
    PhotoDirectoryOptions photoDirectory;
    PackRosterOptions packRoster;
    ActivitiesByTypeOptions activitiesByType;
    ActivityListOptions activityList;
    // The one block declared here as bare words: 56 bytes make 14 of them. The braces set them to
    // zero, since a plain array of integers has no starting values of its own.
    OptionWords<56> awardCards{};
    IndividualParticipationOptions individualParticipation;
    ParticipationSummaryOptions participationSummary;
    IndividualActivityOptions individualActivity;
    ActivityTotalsOptions activityTotals;
    UnitCalendarOptions unitCalendar;
    AttendanceMatrixOptions attendanceMatrix;
    IndividualSalesOptions individualSales;
    PaymentSummaryOptions paymentSummary;
    SalesMatrixOptions salesMatrix;
    BadgeProgressOptions badgeProgress;
    AdvancementRecordOptions advancementRecord;
    TigerRecordOptions tigerRecord;
    ActivityBadgeProgressOptions activityBadgeProgress;
    ScoutsHavingNeedingOptions scoutsHavingNeeding;
    AwardsReportOptions awardsReport;
    DenRecordOptions denRecord;
    ActivityBadgeMatrixOptions activityBadgeMatrix;
    ActivityBadgeProgressMatrixOptions activityBadgeProgressMatrix;
    ActivityBadgeDetailsOptions activityBadgeDetails;
    AcademicSportsDetailsOptions academicSportsDetails;
    CustomAdultsOptions customAdults;
    CustomScoutsOptions customScouts;
};
// Places inside the block are checked as well as its size, because a field moved within
// AwardsReportOptions could leave the 1636 bytes unchanged.
static_assert(sizeof(AwardsReportOptions) == 1636 && offsetof(AwardsReportOptions, cards) == 76 &&
              offsetof(AwardsReportOptions::Dialog, awardCards) == 72);
static_assert(sizeof(PermissionFormOptions) == 96 && sizeof(AdultLabelOptions) == 96 &&
              sizeof(CustomLabelOptions) == 168 && sizeof(POCLabelOptions) == 88);
// These three stand next to each other and take 84 + 108 + 104 = 296 bytes, so badgeProgress
// starts 296 bytes after individualSales.
static_assert(sizeof(IndividualSalesOptions) == 84 && sizeof(PaymentSummaryOptions) == 108 &&
              sizeof(SalesMatrixOptions) == 104);
// The total catches a change in the size of a single block, but two changes that cancel out would
// pass it, and the separate sizes narrow that gap. Order is not covered: permissionForm and
// adultLabels are both 96 bytes and could trade places unnoticed.
static_assert(sizeof(SavedReportOptions) == 8220 && sizeof(CustomScoutsOptions) == 140 &&
              sizeof(CustomAdultsOptions) == 212 && sizeof(ScoutWorksheetOptions) == 116 &&
              sizeof(GeneralMatrixOptions) == 108 && sizeof(LeaderPhoneListOptions) == 92 &&
              sizeof(AdultWorksheetOptions) == 108 && sizeof(AdultUserFieldsOptions) == 128 &&
              sizeof(AdultRosterOptions) == 104 && sizeof(TrainingMatrixOptions) == 1296);
