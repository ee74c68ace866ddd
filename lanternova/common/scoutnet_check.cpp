/*
 * Checks that the unit's records hold the fields ScoutNET needs, and lists the gaps when the user
 * wants to see them. The report reads each member into the shared ScoutData and ParentData, or
 * AdultData, and MissingScoutNETData gets only the kind of record, so the read must come before
 * the check.
 */
#include "lanternova/common/scoutnet_check.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/missing_data.h"

namespace {

void PrintMissing(const QString& whose, ScoutNETRecord kind, bool& headingPending)
{
    const QStringList names = MissingScoutNETData(kind).names;
    if (names.isEmpty())
        return;
    // The heading waits for the first member with something missing, so a group without gaps
    // prints nothing.
    PrintGroup(headingPending);
    PrintParagraph(names.join(", "), {.label = whose, .indent = 2});
    BlankLine();
}

void PrintMembers(const QString& heading, const auto& index, ScoutNETRecord kind, auto read)
{
    Header.group = heading;
    bool headingPending = true;
    for (const int member : index.Records()) {
        // A failed read ends the group, as the check could otherwise judge another member's data
        // under this name.
        if (!read(member))
            break;
        PrintMissing(index.FormatName(member), kind, headingPending);
    }
}

} // namespace

bool CheckScoutNETData()
{
    if (IsScoutNETDataComplete())
        return true;
    if (YesNo("Your unit does not have all of the data items required for the ScoutNET interface. You will not be "
              "permitted to run ScoutNET reports until all of the required items are entered.\n\nWould you like to "
              "see a list of the missing items?",
              "Missing ScoutNET Data") &&
        BuildMissingScoutNETDataReport())
        PreviewReport({});
    // The answer is false even after the list was shown, since viewing it fills in nothing.
    return false;
}

bool BuildMissingScoutNETDataReport()
{
    if (!StartReport())
        return false;
    Header.title = "Scouts/Adults Missing ScoutNET Data Fields";
    StartPage();
    bool noHeading = false;
    PrintMissing("Unit", ScoutNETRecord::Unit, noHeading);
    PrintMembers("Scouts", ScoutIndex, ScoutNETRecord::Scout,
                 [](int scout) { return ScoutData.Read(scout) && ParentData.Read(ScoutData.household); });
    PrintMembers("Adults", AdultIndex, ScoutNETRecord::Adult, [](int adult) { return AdultData.Read(adult); });
    return EndReport();
}
