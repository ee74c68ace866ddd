/*
 * Each picker gathers candidates from the indexes and the records, lets the user choose one and
 * has the choice confirmed before its number goes back to the caller. Candidates are read into
 * local records, so the household held in ParentData stays as it is. The adult, POC and parent
 * pickers filter by a pointer to the link field that must still be free, while the sibling picker
 * compares scouts with ParentData. The one shared value changed here is the scout index's current
 * scout, and that only after confirmation.
 */
#include "lanternova/data/dialogs/link_pickers.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/selection.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/gates.h"

#include <set>

namespace {

// The picker comes by value because the names to start at are filled in here. Any ending other
// than Selected becomes NoRecord.
int Pick(CGetSelection picker, const QString& last, const QString& first)
{
    picker.preselect1 = last;
    picker.preselect2 = first;
    return picker.DoModal() == CGetSelection::Selected ? picker.selected : NoRecord;
}

// NoRecord passes through without a question, and a refusal turns a choice into NoRecord, so
// callers have one value to test for both.
int Confirmed(int choice, const char* kind)
{
    const QString text =
        Format("You are about to create a family link to the selected %s record. Doing this will update the record "
               "currently displayed with data from the selected member's record.\n\nClick OK to continue.",
               kind);
    return choice != NoRecord && OKCancel(text, "Link to Existing Data Record") ? choice : NoRecord;
}

// Among the adults or the POCs whose given link is free.
template <class Record>
int PickMember(const auto& index, std::int32_t Record::*link, const QString& caption, const QString& prompt,
               const QString& last, const QString& first)
{
    if (!IsActiveDataSet())
        return NoRecord;
    CGetSelection picker{.caption = caption, .prompt = prompt, .itemName = "member", .cancelCaption = "Create New"};
    Record record;
    for (const int number : index.Records()) {
        if (!record.Read(number))
            break;
        // The link is a pointer to a member, which lets one loop serve both record types and each
        // of their link fields.
        if (record.*link == NoRecord)
            picker.items.push_back({index.FormatName(number), number});
    }
    // With nobody to offer, no dialog opens, and the caller gets the same answer as for "Create
    // New".
    return picker.items.empty() ? NoRecord : Pick(picker, last, first);
}

// Households are reached through their scouts, so one that no scout refers to is not offered.
Entries UnlinkedParents(std::int32_t FamilyMember::*link)
{
    Entries parents;
    std::set<int> seen; // brothers share their parents
    SCOUT_DATA scout;
    PARENT_DATA household;
    for (const int number : ScoutIndex.Records()) {
        if (!scout.Read(number))
            break;
        // The order matters: the range test guards the subscript, and the insertion comes last so
        // that only households in use are remembered. If scouts 2 and 5 both have household 9, the
        // first insertion succeeds and the household is read; the second reports a duplicate and
        // is skipped.
        if (!InRange(scout.household, ParentIndex.used) || !ParentIndex.used[scout.household] ||
            !seen.insert(scout.household).second)
            continue;
        if (!household.Read(scout.household))
            break;
        for (const int person : {Parent1, Parent2, AltRelative}) {
            const FamilyMember& parent = household.Person(person);
            // A household number alone would not tell which of the three persons was meant, so the
            // entry's value combines household and person.
            if (!parent.name.last.IsEmpty() && !parent.name.nickname.IsEmpty() && parent.*link == NoRecord)
                parents.push_back(
                    {Format("%s\t%s", parent.name.last, parent.name.nickname), HouseholdLink(scout.household, person)});
        }
    }
    return parents;
}

bool WantsAnotherSibling()
{
    // The set drops repeated numbers, so 7 and 7 count as one scout and raise no question, while 3
    // and 7 are both listed and asked about.
    const std::set<int> siblings(ParentData.Scouts().begin(), ParentData.Scouts().end());
    QString question = "This following siblings are already linked:\n";
    for (const int scout : siblings)
        question += "\n\t" + ScoutIndex.FormatName(scout);
    return siblings.size() <= 1 ||
           YesNo(question + "\n\nDo you want to add another sibling to this family?", "Link Sibling");
}

} // namespace

int SelectAdultToLink(LinkFrom caller, const QString& last, const QString& first)
{
    if (caller == LinkFrom::Adult)
        return NoRecord;
    // The field tested belongs to the candidate and points back at the caller's kind: an adult
    // already linked to a POC is left out for a POC, but may still be offered for a parent.
    const auto link = caller == LinkFrom::POC ? &ADULT_DATA::pocLink : &ADULT_DATA::householdLink;
    return Confirmed(
        PickMember(AdultIndex, link, "Select Adult", "Please select an Adult to create a link", last, first), "ADULT");
}

int SelectPOCToLink(LinkFrom caller, const QString& last, const QString& first)
{
    if (caller == LinkFrom::POC)
        return NoRecord;
    const auto link = caller == LinkFrom::Adult ? &POC_DATA::adultLink : &POC_DATA::householdLink;
    const int choice = PickMember(POCIndex, link, "Select POC", "Please select a POC to create a link", last, first);
    POC_DATA poc;
    if (choice == NoRecord)
        return NoRecord;
    // The picker returned only a number, so the record is read again for its names. This comes
    // before the confirmation, so that nobody is asked to confirm a link that is then refused.
    // Unlinkable keeps this case apart from NoRecord, which stands for "Create New".
    if (!poc.Read(choice))
        return Unlinkable;
    if (poc.name.last.IsEmpty() || poc.name.first.IsEmpty()) {
        Message(Format("%s cannot be linked, because it has no person's first and last name.",
                       POCIndex.FormatName(choice)));
        return Unlinkable;
    }
    return Confirmed(choice, "POC");
}

int SelectParentToLink(LinkFrom caller, const QString& last, const QString& first)
{
    if (!IsActiveDataSet() || caller == LinkFrom::Parent)
        return NoRecord;
    const CGetSelection picker{
        .caption = "Select Parent",
        .prompt = "Please select a Parent to create a link",
        .items = UnlinkedParents(caller == LinkFrom::Adult ? &FamilyMember::adultLink : &FamilyMember::pocLink),
        .itemName = "parent"};
    return Confirmed(Pick(picker, last, first), "PARENT");
}

SiblingChoice LinkSibling(const QString& last, bool listAll)
{
    if (!IsActiveDataSet()) {
        Message("Links are currently disabled. Family member linking is available only when all four of the personal "
                "data areas (scouts, adults, POCs) have been assigned to the same person.");
        return SiblingChoice::NotOffered;
    }
    if (!WantsAnotherSibling())
        return SiblingChoice::NotOffered;
    CGetSelection picker{.caption = "Select Sibling",
                         .prompt = "If this scout already has a sibling in the unit, please select him from the list",
                         .itemName = "member",
                         .selectCaption = "OK",
                         .helpTopic = "05.01"};
    for (const int scout : ScoutIndex.Records()) {
        // Without listAll, an empty last name matches nobody, so scouts whose names are blank are
        // not taken for brothers.
        if (!ParentData.HasScout(scout) && (listAll || (!last.isEmpty() && ScoutIndex.last[scout] == last)))
            picker.items.push_back({ScoutIndex.FormatName(scout), scout});
    }
    if (picker.items.empty())
        return SiblingChoice::NotOffered;
    const int sibling = Confirmed(Pick(picker, last, {}), "SCOUT");
    if (sibling == NoRecord)
        return SiblingChoice::Cancelled;
    // The index's current scout is set from what Find returns for the record number, not from the
    // number itself. The earlier returns leave it untouched.
    ScoutIndex.current = ScoutIndex.Find(sibling);
    return SiblingChoice::Chosen;
}
