#include "lanternova/data/records/advancement_defs.h"

#include "lanternova/data/records/advancement_tables.h"
#include "lanternova/data/records/record.h"

using namespace AdvancementTables;

namespace {

// A plain run starts at 'a', 'A' or '1'.
QString Numbering(Parts parts, char first)
{
    if (parts.list)
        return parts.list;
    QStringList items;
    for (int i = 0; i < parts.count; ++i)
        items << (first == '1' ? QString::number(i + 1) : QString(QChar(first + i)));
    return items.join(',');
}

QString NameAt(const auto& names, int index)
{
    return InRange(index, names) ? names[index] : "";
}

} // namespace

QString NumberedElective(int elective)
{
    return QString("Elective %1").arg(elective + 1);
}

QStringList NumberingItems(const QString& numbering)
{
    return numbering.split(',', Qt::SkipEmptyParts);
}

QString BadgeGroupName(BadgeGroup group)
{
    switch (group) {
    case Community:
        return "Community";
    case Mental:
        return "Mental";
    case Outdoor:
        return "Outdoor";
    case Physical:
        return "Physical";
    case Technology:
        return "Technology";
    }
    return {};
}

QString ADVANCEMENT_DEFS::ValidityLabel(int years)
{
    return NameAt(ValidityLabels, years);
}

QString ADVANCEMENT_DEFS::SwimmingLevel(int level)
{
    return NameAt(SwimmingLevels, level);
}

QString ADVANCEMENT_DEFS::DenLevelName(int level)
{
    return NameAt(DenLevelNames, level);
}

const RankDef& ADVANCEMENT_DEFS::OfRank(Rank rank) const
{
    return ranks[InRange(int(rank), ranks) ? int(rank) : int(Rank::None)];
}

std::span<const ElectiveDef> ADVANCEMENT_DEFS::Electives(Rank rank) const
{
    return electives[InRange(int(rank), electives) ? int(rank) : int(Rank::None)];
}

const SubjectAwardDef& ADVANCEMENT_DEFS::SubjectAward(SubjectKind kind, int award) const
{
    static const SubjectAwardDef none;
    const auto& awards = subjectAwards[int(kind)];
    return InRange(award, awards) ? awards[award] : none;
}

void ADVANCEMENT_DEFS::Init()
{
    InitRanks();
    InitElectives();
    InitActivityBadges();
    InitSubjects();
    InitFaithInGod();
}

void ADVANCEMENT_DEFS::InitRanks()
{
    const struct {
        Rank rank;
        const char* name;
        const char* supplyNumber;
        std::span<const RequirementRow> rows;
        const char* badgeNumber;
    } table[] = {
        {Rank::Bobcat, "Bobcat", "#00370", BobcatRows, "9"},
        {Rank::Tiger, "Tiger", "#80369", TigerRows, "6"},
        {Rank::Wolf, "Wolf", "#00371", WolfRows, "13"},
        {Rank::Bear, "Bear", "#00374", BearRows, "25"},
        {Rank::Webelos, "Webelos", "#00043", WebelosRows, "9"},
        {Rank::ArrowOfLight, "Arrow Of Light", "#00044", ArrowOfLightRows, "8"},
    };
    int next = 0;
    for (const auto& entry : table) {
        const int count = int(entry.rows.size());
        ranks[int(entry.rank)] = {.name = entry.name,
                                  .supplyNumber = entry.supplyNumber,
                                  .first = next,
                                  .last = next + count,
                                  .requirements = std::span(requirements).subspan(next, count),
                                  .groups = {{0, count, count}}};
        for (const RequirementRow& row : entry.rows)
            requirements[next++] = {row.number, row.title, row.text, Numbering(row.parts, 'a')};
        requirements[next++] = {entry.badgeNumber, "Badge Earned", {}, {}};
    }
    ranks[int(Rank::Bear)].groups = {{0, 2, 1}, {2, 5, 3}, {7, 6, 4}, {13, 11, 4}};
}

void ADVANCEMENT_DEFS::InitElectives()
{
    const auto fill = [this](Rank rank, std::span<const ElectiveRow> rows) {
        for (const ElectiveRow& row : rows)
            electives[int(rank)].push_back({row.name, Numbering(row.parts, 'A')});
    };
    for (int elective = 0; elective < TigerElectives; ++elective)
        electives[int(Rank::Tiger)].push_back({NumberedElective(elective), {}});
    fill(Rank::Wolf, WolfElectiveRows);
    fill(Rank::Bear, BearElectiveRows);
}

void ADVANCEMENT_DEFS::InitActivityBadges()
{
    for (int i = 0; const BadgeRow& row : BadgeRows) {
        const QString name = QString("%1 (%2)").arg(row.name).arg(char(row.group));
        activityBadges[i++] = {name, row.group, row.text, Numbering(row.parts, '1'), row.supplyNumber};
    }
}

void ADVANCEMENT_DEFS::InitSubjects()
{
    const auto fill = [this](SubjectKind kind, std::span<const SubjectRow> rows) {
        auto& awards = subjectAwards[int(kind)];
        for (int i = 0; const SubjectRow& row : rows) {
            const QString subject = row.name;
            awards[i++] = {subject + " Loop", subject, "1,2,3", row.loopSupplyNumber};
            awards[i++] = {subject + " Pin", subject, Numbering(row.pinParts, '1'), row.pinSupplyNumber};
        }
    };
    fill(SubjectKind::Academic, AcademicRows);
    fill(SubjectKind::Sports, SportRows);
}

void ADVANCEMENT_DEFS::InitFaithInGod()
{
    const struct {
        const char* name;
        int count = 0;
        const char* item = "Activity %1";
    } table[] = {
        {"Learning/Living the Gospel", 10},
        {"Serving Others", 10},
        {"Developing Talents", 10},
        {"Preparing for the Priesthood", 5},
        {"Articles of Faith", 13, "Article of Faith %1"},
        {"Testimony"},
        {"Interview"},
        {"Faith In God Complete"},
    };
    for (int i = 0, next = 0; const auto& section : table) {
        faithInGodSections[i++] = {section.name, next, section.count};
        for (int number = 1; number <= section.count; ++number)
            faithInGodRequirements[next++] = QString(section.item).arg(number);
    }
}
