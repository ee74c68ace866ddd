#pragma once

#include <QStringList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The advancement program: what can be earned, and in which order the Advancement record keeps it.

enum class Rank : std::int32_t { None, Bobcat, Tiger, Wolf, Bear, Webelos, ArrowOfLight };
inline constexpr std::array AllRanks = {Rank::Bobcat, Rank::Tiger,   Rank::Wolf,
                                        Rank::Bear,   Rank::Webelos, Rank::ArrowOfLight};
inline constexpr std::array ElectiveRanks = {Rank::Tiger, Rank::Wolf, Rank::Bear};

inline constexpr int RankSlots = 7;         // arrays by rank have an unused slot for Rank::None
inline constexpr int RequirementSlots = 85; // of all ranks, with their "Badge Earned" entries
inline constexpr int BearAchievements = 24;
inline constexpr int ElectiveSlots = 50;
inline constexpr int ActivityBadgeCount = 20;
inline constexpr int SubjectSlots = 30;
inline constexpr int AwardSlots = 2 * SubjectSlots; // each subject's belt loop, then its pin
inline constexpr int FaithInGodRequirements = 48;
inline constexpr int FaithInGodSections = 8;

// The name of an elective whose title is not kept: "Elective 17" for elective 16.
QString NumberedElective(int elective);

// The labels of a requirement's parts, with commas between them: "a,b,c". The record has a mark for each.
QStringList NumberingItems(const QString& numbering);

struct RequirementDef {
    QString number; // "3Fa"
    QString title;
    QString text; // what must be done, in a line; may be empty
    QString numbering;

    QString Label() const { return number + ".\t" + title; }
};

// A run of a rank's requirements, of which some or all must be done.
struct RequirementGroup {
    int first; // within the rank
    int count;
    int needed;
};

struct RankDef {
    QString name;
    QString supplyNumber;
    // The rank's entries among those of all ranks. The last is "Badge Earned".
    int first = 0;
    int last = -1;
    std::span<const RequirementDef> requirements; // without "Badge Earned"
    std::vector<RequirementGroup> groups;         // Bear has four; the others one, all of it needed
};

struct ElectiveDef {
    QString name;
    QString numbering; // empty for the Tiger electives
};

// The values are the letters that follow the badges' names.
enum class BadgeGroup : char { Community = 'C', Mental = 'M', Outdoor = 'O', Physical = 'P', Technology = 'T' };
QString BadgeGroupName(BadgeGroup group);

struct ActivityBadgeDef {
    QString name; // "Aquanaut (P)"
    BadgeGroup group;
    QString text;
    QString numbering;
    QString supplyNumber;
};

enum class SubjectKind { Academic, Sports };

struct SubjectAwardDef {
    QString name;    // "Art Loop"; empty in an unused slot
    QString subject; // "Art"
    QString numbering;
    QString supplyNumber;
};

struct FaithInGodSection {
    QString name;
    // Its requirements; the last three sections have only a date.
    int first = 0;
    int count = 0;
};

struct ADVANCEMENT_DEFS {
    static constexpr const char* PackLevelName = "Pack";
    static constexpr std::array ValidityLabels = {"N/A", "1 Yr", "2 Yrs", "3 Yrs", "4 Yrs", "5 Yrs"};
    static constexpr std::array SwimmingLevels = {"Non-Swimmer", "Beginner", "Swimmer"};
    static constexpr std::array DenLevelNames = {"", "Tiger", "Cub", "Wolf", "Bear", "Webelos", "1yr Web", "2yr Web"};

    static constexpr const char* TigerBeadSupplyNumber = "#";
    static constexpr const char* GoldArrowPointSupplyNumber = "#00306";
    static constexpr const char* SilverArrowPointSupplyNumber = "#00307";
    static constexpr const char* CompassEmblemSupplyNumber = "#00458";
    static constexpr const char* CompassPointSupplyNumber = "#00459";
    static constexpr const char* LetterSupplyNumber = "#00805";

    std::array<RequirementDef, RequirementSlots> requirements;
    std::array<ActivityBadgeDef, ActivityBadgeCount> activityBadges;
    std::array<FaithInGodSection, FaithInGodSections> faithInGodSections;
    std::array<QString, FaithInGodRequirements> faithInGodRequirements;

    ADVANCEMENT_DEFS() { Init(); }
    Q_DISABLE_COPY_MOVE(ADVANCEMENT_DEFS)

    // These take any number, as it may come from a file: one out of range gives an empty answer.
    static QString ValidityLabel(int years);
    static QString SwimmingLevel(int level);
    static QString DenLevelName(int level);
    const RankDef& OfRank(Rank rank) const;
    QString RankName(Rank rank) const { return OfRank(rank).name; }
    std::span<const ElectiveDef> Electives(Rank rank) const;
    // Award n is the belt loop (n even) or the pin (n odd) of subject n / 2.
    const SubjectAwardDef& SubjectAward(SubjectKind kind, int award) const;

    QString AcademicsAwardName(int award) const { return SubjectAward(SubjectKind::Academic, award).name; }
    QString SportsAwardName(int award) const { return SubjectAward(SubjectKind::Sports, award).name; }
    int TigerElectiveCount() const { return int(Electives(Rank::Tiger).size()); }
    int WolfElectiveCount() const { return int(Electives(Rank::Wolf).size()); }
    int BearElectiveCount() const { return int(Electives(Rank::Bear).size()); }

private:
    void Init();
    void InitRanks();
    void InitElectives();
    void InitActivityBadges();
    void InitSubjects();
    void InitFaithInGod();

    std::array<RankDef, RankSlots> ranks;
    std::array<std::vector<ElectiveDef>, RankSlots> electives;
    std::array<std::array<SubjectAwardDef, AwardSlots>, 2> subjectAwards;
};

inline const ADVANCEMENT_DEFS AdvancementDefs;
