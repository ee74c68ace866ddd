/*
 * Reads the council's comma-separated roster into memory and then adds what it found to the pack.
 * The code in a line's first column decides its use: 10 for the unit, 11 for a member, 12 for an
 * address of the member before it, so the order of the lines matters. The global USTroop selects
 * the phone columns; a unit line changes it for the lines that follow, and Save puts it back after
 * reading. Save stores the unit information first and then the members one by one, and ends with a
 * message that gives the counts.
 */
#include "lanternova/exchange/other_programs/council_roster_import.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/record_texts.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/replaced_letters.h"
#include "lanternova/exchange/other_programs/member_intake.h"

#include <QDate>

namespace {

// The highest column read below is 27, the unit's special needs description. SplitRosterLine drops
// what follows it.
constexpr int MaxColumns = 27;
constexpr int MaxLength = 999;

// The youth flag decides which half is in use, the scout with his household or the adult. It must
// be set before Name, Home, Mailing or Phone is called, since each picks its half by it.
struct RosterMember {
    bool youth = false;
    SCOUT_DATA scout;
    PARENT_DATA household;
    ADULT_DATA adult;
    // Set once an address of that kind has been taken; ReadAddress then replaces it only by one
    // marked as primary.
    bool haveHome = false;
    bool haveMailing = false;
    bool replacedLetters = false; // some of his texts took the nearest letters
    bool lostLetters = false;     // some took question marks for letters without a nearest one

    QString Name() const { return NoteName(youth ? scout.name : adult.name); }

    ADDRESS& Home() { return youth ? household.homeAddress : adult.homeAddress; }
    ADDRESS& Mailing() { return youth ? household.mailingAddress : adult.mailingAddress; }
    PHONE_NUMBER& Phone() { return youth ? household.homePhone : adult.phones[0]; }
};

struct Roster {
    // Has a value only after a unit line; without one Save leaves the pack's unit information
    // alone.
    std::optional<UNIT_INFO> unit;
    std::vector<RosterMember> members;
    int nameless = 0;         // member lines skipped for want of a first or last name
    bool unitLetters = false; // the unit line's texts took the nearest letters
    bool unitLost = false;    // or question marks
};

// A nine-digit ZIP code gets its hyphen.
QString Zip(const QString& text)
{
    // 123456789 becomes 12345-6789. Other texts are cut to ten characters, the length of a ZIP
    // code with its hyphen.
    return text.size() == 9 ? text.left(5) + "-" + text.right(4) : text.left(10);
}

// By the code letters of the council, from 1 for Developmental to 8 for Visual; 0 for an unknown letter.
int SpecialNeedsCode(const QString& letter)
{
    // H stands at index 2 and gives 3. The test for an empty letter is needed because indexOf
    // finds an empty text at 0, which would come out as code 1. Small letters are unknown here.
    const qsizetype code = QStringLiteral("DEHLMOUV").indexOf(letter.left(1));
    return letter.isEmpty() || code < 0 ? 0 : int(code) + 1;
}

// The last day of the month of "YYYYMM"; empty for a month that is none.
QString ExpirationDate(const QString& yearMonth)
{
    // 202402 gives February 1, then March 1, then a day back: 20240229. Month 13 or a text that is
    // no number makes an invalid date, and the length test refuses texts such as 2024021 whose
    // first six digits would do.
    const QDate first(yearMonth.left(4).toInt(), yearMonth.mid(4, 2).toInt(), 1);
    if (yearMonth.size() != 6 || !first.isValid())
        return {};
    return first.addMonths(1).addDays(-1).toString("yyyyMMdd");
}

void SetPhone(PHONE_NUMBER& phone, const QString& area, const QString& number, const QString& extension,
              int extensionWidth)
{
    phone.areaCode = area;
    phone.number = number;
    phone.extension = extension.left(extensionWidth);
    // Two empty columns still make the number "-", so fewer than four characters count as no
    // number, and the area code goes with it.
    if (phone.number.Text().size() < 4) {
        phone.areaCode.Clear();
        phone.number.Clear();
    }
}

// The columns of one phone from the column where the U.S. ones begin, or the other ones.
void ReadPhone(PHONE_NUMBER& phone, const QStringList& column, int us, int other, int usExtension)
{
    // Each phone takes four columns: area code, the two parts of the number, extension. For the
    // unit these are 16 to 19 in the U.S. form and 20 to 23 in the other. USTroop must be right
    // before the call.
    if (USTroop)
        SetPhone(phone, column.value(us).left(3), Format("%s-%s", column.value(us + 1), column.value(us + 2)),
                 column.value(us + 3), usExtension);
    else
        SetPhone(phone, column.value(other).left(4), Format("%s-%s", column.value(other + 1), column.value(other + 2)),
                 column.value(other + 3), 4);
}

// Goes through the lines once and carries three things from line to line: the last member, whether
// the latest one was skipped, and the special needs code to fall back on.
class RosterReader {
public:
    Roster roster;

