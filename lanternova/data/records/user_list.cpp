/*
 * Keeps lists of activity types, leadership positions and training courses in parallel arrays of
 * fixed length, where one slot number ties a name to its code, unit or other values. The lookups
 * by text go through Find, which reports a miss as NoRecord, and FindFree is the same search for
 * an empty text. Deleting an entry empties its slot in place, so the numbers of the other entries
 * stay as they were.
 */
#include "lanternova/data/records/user_list.h"

#include "kvl/foundation/dialogs/messages.h"

namespace {

constexpr int MaxValidityYears = 5;

// Whether the stored bytes are the name, which is plain ASCII: no other character of the code page is one of those
// in another case.
bool SameAscii(const char* stored, const QString& name, Qt::CaseSensitivity sensitivity)
{
    const auto lower = [](char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + 'a' - 'A') : c; };
    // Relies on Find having matched the lengths first: it reads as many bytes as the name has
    // characters and does not look for an end.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const auto byte = char16_t(static_cast<unsigned char>(stored[i]));
        const char16_t wanted = name[i].unicode();
        if (byte != wanted && (sensitivity == Qt::CaseSensitive || lower(byte) != lower(wanted)))
            return false;
    }
    return true;
}

int Find(const auto& names, const QString& name, Qt::CaseSensitivity sensitivity, int first = 0)
{
    // Decided once for the whole search, so that an ASCII name is compared byte by byte and only
    // other names need the stored text decoded.
    const bool ascii = std::ranges::all_of(name, [](QChar c) { return c.unicode() < 0x80; });
    for (int i = first; InRange(i, names); ++i) {
        // Each stored byte is one character, so a name of another length is passed without decoding it.
        const auto& stored = names[i];
        // The count stops at Limit, so a text that fills its field is not read beyond it.
        if (qsizetype(::strnlen(stored.bytes, stored.Limit)) != name.size())
            continue;
        if (ascii ? SameAscii(stored.bytes, name, sensitivity) : stored.Text().compare(name, sensitivity) == 0)
            return i;
    }
    return NoRecord;
}

int FindFree(const auto& names, int first = 0)
{
    // An empty name has length 0, so the first slot with an empty text matches.
    return Find(names, {}, Qt::CaseSensitive, first);
}

QString DescribeCourse(const QString& name, const QString& code, CourseText form)
{
    if (code.isEmpty())
        return {};
    // A code that is no longer in the list still shows: "X1" without a name becomes
    // "Unknown/Discontinued   (X1)".
    if (name.isEmpty())
        return Format("Unknown/Discontinued   (%s)", code);
    if (form == CourseText::Name)
        return name;
    return form == CourseText::NameAndCode ? Format("%s   (%s)", name, code) : Format("(%s)   %s", code, name);
}

} // namespace

bool USER_LIST::AfterRead()
{
    if (!InRange(fundraiserInProgress, fundraisers))
        fundraiserInProgress = NoRecord;
    // Brings the years into 0 to 5, so 9 becomes 5 and -1 becomes 0, which means that the course
    // does not expire.
    for (std::int32_t& years : trainingValidity)
        years = std::clamp(years, 0, MaxValidityYears);
    return true;
}

QString USER_LIST::ActivityTypeUnit(const QString& name) const
{
    const int slot = FindActivityType(name);
    return slot == NoRecord ? "Amount" : activityTypeUnits[slot].Text();
}

int USER_LIST::FindActivityType(const QString& name) const
{
    return Find(activityTypeNames, name, Qt::CaseSensitive);
}

int USER_LIST::SetActivityType(const QString& name, const QString& unit, std::int32_t color, int minimumPercent)
{
    // Converted to the field's own type before the search, so that the name is compared in the
    // form the slot would hold.
    const decltype(activityTypeNames)::value_type stored = name.trimmed();
    if (stored.IsEmpty())
        return NoRecord;
    // Case is ignored here, unlike in FindActivityType: setting "camping" when "Camping" exists
    // overwrites that slot, spelling included, instead of adding a second one. If the name is new
    // and no slot is free, nothing is stored and NoRecord is returned.
    int slot = Find(activityTypeNames, stored, Qt::CaseInsensitive);
    if (slot == NoRecord)
        slot = FindFree(activityTypeNames);
    if (slot != NoRecord) {
        activityTypeNames[slot] = stored;
        activityTypeUnits[slot] = unit;
        activityTypeColors[slot] = color;
        activityTypeMinimumPercents[slot] = minimumPercent;
    }
    return slot;
}

