/*
 * Turns choices of members, relatives and typed text into the recipient list of a message. Every
 * person has one integer code: MemberCode and HouseholdCode build it, and MarkInGroup takes it
 * apart again to set a flag in a RecipientGroup. GroupRecipients then walks the member records and
 * makes an entry for each flagged person who has an address. It reads through the shared global
 * records, so their earlier contents are lost.
 */
#include "lanternova/comms/mail/recipients.h"

#include "kvl/foundation/text/email_address.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

#include <set>

namespace {

// Joins both addresses with a semicolon. Callers test that the first is filled, since a second one
// alone would give a field starting with ";".
QString AddressField(const std::array<FixedText<60>, 2>& email)
{
    const QString first = email[0].Text().trimmed();
    const QString second = email[1].Text().trimmed();
    return second.isEmpty() ? first : first + ";" + second;
}

// Without a den restriction every scout passes; with one, only scouts of the current den do.
bool DenMayReach(int scout)
{
    return !DBAccess.IsDenRestricted() || UnitInfo.DenOf(scout) == DBAccess.CurrentDen();
}

// The adults or POCs of the group who have an address, read into the global record; false when one cannot be read.
bool AddChosen(std::vector<Recipient>& found, MemberKind kind, const auto& chosen, auto& record, const auto& index)
{
    for (const int number : MemberRecords(kind)) {
        if (!chosen[number])
            continue;
        if (!record.Read(number))
            return false;
        if (!record.email[0].IsEmpty())
            found.push_back({index.FormatName(number), AddressField(record.email), {}, MemberCode(kind, number)});
    }
    return true;
}

} // namespace

// Control characters, such as tabs and line breaks, become spaces one for one, so the name stays
// on a single line at its full length.
QString Recipient::ShownName() const
{
    QString shown = name;
    for (QChar& character : shown)
        if (const auto kind = character.category();
            kind == QChar::Other_Control || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph)
            character = ' ';
    return shown;
}

// Swaps the parts around the first underscore: "Smith_John" becomes "John Smith". A name without
// one comes back as it is.
QString ReportMemberName(const QString& listed)
{
    const qsizetype cut = listed.indexOf('_');
    return cut < 0 ? listed : listed.mid(cut + 1) + " " + listed.left(cut);
}

int MemberCode(MemberKind kind, int number)
{
    switch (kind) {
    case MemberKind::Scout:
        return number;
    case MemberKind::Adult:
        return Recipient::AdultBase + number;
    case MemberKind::POC:
        return Recipient::POCBase + number;
    }
    return Recipient::Typed;
}

int HouseholdCode(int household, int person)
{
    return Recipient::PersonBase[person] + household;
}

// False means only that the code is negative and so names no member. A code that fits no range or
// lies past the end of a flag array sets nothing, yet still gives true.
bool MarkInGroup(RecipientGroup& group, int code)
{
    if (code < 0)
        return false;
    const auto set = [](auto& flags, int number) {
        if (number >= 0 && std::size_t(number) < flags.size())
            flags[number] = 1;
    };
    if (code < Recipient::AdultBase)
        set(group.scouts, code);
    else if (code < Recipient::POCBase)
        set(group.adults, code - Recipient::AdultBase);
    else if (code < 3000)
        set(group.pocs, code - Recipient::POCBase);
    else if (code >= 10000) {
        // The ten-thousands tell the person and the last three digits the household: 20007 is
        // Parent2 of household 7.
        const int person = code < 20000 ? Parent1 : code < 30000 ? Parent2 : AltRelative;
        const int household = code % 1000;
        if (household < MaxHouseholds)
            group.households[household][person] = 1;
    }
    return true;
}

// Entries come out as adults, then scouts each followed by their family, then POCs. If a record
// cannot be read, the entries found so far are returned. Relatives are reached only through a
// scout, so the den restriction covers them too.
std::vector<Recipient> GroupRecipients(const RecipientGroup& group, bool personNeedsFirstName)
{
    std::vector<Recipient> found;
    if (!AddChosen(found, MemberKind::Adult, group.adults, AdultData, AdultIndex))
        return found;
    std::set<int> households;
    for (const int scout : MemberRecords(MemberKind::Scout)) {
        if (!DenMayReach(scout))
            continue;
        const bool wanted = group.scouts[scout] != 0;
        // A scout who is not wanted must still be read to learn the household, but only if some
        // relative is flagged at all.
        const bool anyFamily = [&] {
            for (const auto& flags : group.households)
                for (const auto flag : flags)
                    if (flag)
                        return true;
            return false;
        }();
        if (!wanted && !anyFamily)
            continue;
        if (!ScoutData.Read(scout))
            return found;
        if (wanted && !ScoutData.email[0].IsEmpty())
            found.push_back({ScoutIndex.FormatName(scout), AddressField(ScoutData.email), {}, scout});
        const int household = ScoutData.household;
        // Brothers share a household, so the set lets only the first of them bring in the family.
        // The range test comes first and keeps a bad number from indexing the flags.
        if (household < 0 || household >= MaxHouseholds || !households.insert(household).second)
            continue;
        const auto& flags = group.households[household];
        if (std::none_of(flags.begin(), flags.end(), [](auto flag) { return flag != 0; }))
            continue;
        if (!ParentData.Read(household))
            return found;
        for (int person = Parent1; person <= AltRelative; ++person) {
            const FamilyMember& member = ParentData.Person(person);
            if (!flags[person] || member.email[0].IsEmpty() || (personNeedsFirstName && member.name.first.IsEmpty()))
                continue;
            found.push_back({QString("%1,   %2").arg(member.name.last.Text(), member.name.first.Text()),
                             AddressField(member.email),
                             {},
                             HouseholdCode(household, person)});
        }
    }
    AddChosen(found, MemberKind::POC, group.pocs, POCData, POCIndex);
    return found;
}

RecipientGroup FilteredMembers(MemberKind kind)
{
    RecipientGroup group;
    // The casts give the three filters one common type, which the conditional expression needs to
    // yield a reference.
    const MemberFilter& filter = kind == MemberKind::Scout   ? static_cast<const MemberFilter&>(ScoutFilter)
                                 : kind == MemberKind::Adult ? static_cast<const MemberFilter&>(AdultFilter)
                                                             : static_cast<const MemberFilter&>(POCFilter);
    for (const int number : filter.Records())
        MarkInGroup(group, MemberCode(kind, number));
    return group;
}

RecipientGroup FilteredHouseholds()
{
    RecipientGroup group;
    for (const int scout : ScoutFilter.Records())
        if (ScoutData.Read(scout) && ScoutData.household >= 0 && ScoutData.household < MaxHouseholds)
            group.households[ScoutData.household].fill(1);
    // Every person of the household is flagged; GroupRecipients later drops those without an
    // address.
    return group;
}

std::vector<Recipient> TypedRecipients(const QString& typed)
{
    std::vector<Recipient> entries;
    QStringList bare;
    for (const NamedAddress& address : SplitAddresses(typed, true)) {
        if (address.name.isEmpty())
            bare << address.address;
        else
            entries.push_back({address.name, address.address});
    }
    // Addresses typed without a name share one entry, placed first: a and b become "a;b", which
    // serves as both name and address. Named ones keep an entry each, in the order typed.
    if (!bare.isEmpty())
        entries.insert(entries.begin(), {bare.join(';'), bare.join(';')});
    return entries;
}
