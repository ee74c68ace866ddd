/*
 * Finds which fields the ScoutNET interface needs are missing from the unit, an adult or a scout
 * with his family. Each check walks its fields in a fixed order through a Checklist, which numbers
 * them, collects the missing names and builds the question for the user. The checks look at the
 * global records as they stand, so the caller must have loaded them, with the scout's own
 * household in ParentData. IsScoutNETDataComplete does that loading itself for every scout and
 * adult.
 */
#include "lanternova/data/rules/missing_data.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/unit_formats.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

namespace {

// Numbers the items as they are named, and keeps those that are missing.
class Checklist {
public:
    explicit Checklist(const QString& intro) { result.prompt = intro; }

    void Item(const QString& name, bool missing, bool blocking = true)
    {
        // Counted before the test, so an item's number does not depend on what else is missing.
        // With a last name but no first name, firstItem is 2. Leaving out or adding a call
        // therefore shifts all the numbers after it.
        ++number;
        if (!missing)
            return;
        if (result.names.isEmpty())
            result.firstItem = number;
        result.names << name;
        // Once set it stays set. An item that does not block is named in the prompt but does not
        // make the record incomplete.
        result.blocking |= blocking;
    }

    // Three items.
    void Place(const QString& prefix, const ADDRESS& address, const QString& zip, bool needed = true)
    {
        // When the place is not needed its items still count, which keeps the later numbers in
        // place. The state is asked for only in a US unit.
        Item(prefix + "City", needed && address.city.IsEmpty());
        Item(prefix + "State", needed && USTroop && address.state.IsEmpty());
        Item(prefix + zip, needed && address.zip.IsEmpty());
    }

    // Four items.
    void CheckedPlace(const QString& prefix, const ADDRESS& address, bool needed, const QString& zip = "Zip Code")
    {
        Place(prefix, address, zip, needed);
        Item("Invalid " + prefix + "Zip Code", needed && !ValidZip(address.zip));
    }

    void Phone(const QString& prefix, const PHONE_NUMBER& phone)
    {
        Item("Invalid " + prefix + "Phone", !ValidPhone(phone.areaCode, phone.number, phone.extension));
    }

    void SSN(const QString& prefix, const QString& ssn)
    {
        // An empty number is accepted; only one that is entered and malformed is listed.
        Item("Invalid " + prefix + "SSN", !ssn.isEmpty() && !ValidSSAN(ssn));
    }

    // Two items.
    void Papers(const QString& prefix, const auto& person)
    {
        // The state is wanted only when there is a license.
        Item(prefix + "Drivers License State", !person.driversLicense.IsEmpty() && person.licenseState.IsEmpty());
        SSN(prefix, person.ssn);
    }

    // The first thirteen items of a scout or an adult.
    void Member(const auto& member, const auto& home, const PHONE_NUMBER& phone, const QString& mailingZip)
    {
        // Names and address make 3 items, the two places 4 each, phone and birth date 2, together
        // 13. The grade that OfScout adds next is therefore item 14.
        Item("Last Name", member.name.last.IsEmpty());
        Item("First Name", member.name.first.IsEmpty());
        Item("Address", !home.homeAddress.HasLines());
        CheckedPlace("", home.homeAddress, true);
        // A mailing address is optional, but once it has a line the rest of it is required.
        CheckedPlace("Mailing ", home.mailingAddress, home.mailingAddress.HasLines(), mailingZip);
        Phone("", phone);
        Item("Date of Birth", member.birthDate.IsEmpty());
    }

    // A family may have no phone, so this is only a reminder.
    void HomePhone(const PHONE_NUMBER& phone) { Item("Home Phone (unless there is none)", phone.IsEmpty(), false); }

    MissingData Finish()
    {
        // Continues the intro, which for this reason ends in "are" without a full stop.
        result.prompt += " required for the ScoutNET interface.\n\nThe following data fields have not been entered:\n";
        for (const QString& name : result.names)
            result.prompt += "\n\t" + name;
        result.prompt += "\n\nWould you like to enter the missing data at this time?";
        return result;
    }

