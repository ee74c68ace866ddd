/*
 * Derives a leader's training status and the dates shown beside it from the courses in the adult's
 * record. GetTrainedStatus first fills the date columns from the courses taken, then lets the
 * position decide which columns apply and which rule gives the status. Two separate helpers tell
 * whether a course has expired and when it was last taken.
 */
#include "lanternova/data/rules/trained_status.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/text_lists.h"
#include "lanternova/data/records/user_list.h"

namespace {

constexpr char NotApplicable[] = "N/A";
// In the order of TrainedColumn, whose values serve as indexes here; a change to one needs the
// same change to the other.
constexpr std::array ColumnCourses = {"WA01", "C40", "C60", "C41", "C42", "C61"};
constexpr char NewLeaderEssentials[] = "A01"; // the forerunner of This Is Scouting
constexpr char OldBasicTraining[] = "C20";
constexpr char TrainerDevelopment[] = "D69";
constexpr char CharteredOrgRepTraining[] = "D72";
constexpr char CommitteeFastStart[] = "CF4";

struct Requirement {
    QStringList positionCodes;
    TrainedColumn column;
    const char* fastStart;
};

const Requirement Requirements[] = {
    {{"CM", "CA"}, CubmasterColumn, "CF3"},
    {{"TL"}, TigerColumn, "CF6"},
    {{"DL", "DA"}, DenColumn, "CF1"},
    {{"WL", "WA"}, WebelosColumn, "CF2"},
    {{"CC", "MC"}, CommitteeColumn, CommitteeFastStart},
};

// Any code that contains the Fast Start code counts.
bool HasFastStart(const ADULT_DATA& adult, const char* code)
{
    return std::ranges::any_of(adult.training.code, [&](const QString& taken) { return taken.contains(code); });
}

QString LeaderStatus(const ADULT_DATA& adult, const Requirement& needed)
{
    const bool basic = adult.HasTraining(ColumnCourses[BasicColumn]) || adult.HasTraining(NewLeaderEssentials);
    const bool specific = adult.HasTraining(ColumnCourses[needed.column]);
    if (basic && specific)
        return "T";
    // Tested before the partial status, so the old course outranks a single new one, but not both
    // together.
    if (adult.HasTraining(OldBasicTraining))
        return "T*";
    return basic || specific ? "P" : HasFastStart(adult, needed.fastStart) ? "F" : "";
}

QString PackTrainerStatus(const ADULT_DATA& adult)
{
    if (adult.HasTraining(TrainerDevelopment))
        return "T";
    return adult.HasTraining(OldBasicTraining) ? "T*" : HasFastStart(adult, CommitteeFastStart) ? "F" : "";
}

} // namespace

QString GetTrainedStatus(const QString& positionCode, TrainedDates& dates, const ADULT_DATA& adult)
{
    dates = {};
    for (int entry = 0; entry < TrainingList::Capacity; ++entry) {
        const QString code = adult.training.code[entry].Text().toUpper();
        // Both basic courses share the first column. Where several entries fall in one column, the
        // last in the list sets the date.
        if (const int column = code == NewLeaderEssentials ? BasicColumn : StringIndex(ColumnCourses, code);
            column >= 0)
            dates[column] = DisplayDate(adult.training.date[entry]);
    }
    for (const Requirement& needed : Requirements) {
        if (!needed.positionCodes.contains(positionCode))
            continue;
        // Starts after the basic column, whose date applies to each position in the table.
        for (int column = CubmasterColumn; column < TrainedColumns; ++column) {
            if (column != needed.column)
                dates[column] = NotApplicable;
        }
        return LeaderStatus(adult, needed);
    }
    if (positionCode == "PT") {
        dates.fill(NotApplicable);
        return PackTrainerStatus(adult);
    }
    // The dates found above stay as they are for this position, and also for those that need no
    // training.
    if (positionCode == "CR")
        return adult.HasTraining(CharteredOrgRepTraining) ? "T" : "";
    return NotApplicable;
}

bool TrainingExpired(const QString& code, const QString& date)
{
    // A course taken on the expiry date itself has not expired; a missing code or date does not
    // count as expired.
    return !code.isEmpty() && !date.isEmpty() && CDate8(date) < CDate8(UserList.TrainingExpiryDate(code));
}

std::optional<QString> LatestCourseDate(const TrainingList& training, const QString& code,
                                        const std::function<bool(const QString& date)>& counts)
{
    std::optional<QString> latest;
    if (code.trimmed().isEmpty())
        return latest;
    for (int entry = 0; entry < TrainingList::Capacity; ++entry) {
        const QString date = training.date[entry];
        // Dates are compared as stored text, so that form must sort by time. The first match is
        // taken even when its date is empty, and any later match with a date replaces it.
        if (training.code[entry].Text().compare(code.trimmed(), Qt::CaseInsensitive) == 0 &&
            (!counts || counts(date)) && (!latest || date > *latest))
            latest = date;
    }
    return latest;
}