int USER_LIST::DeleteActivityType(const QString& name)
{
    const int slot = FindActivityType(name);
    if (slot != NoRecord) {
        activityTypeNames[slot].Clear();
        activityTypeUnits[slot].Clear();
        activityTypeColors[slot] = 0;
        activityTypeMinimumPercents[slot] = 0;
    }
    return slot;
}

void USER_LIST::RenameActivityType(const QString& oldName, const QString& newName)
{
    for (auto& name : activityTypeNames) {
        // The check for an empty name keeps free slots from being filled with newName when oldName
        // is empty.
        if (!name.IsEmpty() && name.Text().compare(oldName, Qt::CaseInsensitive) == 0)
            name = newName;
    }
}

QString USER_LIST::PositionName(int position) const
{
    return InRange(position, positionNames) ? positionNames[position].Text() : QString();
}

QString USER_LIST::PositionCode(int position) const
{
    return InRange(position, positionCodes) ? positionCodes[position].Text() : QString();
}

int USER_LIST::AddLeadershipPosition(const QString& name, bool showMessages)
{
    const decltype(positionNames)::value_type stored = name;
    // Starts at 1 because 0 is the answer for a full list, so a position found here cannot be
    // mistaken for that.
    if (const int known = Find(positionNames, stored, Qt::CaseInsensitive, 1); known != NoRecord) {
        if (showMessages)
            Message("Position is already in the list");
        return known;
    }
    // Slots below FirstUserPosition belong to the system's positions and are not used for new
    // ones, even if empty.
    const int position = FindFree(positionNames, FirstUserPosition);
    if (position == NoRecord) {
        if (showMessages)
            Message("Leadership position definitions list is full. Unable to add new position.");
        return 0;
    }
    positionNames[position] = stored;
    positionCodes[position] = CommitteeMemberCode;
    return position;
}

bool USER_LIST::DeleteLeadershipPosition(int position)
{
    if (position < FirstUserPosition) {
        Message("Cannot delete system defined leadership position.");
        return false;
    }
    if (position >= MaxPositions)
        return false;
    // The empty name alone frees the slot; AddLeadershipPosition writes the code anew when it
    // takes it.
    positionNames[position].Clear();
    return true;
}

int USER_LIST::FindTraining(const QString& code) const
{
    // Without this check an empty code would match the first unused course slot.
    return code.isEmpty() ? NoRecord : Find(trainingCodes, code, Qt::CaseInsensitive);
}

QString USER_LIST::TrainingName(const QString& code, CourseText form) const
{
    // Of two courses with one code, the later gives the name.
    QString name;
    // An empty code ends the loop at once through FindTraining, so the later calls of Find are not
    // reached with one.
    for (int i = FindTraining(code); i != NoRecord; i = Find(trainingCodes, code, Qt::CaseInsensitive, i + 1))
        name = trainingNames[i];
    return DescribeCourse(name, code, form);
}

QString USER_LIST::TrainingText(int course, CourseText form) const
{
    if (!InRange(course, trainingNames))
        return {};
    return DescribeCourse(trainingNames[course], trainingCodes[course], form);
}

QString USER_LIST::TrainingCodeFromText(const QString& text)
{
    // Undoes both forms of DescribeCourse. "First Aid   (X1)" is split at the three spaces and
    // bracket, "(X1)   First Aid" at its opening bracket, and both give "X1"; a bare "X1" is kept.
    // Looking for the spaces first lets a name contain brackets, as in "Aid (basic)   (X1)".
    const QString opening = text.contains("   (") ? "   (" : "(";
    const bool bracketed = opening != "(" || text.startsWith(opening);
    const QString rest = bracketed ? text.section(opening, 1) : text;
    return rest.section(')', 0, 0).left(decltype(trainingCodes)::value_type::Limit);
}

QString USER_LIST::TrainingExpiryDate(const QString& code) const
{
    const int course = FindTraining(code);
    if (course == NoRecord || trainingValidity[course] == 0)
        return {};
    // The date lies in the past: a validity of 2 years gives today less 24 months.
    return CDate8::Today().SubtractTime(12 * trainingValidity[course], 0).GetDate();
}

bool USER_LIST::HasExpiringTraining() const
{
    for (int i = 0; i < MaxCourses; ++i) {
        // Years left in a slot without a code do not count.
        if (!trainingCodes[i].IsEmpty() && trainingValidity[i] != 0)
            return true;
    }
    return false;
}
