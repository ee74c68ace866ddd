#pragma once

#include "convertln/edition_2000/records.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/records.h"
#include "convertln/member_areas.h"
#include "kvl/foundation/text/fixed_text.h"
#include "kvl/foundation/text/format.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

// The areas of the step from edition 2000, and what they share.
namespace Edition2000 {

// The edition TS records that the conversion of edition 2000 fills, kept for the whole step as edition TS kept its own:
// in an archive, whose set holds no lists, the areas find the lists as the areas before them left them.
struct Converted {
    RecordTS userList{FileTS::UserList};
    RecordTS unit{FileTS::UnitInfo};
    RecordTS recharter{FileTS::RecharterInfo};
    RecordTS scoutIndex{FileTS::ScoutIndex};
    RecordTS scout{FileTS::ScoutData};
    RecordTS advancement{FileTS::AdvancementOld};
    RecordTS scoutFund{FileTS::ScoutFund};
    RecordTS parentIndex{FileTS::ParentIndex};
    RecordTS household{FileTS::ParentData};
    RecordTS adultIndex{FileTS::AdultIndex};
    RecordTS adult{FileTS::AdultData};
    RecordTS adultFund{FileTS::AdultFund};
    RecordTS pocIndex{FileTS::POCIndex};
    RecordTS poc{FileTS::POCData};
    RecordTS activities{FileTS::Activity};
    RecordTS attendance{FileTS::Attend};
};

// The records of the step that runs; new ones for each.
Converted& Current();

// True when the files are those of a pack-level system of edition 2000 whose dens have all been uploaded.
bool CheckDensUploaded(const QString& source);
// The areas of the step, each true when it converted to the end. The archive flag chooses the archive's names.
bool ConvertUnitInfo(const QString& source);
bool ConvertDefinitions(const QString& source, bool archive);
bool ConvertScouts(const QString& source, bool archive);
bool ConvertAdults(const QString& source, bool archive);
bool ConvertPOCs(const QString& source);
bool ConvertPackActivities(const QString& source);
bool ConvertDenActivities(const QString& source);
bool ConvertRecharterInfo(const QString& source);

// What the member areas share.

// Edition TS's index in edition 2000's order. Its free numbers follow in ascending order, up to the capacity, since
// edition 2000's own list of them is not to be trusted with an index.
template <class Index>
void CopyOrder(RecordTS& record, const std::vector<int>& listed)
{
    Index& index = record.As<Index>();
    const int capacity = int(index.order.size()) - 1;
    std::vector<bool> taken(capacity);
    int position = 1;
    for (const int number : listed) {
        index.order[position++] = number;
        taken[number] = true;
    }
    for (int number = 0; number < capacity; ++number) {
        if (!taken[number])
            index.order[position++] = number;
    }
    index.position = 1;
}

// Calls copy(to field, from field) for the fields that a scout's and an adult's general records of edition 2000 keep
// alike.
template <class To, class From, class Copies>
void CopyMemberGeneral2000(const To& to, const From& from, Copies& copy)
{
    copy(to.name.first, from.first);
    copy(to.name.initial, from.initial);
    copy(to.birthDate, from.birthDate);
    copy(to.ssn, from.ssn);
    copy(to.boysLife, from.boysLife);
}

// The same for their personal records.
template <class To, class From, class Copies>
void CopyMemberPersonal2000(const To& to, const From& from, Copies& copy)
{
    copy(to.name.last, from.last);
    copy(to.name.nickname, from.first);
    copy(to.email, from.email, 49);
    copy(to.joinedUnit, from.joinedUnit);
}

// The notes of edition 2000: a long one when it has more than a line, else the first 149 characters of it.
template <class To, class From>
void ConvertNotes(To& to, const Record2000& record, const From& from)
{
    const QString notes = record.Text(from.longNote, sizeof(to.longNote));
    if (const int count = from.longNoteLines; count > 1) {
        to.longNote = notes;
        to.longNoteLines = count - 1;
    } else {
        to.shortNote = notes;
    }
}

// Lines of a label, two blanks and a value, for each of the four extra fields that has a value. The labels are the
// definitions' four for such fields.
template <std::size_t N>
void ConvertOtherFields(FixedText<400>& to, const Record2000& from, const std::array<FixedText<N>, 4>& values,
                        const Record2000& definitions, const std::array<FixedText<10>, 4>& labels)
{
    QStringList lines;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const QString text = from.Text(values[k]);
        if (!text.isEmpty())
            lines << Format("%s  %s", definitions.Text(labels[k]), text);
    }
    to = lines.join("\r\n");
}

// By the names of the member's record.
template <class Index, class Member>
bool AddToIndex(RecordTS& index, const RecordTS& record, int number)
{
    const NAME_TS& name = record.As<Member>().name;
    const int position = AddToIndexTS(index, name.last, name.nickname, false, number);
    index.As<Index>().position = position;
    return position != 0;
}

// The members that the index lists, once the area has read what it reads first and made its new files (ready);
// nothing when it could not, or when the index cannot be.
inline std::optional<std::vector<int>> Listed2000(bool ready, const Record2000& index)
{
    return ready ? Listed2000(index) : std::nullopt;
}

// Edition 2000's indexes hold no names: a member whose own records cannot be read is left out, as he would be a
// member without a name. Each record that cannot be read is noted.
MemberRead ReadMember2000(std::initializer_list<Record2000*> records, const QString& source, int number,
                          const QString& kind);

// The advancement of a scout, from his advancement, special awards, sports and Tiger Cub records.
void ConvertRankDates(RecordTS& record, const Record2000& fromRecord);
bool ConvertBadges(RecordTS& record, const Record2000& fromRecord);
bool ConvertAwards(RecordTS& record, const Record2000& specialRecord, const Record2000& sportsRecord,
                   const Record2000& tigerRecord);

} // namespace Edition2000