    // Adds to the marks already there, because a member's texts come from his own line and from
    // the address lines after it.
    static void Letters(RosterMember& member, const NearestLetterWatch& letters)
    {
        member.replacedLetters |= letters.Nearer();
        member.lostLetters |= letters.Lost();
    }

    void Read(const QStringList& lines)
    {
        for (const QString& line : lines) {
            // Columns count from 1, as the council numbers them.
            const QStringList column = QStringList{QString()} + SplitRosterLine(line);
            // Made anew for each line and before its texts are stored, so that what it reports
            // belongs to that line's unit or member.
            const NearestLetterWatch letters;
            // A heading or an empty line gives 0 and is passed over. QStringList::value returns an
            // empty text for a column that a short line lacks, so the readers need no test of the
            // length.
            switch (column.value(1).trimmed().toInt()) {
            case 10:
                ReadUnit(column);
                roster.unitLetters |= letters.Nearer();
                roster.unitLost |= letters.Lost();
                break;
            case 11:
                ReadMember(column);
                // For a skipped member nothing was added, and back() would be the previous member
                // or, in an empty list, invalid.
                if (!skipping)
                    Letters(roster.members.back(), letters);
                break;
            case 12:
                // An address line before the first member has nobody to belong to and is ignored.
                if (!skipping && !roster.members.empty()) {
                    ReadAddress(roster.members.back(), column);
                    Letters(roster.members.back(), letters);
                }
                break;
            default:
                break;
            }
        }
    }

private:
    // The code for members whose letter is empty or unknown. A unit line with a known letter
    // replaces it for the lines after it.
    int defaultNeeds = 1;
    bool skipping = false; // the addresses of a skipped member are his, not the previous member's

    int NeedsOf(const QString& letter) const
    {
        const int code = SpecialNeedsCode(letter);
        return code != 0 ? code : defaultNeeds;
    }

    // Starts from an earlier unit line if there was one, otherwise from the pack's present
    // information, so that fields the roster does not carry keep their values. The result waits in
    // the roster; UnitInfo itself is changed in Save.
    void ReadUnit(const QStringList& column)
    {
        UNIT_INFO unit = roster.unit.value_or(UnitInfo);
        unit.unitType = 0;
        // A month that cannot be read keeps the expiration date there was.
        if (const QString expiration = ExpirationDate(column.value(5).trimmed()); !expiration.isEmpty())
            unit.charterExpiration = expiration;
        unit.district = column.value(6).left(29);
        unit.organization = column.value(7).left(49);
        ADDRESS& address = unit.organizationAddress;
        address.line1 = column.value(8).left(29);
        address.line2 = column.value(9).left(29);
        address.city = column.value(12).left(19);
        address.state = column.value(13).left(2);
        address.zip = Zip(column.value(14));
        const QString country = column.value(15).left(5).left(2);
        address.country = unit.defaultCountry = country;
        // Has to come before ReadPhone, which chooses the columns by it, and it holds for the
        // phones of the members that follow as well.
        USTroop = country.compare("US", Qt::CaseInsensitive) == 0;
        unit.usFormats = USTroop ? 1 : 0;
        ReadPhone(unit.organizationPhone, column, 16, 20, 5);
        // Comes before NeedsOf below, so the unit's own letter is already the fallback. The letter
        // counts for the members even when the unit has no description, while the unit's own code
        // is stored only together with one.
        if (const int code = SpecialNeedsCode(column.value(26)); code != 0)
            defaultNeeds = code;
        if (!column.value(27).isEmpty()) {
            unit.specialNeedsDescription = column.value(27);
            unit.specialNeeds = NeedsOf(column.value(26));
        }
        roster.unit = unit;
    }

