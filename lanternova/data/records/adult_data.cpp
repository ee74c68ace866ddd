#include "lanternova/data/records/adult_data.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/data/records/dated_entries.h"
#include "lanternova/data/records/member_checks.h"
#include "lanternova/data/records/user_list.h"

void LeadershipHistory::Sort()
{
    SortTogether(StringDescending, from, title, to);
    // An entry without a date is in use all the same.
    const auto usedFirst = [](const auto& a, const auto& b) { return !a.IsEmpty() && b.IsEmpty(); };
    SortTogether(usedFirst, title, from, to);
}

void TrainingList::Sort()
{
    SortTogether(StringDescending, date, code);
    std::vector<QString> names;
    for (const auto& course : code)
        names.push_back(UserList.TrainingName(course, CourseText::NameAndCode));
    SortTogether(StringAscendingCompact, names, code, date);
}

void ADULT_DATA::AddLeadershipHistory(const QString& title, const QString& from, const QString& to, bool warn)
{
    history.Sort();
    if (!history.title.back().IsEmpty()) {
        if (warn)
            Message("Leadership History is full. Deleting oldest position to make room for new one.");
        if (StringAscending(from, history.from.back()))
            return;
    }
    history.title.back() = title;
    history.from.back() = from;
    history.to.back() = to;
    history.Sort();
}

void ADULT_DATA::DeleteLeadershipHistory(int entry)
{
    if (!InRange(entry, history.title))
        return;
    history.title[entry].Clear();
    history.from[entry].Clear();
    history.to[entry].Clear();
    history.Sort();
}

bool ADULT_DATA::AddTraining(const QString& code, const QString& date)
{
    const std::optional<int> slot = FindEmpty(training.code);
    if (!slot)
        return false;
    training.code[*slot] = code;
    training.date[*slot] = date;
    training.Sort();
    return true;
}

int ADULT_DATA::TrainingCount() const
{
    return CountEntries(training.code);
}

bool ADULT_DATA::HasTraining(const QString& code, const QString& date) const
{
    return FindDatedEntry(training.code, training.date, code, date) != NoRecord;
}

bool ADULT_DATA::CheckLinks()
{
    CheckHouseholdLink(householdLink);
    KeepBelow(pocLink, MaxPOCs, NoRecord);
    return true;
}

bool ADULT_DATA::AfterRead()
{
    CheckMemberFields(*this);
    for (std::int32_t& position : positions.index)
        KeepBelow(position, MaxPositions);
    for (std::int32_t& den : positions.den)
        KeepBelow(den, MaxDens, UnassignedDen);
    // An earlier edition stored this.
    if (medical.healthFormB.Text().compare("N/A", Qt::CaseInsensitive) == 0)
        medical.healthFormB.Clear();
    return true;
}
