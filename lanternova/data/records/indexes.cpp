#include "lanternova/data/records/indexes.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/data/records/member_checks.h"
#include "lanternova/data/records/preferences.h"

namespace {

// The padding puts "Smith" before "Smithson" whatever the first names.
QString PersonKey(const QString& last, const QString& first)
{
    return last.leftJustified(decltype(FULL_NAME::last)::Limit) + first;
}

QString Shortened(const QString& name, bool toInitial)
{
    return toInitial ? name.left(1) : name;
}

} // namespace

template <class Index, RecordFile File>
int NameIndex<Index, File>::Insert(const QString& key, const QString& shownName, bool askOnDuplicate, int number,
                                   bool inNameOrder)
{
    const Index& index = static_cast<Index&>(*this);
    if (index.count >= Index::Capacity) {
        Message(Format("The maximum number of %s has already been reached.", Index::Members));
        return 0;
    }
    if (!inNameOrder) {
        const int last = index.count + 1;
        return this->TakeNumber(last, number) == NoRecord ? 0 : last;
    }
    const auto place = this->Search(key, [&](int record) { return index.SortKey(record); });
    if (place.taken && askOnDuplicate && !YesNo(Index::DuplicateQuestion, shownName))
        return 0;
    return this->TakeNumber(place.position, number) == NoRecord ? 0 : place.position;
}

template <class Index, RecordFile File>
int MemberIndex<Index, File>::Add(const QString& last, const QString& first, const QString& initial,
                                  const QString& suffix, bool askOnDuplicate, int number, bool inNameOrder)
{
    const QString key = inNameOrder ? PersonKey(last, first) : QString();
    const int position = this->Insert(key, last + ", " + first, askOnDuplicate, number, inNameOrder);
    if (position == 0)
        return 0;
    Index& index = static_cast<Index&>(*this);
    const int record = index.RecordAt(position);
    index.last[record] = last;
    index.first[record] = first;
    index.initial[record] = initial;
    index.suffix[record] = suffix;
    return position;
}

template <class Index, RecordFile File>
int MemberIndex<Index, File>::Add(const FULL_NAME& name, bool askOnDuplicate, int number, bool inNameOrder)
{
    const bool formal = Preferences.formalNames || name.nickname.IsEmpty();
    return Add(name.last, formal ? name.first : name.nickname, name.initial, name.suffix, askOnDuplicate, number,
               inNameOrder);
}

template <class Index, RecordFile File>
int MemberIndex<Index, File>::Delete(int position)
{
    Index& index = static_cast<Index&>(*this);
    const int record = this->FreeNumber(position);
    if (InRange(record, index.last)) {
        index.last[record].Clear();
        index.first[record].Clear();
        index.initial[record].Clear();
        index.suffix[record].Clear();
    }
    return record;
}

template <class Index, RecordFile File>
QString MemberIndex<Index, File>::FormatName(int number, bool protectedForm) const
{
    const Index& index = static_cast<const Index&>(*this);
    if (!InRange(number, index.last))
        return {};
    const QString name = Shortened(index.last[number], protectedForm && Preferences.hide.lastNameToInitial) +
                         (protectedForm ? ", " : ",   ") +
                         Shortened(index.first[number], protectedForm && Preferences.hide.firstNameToInitial);
    return Preferences.formalNames ? Format("%s %s %s", name, index.initial[number], index.suffix[number]) : name;
}

template <class Index, RecordFile File>
QString MemberIndex<Index, File>::SortKey(int number) const
{
    const Index& index = static_cast<const Index&>(*this);
    return PersonKey(index.last[number], index.first[number]);
}

template struct MemberIndex<SCOUT_INDEX, RecordFile::ScoutIndex>;
template struct MemberIndex<ADULT_INDEX, RecordFile::AdultIndex>;

bool SCOUT_INDEX::AfterRead()
{
    for (std::int32_t& level : swimmingLevel)
        KeepBelow(level, SwimmingLevelCount);
    return true;
}

int POC_INDEX::Add(const QString& lastName, const QString& firstName, const QString& middleInitial,
                   const QString& courtesyTitle, POCKind listedAs, bool askOnDuplicate, int number, bool inNameOrder)
{
    const bool person = listedAs != POCKind::Organization;
    const QString key = !inNameOrder ? QString() : person ? PersonKey(lastName, firstName) : lastName;
    const int position =
        Insert(key, person ? lastName + ", " + firstName : lastName, askOnDuplicate, number, inNameOrder);
    if (position == 0)
        return 0;
    const int record = RecordAt(position);
    kind[record] = listedAs;
    organization[record] = person ? QString() : lastName;
    last[record] = person ? lastName : QString();
    first[record] = person ? firstName : QString();
    initial[record] = person ? middleInitial : QString();
    title[record] = person ? courtesyTitle : QString();
    return position;
}

int POC_INDEX::Add(const POC_DATA& poc, bool askOnDuplicate, int number, bool inNameOrder)
{
    const QString name = poc.kind == POCKind::Organization ? poc.employer.Text() : poc.name.last.Text();
    const int position =
        Add(name, poc.name.first, poc.name.initial, poc.name.title, poc.kind, askOnDuplicate, number, inNameOrder);
    if (position != 0)
        category[RecordAt(position)] = poc.category;
    return position;
}

int POC_INDEX::Delete(int position, bool clearExtra)
{
    const int record = FreeNumber(position);
    if (!InRange(record, last))
        return record;
    last[record].Clear();
    first[record].Clear();
    initial[record].Clear();
    title[record].Clear();
    if (clearExtra) {
        category[record] = NoRecord;
        kind[record] = POCKind::Person;
        organization[record].Clear();
    }
    return record;
}

QString POC_INDEX::FormatName(int number, bool asPerson) const
{
    if (!InRange(number, last))
        return {};
    if (kind[number] == POCKind::Organization && !asPerson)
        return organization[number];
    if (Preferences.formalNames)
        return Format("%s,   %s %s %s", last[number], title[number], first[number], initial[number]);
    return Format("%s,   %s", last[number], first[number]);
}

QString POC_INDEX::SortKey(int number) const
{
    return kind[number] == POCKind::Organization ? organization[number].Text() : PersonKey(last[number], first[number]);
}

bool POC_INDEX::AfterRead()
{
    for (std::int32_t& number : category)
        KeepBelow(number, POCCategoryCount, NoRecord);
    return true;
}

int PARENT_INDEX::Allocate()
{
    const auto free = std::ranges::find(used, 0);
    if (free == used.end()) {
        Error("Error in parent file.  Cannot save data.", "Parent File");
        return NoRecord;
    }
    *free = 1;
    return free - used.begin();
}

void PARENT_INDEX::Free(int household)
{
    if (InRange(household, used))
        used[household] = 0;
}

std::vector<int> PARENT_INDEX::Records() const
{
    std::vector<int> households;
    for (int household = 0; household < MaxHouseholds; ++household) {
        if (used[household])
            households.push_back(household);
    }
    return households;
}
