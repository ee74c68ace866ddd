#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What the report dialogs remember between runs: one block of the preferences each, of a fixed size.

// A block whose words go by their place only.
template <int Bytes>
using OptionWords = std::array<std::int32_t, Bytes / 4>;

enum class AddressChoice : std::int32_t { None = -1, Home = 0, Mailing = 1 };
enum class LabelOutput : std::int32_t { Labels = 0, Envelopes = 1 };
enum class HeadingDates : std::int32_t { MonthDay = 0, MonthDayYear = 1 };

struct ScoutLabelOptions {
    std::int32_t nameStyle = 0;
    AddressChoice address = AddressChoice::Mailing;
    LabelOutput output = LabelOutput::Labels;
    std::int32_t sortByDen = 0;
    std::int32_t onePerHousehold = 0;
    std::int32_t includeAltRelatives = 0;
    std::int32_t includeAdults = 0;
    char unused[80]{};
};

struct AdultLabelOptions {
    LabelOutput output = LabelOutput::Labels;
    AddressChoice address = AddressChoice::Mailing;
    std::int32_t reserved = 1;
    std::int32_t onePerHousehold = 0;
    char unused[80]{};
};

struct POCLabelOptions {
    LabelOutput output = LabelOutput::Labels;
    std::int32_t onePerHousehold = 0;
    char unused[80]{};
};

// Each of the two modes of the dialog keeps its own choice.
struct CustomLabelOptions {
    struct Mode {
        LabelOutput output = LabelOutput::Labels;
        char unused[80]{};
    };
    Mode customAddress;
    Mode returnAddress;
};

struct PermissionFormOptions {
    std::int32_t language = 0; // 0 English, 1 Spanish
    std::int32_t body = 0;     // the place of the chosen body in the list, 0 being "Default"
    std::int32_t includeMedical = 0;
    std::int32_t groupByDen = 0;
    char unused[80]{};
};