    void ReadMember(const QStringList& column)
    {
        // The pack keeps no member without both names: Repair would take him for a damaged record.
        skipping = column.value(8).trimmed().isEmpty() || column.value(10).trimmed().isEmpty();
        if (skipping) {
            ++roster.nameless;
            return;
        }
        RosterMember member;
        // Any other value, an empty one included, makes the member an adult. The comparison is
        // exact, so a small m does too.
        member.youth = column.value(19) == "M" || column.value(19) == "MEM";
        FULL_NAME& name = member.youth ? member.scout.name : member.adult.name;
        name.first = name.nickname = column.value(8).left(15);
        name.initial = column.value(9).left(1);
        name.last = column.value(10).left(19);
        const QString ssn = column.value(4);
        // Nine characters are split into groups of 3, 2 and 4. A text of another length is not
        // kept, not even in part.
        const QString formattedSSN =
            ssn.size() == 9 ? Format("%s-%s-%s", ssn.left(3), ssn.mid(3, 2), ssn.right(4)) : QString();
        MedicalData& medical = member.youth ? member.scout.medical : member.adult.medical;
        if (!column.value(18).isEmpty()) {
            medical.specialNeedsDescription = column.value(18);
            medical.specialNeeds = NeedsOf(column.value(17));
        }
        const QString birthDate = column.value(15).left(8);
        if (member.youth) {
            SCOUT_DATA& scout = member.scout;
            name.suffix = column.value(11).left(4);
            scout.ssn = formattedSSN;
            scout.birthDate = birthDate;
            scout.grade = column.value(22).left(2);
            scout.boysLife = 0;
            // The parents get the scout's last name.
            member.household.parent1.name.last = member.household.parent2.name.last = name.last.Text();
        } else {
            ADULT_DATA& adult = member.adult;
            adult.ssn = formattedSSN;
            adult.driversLicense = column.value(5).left(19);
            adult.licenseState = column.value(6).left(2);
            adult.birthDate = birthDate;
            // Anything but F or f is stored as male, an empty column too.
            adult.sex = column.value(16).compare("F", Qt::CaseInsensitive) == 0 ? Sex::Female : Sex::Male;
            adult.boysLife = 0;
            adult.leader = 1;
        }
        roster.members.push_back(member);
    }

    // H or 2 in column 3 means the home address, everything else the mailing address. The first
    // address of each kind is taken, and a later one replaces it only with Y in column 4.
    static void ReadAddress(RosterMember& member, const QStringList& column)
    {
        const bool home = column.value(3) == "H" || column.value(3) == "2";
        const bool primary = column.value(4) == "Y";
        bool& have = home ? member.haveHome : member.haveMailing;
        if (!have || primary) {
            ADDRESS& address = home ? member.Home() : member.Mailing();
            address.line1 = column.value(5).left(29);
            address.line2 = column.value(6).left(29);
            address.city = column.value(9).left(19);
            address.state = column.value(10).left(2);
            address.zip = Zip(column.value(11));
            address.country = column.value(12).left(2);
            have = true;
        }
        PHONE_NUMBER& phone = member.Phone();
        // A member has one phone for both kinds of address. A home line with a value in column 14
        // sets it even over one that is there, while a mailing line only fills an empty one.
        if ((home && !column.value(14).isEmpty()) || (!home && phone.IsEmpty()))
            ReadPhone(phone, column, 13, 17, !home && !member.youth ? 3 : 4);
        // Looks at the phone as it stands after each address line, whether or not this line set
        // it, so the type is given only to a phone with a number.
        if (phone.number.Text().size() < 4) {
            phone.areaCode.Clear();
            phone.number.Clear();
        } else {
            phone.type = PhoneType::Home;
        }
    }
};

} // namespace

// Goes through the line once, with a flag for being inside quotes, where commas belong to the
// value. The line "Smith, J",5 gives the two values Smith, J and 5. An empty line gives one empty
// value, so the result has at least one entry.
QStringList SplitRosterLine(const QString& line)
{
    QStringList values{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (c == '"') {
            // Inside quotes a doubled quote stands for one: the value "a ""b""" becomes a "b". The
            // second of the pair is stepped over here, or it would end the quoted part.
            if (quoted && at + 1 < line.size() && line[at + 1] == '"')
                values.back() += c, ++at;
            else
                quoted = !quoted;
        } else if (c == ',' && !quoted) {
            // The comma after the 27th value ends the work, and the rest of the line is dropped.
            if (values.size() == MaxColumns)
                break;
            values << QString();
        } else {
            values.back() += c;
        }
    }
    for (QString& value : values) {
        // Cut first and trimmed second, so that a cut just after a space leaves no space at the
        // end. Leading spaces stay.
        value.truncate(MaxLength);
        while (value.endsWith(' '))
            value.chop(1);
    }
    return values;
}

