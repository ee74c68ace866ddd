/*
 * Goes through the scouts' records, lists the ranks whose dates break the rules, and puts
 * contradictory marks in order. CheckScout gathers the errors of one scout and saves the record if
 * its marks changed; the caller then shows a message, writes the list to a file and opens it. Rank
 * dates are reported but not altered.
 */
#include "lanternova/data/rules/validate_advancement.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/rank_checks.h"

namespace {

constexpr char Explanation[] =
    "Lanternova incorporates most of the BSA advancement rules and will monitor your scouts' advancement to help "
    "ensure compliance with published guidelines.\r\n\r\n"
    "The ranks below do not meet those rules. No date has been removed. To correct them, choose\r\n"
    "Advancement > Individual Scout.\r\n\r\n";

// Says what it did; nothing when the marks were in order.
QString CorrectMarks(const AwardView<ADVANCEMENT>& badge)
{
    // The view refers to the record's own fields, so these assignments change the record. This
    // case must come first, or a presented badge without a date would be marked reported instead
    // of being cleared.
    if (badge.date.IsEmpty() && (badge.reported || badge.presented)) {
        badge.reported = badge.presented = 0;
        return "Marked reported or presented without a date; the marks were cleared";
    }
    if (badge.presented && !badge.reported) {
        badge.reported = 1;
        return "Marked presented but not reported; it is now marked reported";
    }
    return {};
}

bool CheckScout(int scout, Rank above, std::vector<AdvancementError>& errors)
{
    ADVANCEMENT record;
    if (!record.Read(scout))
        return false;
    bool corrected = false;
    for (const Rank rank : AllRanks) {
        // Ranks up to the given one are passed over, for faults as well as for marks.
        if (rank <= above)
            continue;
        QStringList reasons = FindRankFaults(record, rank);
        if (const QString correction = CorrectMarks(record.OfRank(rank).badge); !correction.isEmpty()) {
            reasons << correction;
            corrected = true;
        }
        for (const QString& reason : reasons)
            errors.push_back({scout, rank, record.RankDate(rank), reason});
    }
    // Saved once after the last rank, and just when a mark was changed; a failed write makes the
    // check fail.
    return !corrected || record.Write(scout);
}

} // namespace

bool ValidateAdvancementDates(const std::array<Rank, MaxScouts>& earlierRanks)
{
    std::vector<AdvancementError> errors;
    // Stops at the first scout whose record cannot be read or saved; errors gathered until then
    // are still reported below.
    const bool checkedAll = std::ranges::all_of(
        ScoutIndex.Records(), [&](int scout) { return CheckScout(scout, earlierRanks[scout], errors); });
    if (errors.empty())
        return checkedAll;
    Message("One or more of your scouts has invalid information in their advancement records.\n\nPrint the following "
            "list for use as a reference for correcting the problems.");
    // An empty path means that writing failed and the user has already been told.
    if (const QString log = LogAdvancementErrors(errors); !log.isEmpty())
        OpenDocument(log, Format("The list could not be opened. You will find it in %s", log));
    // False even when each record was checked, because errors were found; corrected marks count
    // among them.
    return false;
}

QString LogAdvancementErrors(const std::vector<AdvancementError>& errors)
{
    QString text = Explanation;
    for (const auto& [scout, rank, date, reason] : errors) {
        text += Format("%-30s %-15s %-9s %s\r\n", ScoutIndex.FormatName(scout), AdvancementDefs.RankName(rank),
                       DisplayDate(date), reason);
    }
    // The name is fixed, so a new list takes the place of the previous one.
    const QString path = JoinPath(FileDir[DataSet::Program], "Import Errors.txt");
    if (ReplaceFile(path, ToCodePage(text)))
        return path;
    Error(Format("Unable to write %s", path));
    return {};
}