struct DenRosterOptions {
    AddressChoice address = AddressChoice::None;
    std::int32_t includeAddress = 0;
    std::int32_t includeAltRelative = 0;
    std::int32_t includeWebsite = 0;
    std::int32_t includeEmail = 1;
    std::int32_t includeAllPhones = 0;
    std::int32_t includeLeaders = 0;
    std::int32_t includeScoutCount = 0;
    std::int32_t groupByLevel = 0;
    std::int32_t separatePages = 0;
    std::int32_t doubleSpace = 1;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct PackRosterOptions {
    std::int32_t includeWebsite = 0;
    std::int32_t includeEmail = 0;
    std::int32_t includeAllPhones = 0;
    std::int32_t includeAdults = 0;
    std::int32_t separatePages = 0;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct ActivitiesByTypeOptions {
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t scoutMatrix = 1;
    std::int32_t adultMatrix = 1;
    std::int32_t includeZeroAttendance = 0;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    std::int32_t markerAmounts = 0; // a cell shows the amount instead of the marker
    HeadingDates dateFormat = HeadingDates::MonthDay;
    char unused[80]{};
};

struct ActivityListOptions {
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t reserved = 1;
    std::int32_t doubleSpace = 0;
    char unused[24]{};
};

struct IndividualParticipationOptions {
    std::int32_t includeTotals = 1;
    std::int32_t includePercentages = 0;
    std::int32_t includeRatios = 0;
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct ParticipationSummaryOptions {
    enum class Totals : std::int32_t { None = -1, Unit = 0, Member = 1 };

    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t includeZeroAttendance = 0;
    std::int32_t groupByDen = 0;
    std::int32_t separatePages = 0;
    std::int32_t includeSummary = 1;
    Totals totals = Totals::Unit;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct IndividualActivityOptions {
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    char unused[80]{};
};

struct ActivityTotalsOptions {
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t includeZeroAttendance = 0;
    std::int32_t groupByDen = 0;
    std::int32_t separatePages = 0;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct UnitCalendarOptions {
    enum class Form : std::int32_t { List = 0, Calendar = 1 };

    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    Form format = Form::Calendar;
    std::int32_t includeDetails = 1;
    std::int32_t reserved = 1;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct AttendanceMatrixOptions {
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    HeadingDates dateFormat = HeadingDates::MonthDay;
    std::int32_t includeType = 1;
    std::int32_t calendarOnly = 0;
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    std::int32_t includePhone = 1;
    std::int32_t includeEmail = 0;
    std::int32_t includeTotal = 0;
    std::int32_t typeLength = 1; // the characters of the type in a heading: 1, 4 or 10
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct IndividualSalesOptions {
    std::int32_t includeSignature = 0;
    char unused[80]{};
};

struct PaymentSummaryOptions {
    std::int32_t includeScouts = 1;
    std::int32_t groupByDen = 0;
    std::int32_t includeAdults = 1;
    std::int32_t includePhone = 0;
    std::int32_t includeEmail = 0;
    std::int32_t includeDates = 1;
    std::int32_t includeZeroSales = 0;
    char unused[80]{};
};

struct SalesMatrixOptions {
    enum class Sort : std::int32_t { Alphabetically = 0, TotalSales = 1 };

    std::int32_t includeScouts = 1;
    std::int32_t groupByDen = 0;
    std::int32_t includeAdults = 1;
    std::int32_t includeUnitTotals = 1;
    std::int32_t includeZeroSales = 0;
    Sort sortBy = Sort::Alphabetically;
    char unused[80]{};
};

struct BadgeProgressOptions {
    enum class Headings : std::int32_t { NumbersWithLegend = 0, FullText = 1, ShortText = 2 };

    Headings columnHeadings = Headings::NumbersWithLegend;
    char unused[80]{};
};

struct AdvancementRecordOptions {
    std::int32_t cub = 1;
    std::int32_t webelos = 1;
    std::int32_t academicSports = 1;
    std::int32_t specialAwards = 1;
    std::int32_t remarks = 0;
    std::int32_t signature = 0;
    char unused[80]{};
};

struct TigerRecordOptions {
    std::int32_t academicSports = 1;
    std::int32_t specialAwards = 1;
    std::int32_t remarks = 0;
    std::int32_t signature = 0;
    char unused[80]{};
};

struct ActivityBadgeProgressOptions {
    enum class Grouping : std::int32_t { Scout = 0, Badge = 1 };

    Grouping groupBy = Grouping::Scout;
    std::int32_t includeComplete = 0;
    std::int32_t includeRemaining = 1;
    std::int32_t blankLine = 0;
    std::int32_t separatePages = 0;
    char unused[80]{};
};

struct ScoutsHavingNeedingOptions {
    std::int32_t includeTigers = 0;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct DenRecordOptions {
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct ActivityBadgeMatrixOptions {
    enum class Order : std::int32_t { Alphabetically = 0, ByDen = 1 };

    Order sort = Order::Alphabetically;
    std::int32_t separatePages = 0;
    std::int32_t includeRank = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct ActivityBadgeProgressMatrixOptions {
    std::int32_t includePhone = 0;
    std::int32_t includeEmail = 0;
    char unused[80]{};
};

// Which parts of an award not yet earned are listed.
enum class SubRequirements : std::int32_t { Remaining = 0, Complete = 1 };

// Rank Award Details keeps its choice here too.
struct ActivityBadgeDetailsOptions {
    SubRequirements subRequirements = SubRequirements::Remaining;
    char unused[164]{};
};

struct AcademicSportsDetailsOptions {
    SubRequirements subRequirements = SubRequirements::Remaining;
    char unused[80]{};
};

// The designs of the two custom lists. The pickers hold item numbers: report line 1, columns 1 to 6, then lines 2
// and 3; the first starts at "Name".
using CustomItemNumbers = std::array<std::int32_t, 18>;

struct CustomScoutsOptions {
    FixedText<52> title;
    CustomItemNumbers items{1};
    std::int32_t sortBy = 0; // 0 by name, 1 by date of birth, 2 by den
    std::int32_t separatePages = 0;
    std::int32_t doubleSpace = 1;
    std::int32_t alwaysPortrait = 0;
};

struct CustomAdultsOptions {
    FixedText<52> title;
    CustomItemNumbers items{1};
    std::int32_t doubleSpace = 1;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct ScoutWorksheetOptions {
    std::int32_t includeAdults = 0;
    std::int32_t includeHomePhone = 1;
    std::int32_t includeCellPhone = 0;
    std::int32_t includeEmail = 1;
    std::int32_t separatePages = 0;
    std::int32_t doubleSpace = 1;
    std::int32_t sortBy = 0; // 0 by name, 1 by birthday, 2 by den
    std::int32_t alwaysPortrait = 0;
    std::int32_t columns = 0; // 0 five, 1 ten
    char unused[80]{};
};

struct GeneralMatrixOptions {
    std::int32_t includeScouts = 1;
    std::int32_t sortBy = 0; // 0 by name, 1 by den
    std::int32_t includeAdults = 1;
    std::int32_t reserved = 1;
    std::int32_t includePhone = 1;
    std::int32_t reserved2 = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct PhoneListOptions {
    std::int32_t sortByDen = 0;
    AddressChoice address = AddressChoice::Home;
    std::int32_t includeWebsite = 0;
    std::int32_t includeAllPhones = 1;
    std::int32_t includeEmail = 1;
    std::int32_t includeAltRelative = 0;
    std::int32_t includeAdults = 0;
    std::int32_t separatePages = 0;
    std::int32_t doubleSpace = 1;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct ScoutUserFieldsOptions {
    std::array<std::int32_t, 4> text{};
    std::array<std::int32_t, 4> check{};
    std::int32_t includeRemarks = 0;
    std::int32_t includeEmail = 1;
    std::int32_t doubleSpace = 1;
    char unused[80]{};
};

struct PhysicalExamOptions {
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    std::int32_t reserved = 1;
    std::int32_t doubleSpace = 1;
    char unused[80]{};
};

struct UnitVehicleOptions {
    std::int32_t includeScouts = 1;
    std::int32_t sortByDen = 0;
    std::int32_t includeCellPhone = 1;
    std::int32_t includeAltRelative = 0;
    std::int32_t includeNoVehicles = 0;
    std::int32_t includeDuplicates = 0; // parent vehicles again under each linked sibling
    std::int32_t includeAdults = 1;
    std::int32_t sortByDenCopy = 0; // written with sortByDen
    std::int32_t doubleSpace = 1;
    char unused[80]{};
};

struct MedicalOptions {
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    std::int32_t includeMedical = 1;
    std::int32_t includeMedications = 0;
    std::int32_t includeAllergies = 0;
    std::int32_t includeOther = 0;
    std::int32_t includeSpecialNeeds = 1;
    std::int32_t doubleSpace = 1;
    char unused[80]{};
};

struct EmailListOptions {
    std::int32_t scouts = 1;
    std::int32_t parents = 1;
    std::int32_t altRelatives = 0;
    std::int32_t adults = 1;
    std::int32_t reserved = 1;
    std::int32_t includeNoEmail = 0; // households without an address
    std::int32_t doubleSpace = 1;
    char unused[80]{};
};

struct UnitAwardsOptions {
    std::int32_t unitAwards = 1;
    std::int32_t denAwards = 1;
    std::int32_t separatePages = 0;
    char unused[80]{};
};

struct ServiceYearsOptions {
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct PhotoDirectoryOptions {
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    std::int32_t newPagePerGroup = 1;
    std::int32_t includeHomePhone = 1;
    std::int32_t includePosition = 1;
    std::int32_t includeDen = 1;
    std::int32_t includeNoPhoto = 1;
    std::int32_t groupByDen = 0;
    std::int32_t fourPerRow = 0;
    char unused[80]{};
};

struct POCListOptions {
    std::int32_t sortByPosition = 0;
    std::int32_t groupByCategory = 0;
    std::int32_t separatePages = 0;
    std::int32_t includeRemarks = 0;
    char unused[80]{};
};

struct LeaderPhoneListOptions {
    AddressChoice address = AddressChoice::Home;
    std::int32_t includeEmail = 0;
    std::int32_t doubleSpace = 1;
    char unused[80]{};
};

struct AdultsHavingNeedingOptions {
    std::int32_t doubleSpace = 1;
    std::int32_t reserved = 1;
    char unused[80]{};
};

struct AdultWorksheetOptions {
    enum class Columns : std::int32_t { Neither = -1, Five = 0, Ten = 1 };

    std::int32_t includeHomePhone = 1;
    std::int32_t includeEmail = 1;
    std::int32_t includeCellPhone = 0;
    std::int32_t doubleSpace = 1;
    std::int32_t reserved = 1;
    Columns columns = Columns::Five;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct AdultUserFieldsOptions {
    std::array<std::int32_t, 8> fields{}; // four texts, then four check boxes
    std::int32_t remarks = 0;
    std::int32_t includeEmail = 1;
    std::int32_t doubleSpace = 1;
    std::int32_t reserved = 1;
    char unused[80]{};
};

struct AdultRosterOptions {
    std::int32_t includeAddress = 0;
    AddressChoice address = AddressChoice::Home;
    std::int32_t includeEmail = 1;
    std::int32_t includeAllPhones = 0;
    std::int32_t vacancies = 0;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct TrainingStatusOptions {
    std::int32_t includeLegend = 1;
    std::int32_t includePercentages = 1;
    std::int32_t flagYouthProtection = 1;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct TrainingListOptions {
    std::int32_t includeUntrained = 1;
    char unused[80]{};
};

struct TrainingMatrixOptions {
    enum class Headings : std::int32_t { None = -1, NameAndCode = 0, CodeOnly = 1 };
    static constexpr int Places = 300;

    Headings headings = Headings::NameAndCode;
    std::int32_t includeHomePhone = 0;
    std::int32_t includeEmail = 0;
    std::int32_t alwaysPortrait = 0;
    std::array<std::int32_t, Places> selected{}; // by place in the list of courses
    char unused[80]{};
};

// The awards report: the first 19 words are its dialog's, the rest belong to the award cards and labels.
struct AwardsReportOptions {
    enum class ScoutNETChoice : std::int32_t { None = -1, ScoutNET = 0, PaperOnly = 1 };
    enum class Include : std::int32_t { PeriodAndUnreported = 0, PeriodOnly = 1, UnreportedBeforeEnd = 2 };
    enum class SortBy : std::int32_t { None = -1, Recipient = 0, Award = 1 };
    enum class Grouping : std::int32_t { None = -1, Alphabetically = 0, ByDen = 1 };

    // What the dialog remembers; the card settings, which it opens, keep their own words.
    struct Dialog {
        std::int32_t includeSpecialAwards = 1;
        std::int32_t includeTraining = 1;
        std::int32_t includeServiceStars = 1;
        std::int32_t reserved3 = 1;
        std::int32_t packetLabels = 1;
        std::int32_t exportFile = 0;
        SortBy sortBy = SortBy::Recipient;
        std::int32_t itemNumbers = 1;
        std::int32_t threeCopies = 1;
        std::int32_t doubleSpace = 1;
        std::int32_t cardLabels = 1;
        std::int32_t omitAcademicSports = 0;
        ScoutNETChoice scoutnet = ScoutNETChoice::ScoutNET;
        std::int32_t scouts = 1;
        Grouping grouping = Grouping::Alphabetically;
        std::int32_t separatePages = 0;
        std::int32_t adultLeaders = 1;
        Include include = Include::PeriodAndUnreported;
        std::int32_t awardCards = 0;
    } dialog;
    OptionWords<1560> cards{60, 60, 22, 2, 1};
};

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
static_assert(sizeof(AwardsReportOptions) == 1636 && offsetof(AwardsReportOptions, cards) == 76 &&
              offsetof(AwardsReportOptions::Dialog, awardCards) == 72);
static_assert(sizeof(PermissionFormOptions) == 96 && sizeof(AdultLabelOptions) == 96 &&
              sizeof(CustomLabelOptions) == 168 && sizeof(POCLabelOptions) == 88);
static_assert(sizeof(IndividualSalesOptions) == 84 && sizeof(PaymentSummaryOptions) == 108 &&
              sizeof(SalesMatrixOptions) == 104);
static_assert(sizeof(SavedReportOptions) == 8220 && sizeof(CustomScoutsOptions) == 140 &&
              sizeof(CustomAdultsOptions) == 212 && sizeof(ScoutWorksheetOptions) == 116 &&
              sizeof(GeneralMatrixOptions) == 108 && sizeof(LeaderPhoneListOptions) == 92 &&
              sizeof(AdultWorksheetOptions) == 108 && sizeof(AdultUserFieldsOptions) == 128 &&
              sizeof(AdultRosterOptions) == 104 && sizeof(TrainingMatrixOptions) == 1296);