CImportFromScoutNET::CImportFromScoutNET() : FormDialog("Import From ScoutNET", "03.08")
{
    SetContent(Stack{
        Label("This operation will transfer scout/adult personal data from ScoutNET into your system. This transfer "
              "is designed to initially populate your system with the data from the ScoutNET system. Since the "
              "ScoutNET system currently contains no awards/advancement information, only personal data will be "
              "imported.")
            .Wrap(70),
        Label("NOTE: This process cannot be used to update data on your existing members. Any scouts/adults imported "
              "will be added to your existing database.")
            .Wrap(70),
    });
    SetButtons("&Continue...", "Cancel");
    NeverAskToSave();
}

bool CImportFromScoutNET::Save()
{
    // Offers the file named after the unit number with four digits: pack 57 gives LODC0057.CSV. A
    // number that is no integer gives 0000. The user may choose another file.
    QString path = JoinPath(WorkingDir, Format("LODC%04d.CSV", UnitInfo.unitNumber.Text().toInt()));
    if (!SelectFile(path, "All Files (*)"))
        return false;
    const std::optional<QByteArray> content = ReadWholeFile(path);
    if (!content) {
        Error("Unable to open import file");
        return false;
    }
    // Reading a unit line changes the global USTroop, so its value is kept here and put back after
    // reading. The new setting takes hold only once the unit information has been written.
    const bool usBefore = USTroop;
    RosterReader reader;
    const std::optional<InputText> lines = InputLines(path, *content, CommaValues);
    if (!lines)
        return false;
    reader.Read(lines->lines);
    USTroop = usBefore;
    const Roster& roster = reader.roster;
    const QString skipped = roster.nameless == 0 ? QString() : Format("\nSkipped (no name): %d", roster.nameless);
    const QString invalid = "No scouts or adults imported. This does not appear to be a valid ScoutNET import file." +
                            (skipped.isEmpty() ? QString() : "\n" + skipped);
    // Up to here nothing of the pack has changed. A file with a unit line but no members goes on,
    // since there is still something to store.
    if (roster.members.empty() && !roster.unit) {
        Message(invalid);
        return false;
    }
    const WaitCursor wait;
    if (roster.unit) {
        // If the write fails, the information in memory goes back to what it was and no member is
        // added.
        const UNIT_INFO before = UnitInfo;
        UnitInfo = *roster.unit;
        TidyTexts(UnitInfo);
        if (!UnitInfo.Write()) {
            UnitInfo = before;
            return false;
        }
        USTroop = UnitInfo.usFormats != 0;
    }
    int scouts = 0;
    int adults = 0;
    ReplacedLetters replaced;
    if (roster.unit && roster.unitLetters)
        replaced.nearer << "the pack's General Information";
    if (roster.unit && roster.unitLost)
        replaced.lost << "the pack's General Information";
    // Set when a member was not added. The members added before him stay, and the message gives
    // their numbers.
    bool terminated = false;
    // Each file is flushed once, after the members are added or the import stops.
    if (!WithHeldFileWrites([&] {
            for (const RosterMember& member : roster.members) {
                // A name that the pack has is asked about only until one of its kind has been added.
                const int added = member.youth ? AddImportedScout(member.scout, member.household, scouts == 0)
                                               : AddImportedAdult(member.adult, adults == 0);
                if (added == NoRecord) {
                    terminated = true;
                    return;
                }
                // Picks one of the two counters and raises it. It comes after the add, so the
                // question about a name the pack already has stays on until the first of that kind
                // is in.
                ++(member.youth ? scouts : adults);
                if (member.replacedLetters)
                    replaced.nearer << member.Name();
                if (member.lostLetters)
                    replaced.lost << member.Name();
            }
        }))
        return false; // which the user has been told
    // Tested first, because an import that stopped at the first member also has counts of zero and
    // would be taken for an invalid file.
    if (terminated)
        Message(Format("Import terminated.\n\nScouts: %d\nAdults: %d", scouts, adults) + skipped + replaced.Note() +
                lines->MarksNote());
    else if (scouts + adults == 0)
        Message(invalid);
    else
        Message(Format("Data has been imported from ScoutNET.\n\nScouts: %d\nAdults: %d", scouts, adults) + skipped +
                replaced.Note() + lines->MarksNote());
    return true;
}
