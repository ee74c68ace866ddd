#pragma once

#include "lanternova/data/store/member_groups.h"

#include <QMetaType>
#include <QString>

#include <vector>

// One addressee of the e-mail lists, of a recipient group and of a scheduled message.
struct Recipient {
    // What the code says the entry stands for.
    static constexpr int Typed = -1; // an address typed in, or one that came back from the outbox
    static constexpr int AdultBase = 1000;
    static constexpr int POCBase = 2000;
    static constexpr std::array<int, HouseholdPersons> PersonBase{15000, 25000, 35000};

    QString name;
    QString addresses;  // one or two, joined by ';'
    QString reportPath; // a member's own report, when each gets his own
    int code = Typed;

    // The name on one line, as the lists and the messages show it: a control character that came in with a stored
    // name is a blank, never a separator.
    QString ShownName() const;
};
Q_DECLARE_METATYPE(Recipient)

// Addresses typed without names make one entry, as a member's two do; one typed with a name is an entry of its own,
// under that name.
std::vector<Recipient> TypedRecipients(const QString& typed);

// The report window names a member of his own report "Last_First": this gives "First Last".
QString ReportMemberName(const QString& listed);

int MemberCode(MemberKind kind, int number);
int HouseholdCode(int household, int person);
// Sets the member's flag; false for a typed address, which a group cannot hold.
bool MarkInGroup(RecipientGroup& group, int code);

// The flagged members who have an address, in the order of the lists: adults, then each scout with his household's
// persons, then points of contact. A den leader gets only his den's scouts and their families. A record that cannot
// be read ends the list there.
std::vector<Recipient> GroupRecipients(const RecipientGroup& group, bool personNeedsFirstName = true);

// The members of one kind who pass their filter, as a group of them.
RecipientGroup FilteredMembers(MemberKind kind);
// The households of the scouts that pass the scout filter, every person of them.
RecipientGroup FilteredHouseholds();
