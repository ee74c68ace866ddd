#include "lanternova/exchange/delimited/award_import.h"

#include "kvl/foundation/text/format.h"

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/scout_data.h"

namespace {

bool Same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Last and first name must match; a match of initial and suffix wins, then of the initial, then of the suffix, then
// the first in name order.
template <class Index>
int FindByName(const Index& index, const QString& last, const QString& first, const QString& initial,
               const QString& suffix)
{
    int best = NoRecord;
    int level = 0;
    for (const int number : index.Records()) {
        if (!Same(index.last[number], last) || !Same(index.first[number], first))
            continue;
        const bool sameInitial = Same(index.initial[number], initial);
        const bool sameSuffix = Same(index.suffix[number], suffix);
        if (sameInitial && sameSuffix)
            return number;
        if (sameInitial) {
            best = number;
            level = 3;
        } else if (level < 3 && sameSuffix) {
            best = number;
            level = 3;
        } else if (best == NoRecord) {
            best = number;
            level = 2;
        }
    }
    return best;
}

// The dates of a line, each read in the order that the file shows for its column; one that cannot be read, or that
// could be read either way, is named with what it dates.
struct LineDates {
    const FileDateOrders& orders;
    FieldLine& line;

    QString Of(const QStringList& fields, int column, const QString& what, bool statusWords = false)
    {
        line.dateOrder = orders.Of(column);
        line.bothOrders = orders.BothOrders();
        return ReadImportDate(what, fields.value(column), line, statusWords);
    }
};

// Pairs of a name and a date from the fifth column on, up to the first empty name; a pair without a date is left out.
void FillPairs(const QStringList& fields, int capacity, LineDates& dates, auto store)
{
    int entry = 0;
    for (int column = 4; entry < capacity && !fields.value(column).isEmpty(); column += 2) {
        const QString date = dates.Of(fields, column + 1, fields[column].left(40));
        if (!date.isEmpty())
            store(entry++, fields[column], date);
    }
}

void FillSubjects(SubjectKind kind, const QStringList& fields, LineDates& dates)
{
    SubjectAwards& cub = Advancement.Subjects(kind, false);
    SubjectAwards& webelos = Advancement.Subjects(kind, true);
    cub = webelos = SubjectAwards{};
    const QString becameWebelos = ScoutData.becameWebelos;
    for (int column = 4; !fields.value(column).isEmpty(); column += 2) {
        const QString text = fields[column].toLower();
        int subject = 0;
        while (subject < SubjectSlots) {
            const QString name = AdvancementDefs.SubjectAward(kind, 2 * subject).subject.toLower();
            if (!name.isEmpty() && text.contains(name))
                break;
            ++subject;
        }
        const QString date = dates.Of(fields, column + 1, fields[column].left(40));
        if (subject == SubjectSlots || date.isEmpty())
            continue;
        const QString end = text.right(5);
        const int slot = 2 * subject + (end.contains(" pin") || end.contains("(pin)") || end.contains("-pin") ? 1 : 0);
        // Without the day he became a Webelos, the first date of an award is a Cub's, a repeat a Webelos's.
        const bool beforeWebelos = becameWebelos.isEmpty() ? cub.dates[slot].IsEmpty() : date < becameWebelos;
        (beforeWebelos ? cub : webelos).dates[slot] = date;
    }
}

AwardUpdate Result(bool written)
{
    return written ? AwardUpdate::Done : AwardUpdate::Failed;
}

// The adult's awards or courses, replaced by the pairs of the line, each name or code cut to the width given, and
// sorted.
template <class List, class Texts>
AwardUpdate ReplaceAdultList(int number, const QStringList& fields, List ADULT_DATA::*member, Texts List::*texts,
                             int width, LineDates& dates)
{
    if (!AdultData.Read(number))
        return AwardUpdate::Failed;
    List& list = AdultData.*member;
    list = {};
    FillPairs(fields, List::Capacity, dates, [&](int entry, const QString& text, const QString& date) {
        (list.*texts)[entry] = text.left(width);
        list.date[entry] = date;
    });
    list.Sort();
    return Result(AdultData.Write(number));
}

} // namespace

int FindScoutByName(const QString& last, const QString& first, const QString& initial, const QString& suffix)
{
    return FindByName(ScoutIndex, last, first, initial, suffix);
}

int FindAdultByName(const QString& last, const QString& first, const QString& initial, const QString& suffix)
{
    return FindByName(AdultIndex, last, first, initial, suffix);
}

AwardUpdate UpdateMemberList(ImportArea area, const QStringList& fields, const FileDateOrders& orders, FieldLine& line)
{
    LineDates dates{orders, line};
    // Names are matched as they are stored, in the nearest letters.
    const QString last = NearestLetters(fields.value(0)).left(19);
    const QString first = NearestLetters(fields.value(1)).left(15);
    const QString initial = NearestLetters(fields.value(2)).left(1);
    const QString suffix = NearestLetters(fields.value(3)).left(4);
    const bool adult = area == ImportArea::AdultAwards || area == ImportArea::AdultTraining;
    const int number =
        adult ? FindAdultByName(last, first, initial, suffix) : FindScoutByName(last, first, initial, suffix);
    if (number == NoRecord)
        return AwardUpdate::Skipped;

    switch (area) {
    case ImportArea::AdultAwards:
        return ReplaceAdultList(number, fields, &ADULT_DATA::specialAwards, &SpecialAwardList::name, 29, dates);
    case ImportArea::AdultTraining:
        return ReplaceAdultList(number, fields, &ADULT_DATA::training, &TrainingList::code, 9, dates);
    default:
        break;
    }

    const bool subjects = area == ImportArea::AcademicAwards || area == ImportArea::SportsAwards;
    if ((subjects && !ScoutData.Read(number)) || !Advancement.Read(number))
        return AwardUpdate::Failed;
    switch (area) {
    case ImportArea::RankDates:
        for (int entry = 0; entry < RequirementSlots; ++entry)
            Advancement.requirementDates[entry] = dates.Of(fields, 4 + entry, Format("column %d", 5 + entry), true);
        Advancement.rankReported = {};
        Advancement.rankPresented = {};
        break;
    case ImportArea::ActivityBadges:
        for (int badge = 0; badge < ActivityBadgeCount; ++badge)
            Advancement.activityBadgeDates[badge] = dates.Of(fields, 4 + badge, Format("column %d", 5 + badge), true);
        break;
    case ImportArea::AcademicAwards:
        FillSubjects(SubjectKind::Academic, fields, dates);
        break;
    case ImportArea::SportsAwards:
        FillSubjects(SubjectKind::Sports, fields, dates);
        break;
    case ImportArea::ScoutAwards:
        Advancement.specialAwards = {};
        FillPairs(fields, SpecialAwardList::Capacity, dates, [](int entry, const QString& name, const QString& date) {
            Advancement.specialAwards.name[entry] = name.left(29);
            Advancement.specialAwards.date[entry] = date;
        });
        Advancement.specialAwards.Sort();
        break;
    default:
        return AwardUpdate::Skipped;
    }
    return Result(Advancement.Write(number));
}