    MissingData result;

private:
    int number = 0;
};

// The forms give the fields that ScoutNET needs blue captions, unless the preferences turn that off: the prompt
// speaks of a mark only when the form shows it.
QString Marked(const QString& marked, const QString& unmarked)
{
    return Preferences.highlightColor != 0 ? marked : unmarked;
}

MissingData OfUnit()
{
    Checklist list(Marked("All fields with blue captions are", "Some fields of the pack are"));
    // Five items for each site. District and organization are 1 and 2, the charter site 3 to 7,
    // the meeting place 8 and the meeting site 9 to 13, so a missing meeting phone is item 13.
    const auto site = [&](const QString& prefix, const ADDRESS& address, const PHONE_NUMBER& phone) {
        list.Item(prefix + "Address", !address.HasLines());
        list.Place(prefix, address, "Zip");
        list.Item(prefix + "Phone", phone.IsEmpty());
    };
    list.Item("District", UnitInfo.district.IsEmpty());
    list.Item("Charter Organization", UnitInfo.organization.IsEmpty());
    site("Charter ", UnitInfo.organizationAddress, UnitInfo.organizationPhone);
    list.Item("Meeting Place", UnitInfo.meetingPlace.IsEmpty());
    site("Meeting ", UnitInfo.meetingAddress, UnitInfo.meetingPhone);
    return list.Finish();
}

MissingData OfAdult()
{
    Checklist list("Since this adult has a leadership position, " +
                   Marked("all fields with blue captions are", "some fields of the adult are"));
    // The first slot tells whether the adult holds any position. Without one nothing is required
    // of him, and the list ends empty and not blocking.
    if (AdultData.positions.index[0] != 0) {
        list.Member(AdultData, AdultData, AdultData.phones[0], "Zip");
        list.Papers("", AdultData);
        list.HomePhone(AdultData.phones[0]);
    }
    return list.Finish();
}

// The relation is stored with the scout and the name with the household, so both records must
// belong together.
bool IsComplete(int person)
{
    const FULL_NAME& name = ParentData.Person(person).name;
    if (ScoutData.relation[person] == Relation::None || name.last.IsEmpty() || name.first.IsEmpty())
        return false;
    const ADDRESS& home = ParentData.altHomeAddress;
    // The parents live at the household's address, which is checked with the scout. The alternate
    // relative has an address and phone of his own, and these must be filled for him to count.
    return person != AltRelative || (home.HasLines() && !home.city.IsEmpty() && !home.state.IsEmpty() &&
                                     !home.zip.IsEmpty() && !ParentData.altHomePhone.IsEmpty());
}

MissingData OfScout()
{
    Checklist list(Marked("All fields with blue captions for the scout and at least one parent are",
                          "Some fields of the scout and of at least one parent are"));
    const PARENT_DATA& family = ParentData;
    list.Member(ScoutData, family, family.homePhone, "Zip Code");
    list.Item("Grade", ScoutData.grade.IsEmpty());
    list.SSN("", ScoutData.ssn);
    list.Papers("Relative #1 ", family.parent1);
    list.Papers("Relative #2 ", family.parent2);
    list.CheckedPlace("Alt Relative ", family.altHomeAddress, family.altHomeAddress.HasLines());
    list.CheckedPlace("Alt Relative Mailing ", family.altMailingAddress, family.altMailingAddress.HasLines());
    list.Phone("Alt Relative ", family.altHomePhone);
    list.Papers("Alt Relative ", family.altRelative);
    // Set before the next item, which counts these results. One complete person out of the three
    // is enough.
    list.result.complete = {IsComplete(Parent1), IsComplete(Parent2), IsComplete(AltRelative)};
    list.Item("At least one parent must be complete", std::ranges::count(list.result.complete, true) == 0);
    list.HomePhone(family.homePhone);
    return list.Finish();
}

} // namespace

bool MissingData::WantsToEnter() const
{
    // When nothing blocks, the user is not asked at all, even if the reminder about the home phone
    // is on the list.
    return blocking && YesNo(prompt, "Missing Data");
}

MissingData MissingScoutNETData(ScoutNETRecord kind)
{
    return kind == ScoutNETRecord::Scout ? OfScout() : kind == ScoutNETRecord::Adult ? OfAdult() : OfUnit();
}

// Stops at the first incomplete record, and one that cannot be read counts as incomplete. It reads
// into ScoutData, ParentData and AdultData, so whatever they held before is replaced.
bool IsScoutNETDataComplete()
{
    const auto scoutComplete = [](int scout) {
        return ScoutData.Read(scout) && ParentData.Read(ScoutData.household) && !OfScout().blocking;
    };
    const auto adultComplete = [](int adult) { return AdultData.Read(adult) && !OfAdult().blocking; };
    return !OfUnit().blocking && std::ranges::all_of(ScoutIndex.Records(), scoutComplete) &&
           std::ranges::all_of(AdultIndex.Records(), adultComplete);
}
