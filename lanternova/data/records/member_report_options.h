#pragma once

#include "kvl/foundation/text/fixed_text.h"
#include "lanternova/data/records/report_option_words.h"

#include <array>
#include <cstdint>

// What the member, adult and training reports, the labels and the awards report remember between runs.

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
