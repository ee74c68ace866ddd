#pragma once

#include "lanternova/data/records/report_option_words.h"

#include <array>
#include <cstdint>

// What the adult, training and awards reports remember between runs.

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
