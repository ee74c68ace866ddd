#pragma once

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

struct SavedReportOptions {
    LeaderPhoneListOptions leaderPhoneList;
    AdultsHavingNeedingOptions adultsHavingNeeding;
    AdultWorksheetOptions adultWorksheet;
    AdultUserFieldsOptions adultUserFields;
    AdultRosterOptions adultRoster;
    TrainingStatusOptions trainingStatus;
    TrainingListOptions trainingList;
    TrainingMatrixOptions trainingMatrix;
    OptionWords<96> adultLabels{0, 1, 1};
    OptionWords<168> customAddressLabels{};
    OptionWords<88> pocLabels{};
    ScoutLabelOptions scoutLabels;
    OptionWords<96> pocList{};
    OptionWords<96> permissionForm{};
    OptionWords<116> scoutWorksheet{0, 1, 0, 1, 0, 1};
    OptionWords<124> scoutUserFields{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    OptionWords<120> phoneList{0, 0, 0, 1, 1, 0, 0, 0, 1};
    OptionWords<96> physicalExams{1, 1, 1, 1};
    DenRosterOptions denRoster;
    OptionWords<116> unitVehicles{1, 0, 1, 0, 0, 0, 1, 0, 1};
    OptionWords<112> medical{1, 1, 1, 0, 0, 0, 1, 1};
    OptionWords<108> emailList{1, 1, 0, 1, 1, 0, 1};
    OptionWords<92> unitAwards{1, 1};
    OptionWords<108> generalMatrix{1, 0, 1, 1, 1};
    OptionWords<92> serviceYears{1, 1};
    OptionWords<116> photoDirectory{1, 1, 1, 1, 1, 1, 1};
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
    OptionWords<84> individualSales{};
    OptionWords<108> paymentSummary{1, 0, 1, 0, 0, 1};
    OptionWords<104> salesMatrix{1, 0, 1, 1};
    OptionWords<84> badgeProgress{};
    OptionWords<104> advancementRecord{1, 1, 1, 1};
    OptionWords<96> tigerRecord{1, 1};
    OptionWords<100> activityBadgeProgress{0, 0, 1};
    OptionWords<88> scoutsHavingNeeding{};
    OptionWords<1636> awardsReport{1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 60, 60, 22, 2, 1};
    OptionWords<84> denRecord{};
    OptionWords<96> activityBadgeMatrix{};
    OptionWords<88> activityBadgeProgressMatrix{};
    OptionWords<168> activityBadgeDetails{};
    OptionWords<84> academicSportsDetails{};
    OptionWords<212> customAdults{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    OptionWords<140> customScouts{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
};
static_assert(sizeof(SavedReportOptions) == 8220 && sizeof(LeaderPhoneListOptions) == 92 &&
              sizeof(AdultWorksheetOptions) == 108 && sizeof(AdultUserFieldsOptions) == 128 &&
              sizeof(AdultRosterOptions) == 104 && sizeof(TrainingMatrixOptions) == 1296);
