/*
 * Prints the full personal data sheet of a scout: name and den, addresses, personal details,
 * medical data, remarks, parents, vehicles and, if one is named, another relative. PrintSheet
 * hands a single Block through the helpers in page order, and each helper sends out what it has
 * added before it returns, so the next starts with an empty block. The helpers read the current
 * ScoutData and ParentData records instead of taking them as arguments. Fields such as birth date,
 * SSN, licence numbers and remarks pass through Protected first, so a new field of that kind
 * should take the same path.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_lines.h"
#include "lanternova/common/medical_lines.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/personal_data_report.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

// A line that the family fills in where the phone is missing.
QString HomePhone(const PHONE_NUMBER& phone)
{
    // The tab parts label from number, so this one text fills two columns. The blank form to fill
    // in needs the same tab, or the cells after it would move one column to the left.
    return phone.IsEmpty() ? "__________:\t(___) ________" : ReportPhone(phone, true);
}

// Label and number in one cell.
QString ShortPhone(const PHONE_NUMBER& phone)
{
    // The tab would spread the phone over two cells, so a space takes its place.
    return BuildPhone(phone).replace('\t', ' ');
}

QString FormDate(const CDate8& date)
{
    return date.Display(DateFormat::Short, true);
}

QString Protected(ProtectedField field, const QString& text)
{
    return DisplayProtectedField(field, text);
}

QString YesNo(int flag)
{
    return flag ? "Yes" : "No";
}

// First name, initial, last name and suffix, or nothing unless both names are given.
QString PersonName(int person)
{
    const FULL_NAME& name = ParentData.Person(person).name;
    if (name.first.IsEmpty() || name.last.IsEmpty())
        return {};
    // Empty parts leave extra spaces in the format, and simplified removes them: "Ann", "", "Lee",
    // "" gives "Ann Lee".
    return Format("%s %s %s %s", GetParentFirstName(person, true), name.initial, GetParentLastName(person), name.suffix)
        .simplified();
}

// "(Bob)" when the nickname is another name than the first.
QString Nickname(int person)
{
    const FULL_NAME& name = ParentData.Person(person).name;
    // Case is ignored, so a nickname "BOB" for a first name "Bob" is not shown.
    if (name.nickname.IsEmpty() || name.nickname.Text().compare(name.first.Text(), Qt::CaseInsensitive) == 0)
        return {};
    return Format("(%s)", ReportFirstName(name.nickname));
}

QString Relation(int person)
{
    // The relation is kept in the scout's record, not in the parent's, and serves as an index into
    // the label table.
    return RelationLabel[ScoutData.relation[person]];
}

void PrintName(Block& block, int scout)
{
    const FULL_NAME& name = ScoutData.name;
    QString full = Format("%s %s %s %s", GetScoutFirstName(-1, true), name.initial, GetScoutLastName(-1), name.suffix)
                       .simplified();
    if (name.nickname.Text() != name.first.Text())
        full += Format("  (%s)", ReportFirstName(name.nickname));
    const Layouts columns{Left(10).Bold(), Left(37), Left(8).Bold(), Left(20)};
    block.Add(columns, {"Name:", full, "BSA ID#:", ScoutData.bsaId});
    // The den is looked up by scout number, the one item here that is not read from the current
    // record. A scout without a den gets no row, and the two empty cells put the den under the BSA
    // number.
    const int den = UnitInfo.DenOf(scout);
    if (IsDenDefined(den))
        block.Add(columns, {"", "", "Den:", DenDisplayName(den)});
    BuildReportLines(block.Blank(2));
}

// Sets home and mailing address side by side. The caller gives the widths, so the scout and the
// relative share this code; first has bold labels, and further should have the same widths or the
// later lines would shift.
void PrintAddresses(Block& block, const ADDRESS& home, const ADDRESS& mailing, const Layouts& first,
                    const Layouts& further)
{
    const QStringList homeLines = PackAddress(true, home);
    const QStringList mailingLines = PackAddress(true, mailing);
    block.Add(first, {"Address:", homeLines.value(0), "Mailing:", mailingLines.value(0)});
    // The longer address sets the number of rows, and two is the least: 4 home lines and 3 mailing
    // lines give 4 rows, and two empty addresses still take 2. The cast is there because max needs
    // all its values of one type.
    const qsizetype lines = std::max({homeLines.size(), mailingLines.size(), qsizetype(2)});
    for (qsizetype line = 1; line < lines; ++line)
        block.Add(further, {"", homeLines.value(line), "", mailingLines.value(line)});
    BuildReportLines(block.Blank(2));
}

void PrintScoutDetails(Block& block)
{
    const PhoneLines phones = PackPhone(true, ScoutData.phones, Preferences.hide.phones, true);
    // Protection may replace the date with another text. The date is formatted only if it came
    // back unchanged, since a replacement cannot be read as a date and has to print as it is.
    const QString born = Protected(ProtectedField::DOB, ScoutData.birthDate);
    // The label depends on the stored number, not on the protected text, so a scout without a
    // number shows no empty "SSN:".
    const bool hasSSN = !ScoutData.ssn.IsEmpty();
    block.Add({Left(15).Bold(), Left(32), Left(8).Bold(), Left(10), Left(8).Bold(), Left(12)},
              {HomePhone(ParentData.homePhone), "DOB:", born == ScoutData.birthDate.Text() ? FormDate(born) : born,
               hasSSN ? "SSN:" : "", Protected(ProtectedField::SSN, ScoutData.ssn)});
    const Layouts columns{Left(15).Bold(), Left(32), Left(8).Bold(), Left(30)};
    block.Add(columns, {phones[0], "Grade:", ScoutData.grade});
    block.Add(columns, {phones[1], "School:", ScoutData.school});
    // The newline that closes this group goes on whichever e-mail row is last, so the gap before
    // the dates stays the same with one address or two.
    const bool secondEmail = !ScoutData.email[1].IsEmpty();
    block.Add(columns, {"Email:", GetScoutEmail(0), "Church:", ScoutData.church.Text() + (secondEmail ? "" : "\n")});
    if (secondEmail)
        block.Add(columns, {"", GetScoutEmail(1) + '\n'});
    const Layouts dates{Left(17).Bold(), Left(9), Left(15).Bold(), Left(9),
                        Left(17).Bold(), Left(9), Left(11).Bold(), Left(4)};
    block.Add(dates, {"Joined Unit:", FormDate(ScoutData.joinedUnit), "Became Tiger:", FormDate(ScoutData.becameTiger),
                      "Became Cub:", FormDate(ScoutData.becameCub), "Boys' Life:", YesNo(ScoutData.boysLife)});
    // This row stops after six of the eight columns, as Boys' Life has no counterpart below it.
    block.Add(dates, {"Eligible Webelos:", FormDate(ScoutData.eligibleWebelos), "Became Webelos:",
                      FormDate(ScoutData.becameWebelos), "Became Boy Scout:", FormDate(ScoutData.becameBoyScout)});
    BuildReportLines(block.Blank());
}

void PrintMedical(Block& block)
{
    const MedicalData& medical = ScoutData.medical;
    // ShortPhone is passed as the way to write phones, because the health form lines want label
    // and number in one cell.
    AddHealthForms(block, medical, Centered(9), ShortPhone);
    // Wrapped, so that a long text never runs past the margin; a blank keeps the label.
    BuildParagraph(block, medical.medications.IsEmpty() ? " " : medical.medications.Text(), {"Medications", 21});
    BuildParagraph(block, medical.allergies.IsEmpty() ? " " : medical.allergies.Text(), {"Allergies", 21});
    // Protection runs before the test for empty, so a text that comes back empty also keeps its
    // label.
    const QString other = Protected(ProtectedField::MedicalOther, medical.other);
    BuildParagraph(block, other.isEmpty() ? " " : other, {"Other", 21});
    BuildReportLines(block.Blank());
    AddSpecialNeeds(block, medical, 14, 0);
    // Special needs may add nothing, and without this test the blank line would be printed all the
    // same.
    if (!block.IsEmpty())
        BuildReportLines(block.Blank());
}

void PrintRemarks(Block& block)
{
    // The gap depends on what was really added, so a scout with no such fields has no hole above
    // the remarks.
    if (BuildOtherFields(block, UnitInfo.scoutLabels, &ScoutData.otherFields) > 0)
        block.Blank();
    const QString remarks = Protected(ProtectedField::Remarks, ScoutData.remarks);
    if (BuildParagraph(block, remarks.isEmpty() ? " " : remarks, {"Remarks", 9}) > 0)
        block.Blank(2);
    BuildReportLines(block);
}

// Sets both parents side by side, the first in the two left columns and the second in the two
// right ones. A row that holds data for just one of them is still built whole, so that nobody's
// data slips under the other's heading.
void PrintParents(Block& block)
{
    const Layouts columns{Left(13).Bold(), Left(32), Left(13).Bold(), Left(32)};
    const FamilyMember& one = ParentData.parent1;
    const FamilyMember& two = ParentData.parent2;
    block.Add(columns, {Relation(Parent1) + ':', PersonName(Parent1), Relation(Parent2) + ':', PersonName(Parent2)});
    if (!Nickname(Parent1).isEmpty() || !Nickname(Parent2).isEmpty())
        block.Add(columns, {"", Nickname(Parent1), "", Nickname(Parent2)});
    block.Blank();
    const PhoneLines phones1 = PackPhone(true, one.phones, Preferences.hide.phones, true);
    const PhoneLines phones2 = PackPhone(true, two.phones, Preferences.hide.phones, true);
    // Two texts fill four columns here, since each phone line carries its own tab between label
    // and number.
    for (int line = 0; line < 3; ++line)
        block.Add(columns, {phones1[line], phones2[line]});
    for (int n = 0; n < 2; ++n) {
        // One address on either side is enough for the row. The second row has no label, so it
        // reads as a continuation of the first.
        if (!one.email[n].IsEmpty() || !two.email[n].IsEmpty())
            block.Add(columns, {n == 0 ? "Email:" : "", GetParentEmail(Parent1, n), n == 0 ? "Email:" : "",
                                GetParentEmail(Parent2, n)});
    }
    BuildReportLines(block.Blank(2));

    if (!one.ssn.IsEmpty() || !two.ssn.IsEmpty())
        block.Add(columns,
                  {"SSN:", Protected(ProtectedField::SSN, one.ssn), "SSN:", Protected(ProtectedField::SSN, two.ssn)});
    // Each half splits the 32 wide value column into 19 + 4 + 9, so the second parent still starts
    // at column 45 as in the other rows.
    block.Add({Left(13).Bold(), Left(19), Left(4).Bold(), Left(9), Left(13).Bold(), Left(19), Left(4).Bold(), Left(9)},
              {"Drivers Lic:", Protected(ProtectedField::DriversLicense, one.driversLicense), "ST:", one.licenseState,
               "Drivers Lic:", Protected(ProtectedField::DriversLicense, two.driversLicense), "ST:", two.licenseState});
    block.Add(columns, {"Employer:", one.employer, "Employer:", two.employer});
    block.Add(columns, {"Occupation:", one.occupation, "Occupation:", two.occupation});
    block.Add(columns,
              {"Occ Type:", OccupationCode(one.occupationCode), "Occ Type:", OccupationCode(two.occupationCode)});
    BuildReportLines(block.Blank(2));
}

// Takes a span so that the family's vehicles and the relative's single one can share it. The
// header is set before the lines go out, and the block must be empty on entry or earlier lines
// would come out under the vehicle headings.
void PrintVehicles(Block& block, std::span<const VEHICLE> vehicles, int blankLines)
{
    PrintVehicleHeader(false);
    for (const VEHICLE& vehicle : vehicles)
        BuildVehicle(block, vehicle);
    BuildReportLines(block.Blank(blankLines));
    ResetColumns(); // further pages have no vehicles on top
}

void PrintRelative(Block& block)
{
    const FamilyMember& relative = ParentData.altRelative;
    // The same test as in PersonName, which would otherwise return an empty name for the heading
    // of this section.
    if (relative.name.first.IsEmpty() || relative.name.last.IsEmpty())
        return;
    // His section starts a page of its own rather than run over two, and the page is still the scout's.
    NeedLines(21);
    QString name = PersonName(AltRelative);
    if (!Nickname(AltRelative).isEmpty())
        name += ' ' + Nickname(AltRelative);
    block.Add({Left(13).Bold(), Left(35)}, {Relation(AltRelative) + ':', name + '\n'});
    block.Add({Left(13).Bold(), Left(15)}, {"Spouse:", ReportFirstName(ParentData.altSpouse)});
    BuildReportLines(block.Blank(2));
    PrintAddresses(block, ParentData.altHomeAddress, ParentData.altMailingAddress,
                   {Left(13).Bold(), Left(32), Left(10).Bold(), Left(35)}, {Left(13), Left(32), Left(10), Left(35)});

    const PhoneLines phones = PackPhone(true, relative.phones, Preferences.hide.phones, true);
    const Layouts columns{Left(13).Bold(), Left(32), Left(13).Bold(), Left(30)};
    // The home phone has a row of its own, and the three other phones follow beside the licence,
    // employer and occupation.
    block.Add({Left(13).Bold(), Left(32), Left(5).Bold(), Left(12)},
              {HomePhone(ParentData.altHomePhone),
               relative.ssn.IsEmpty() ? "" : "SSN:", Protected(ProtectedField::SSN, relative.ssn)});
    block.Add({Left(13).Bold(), Left(32), Left(13).Bold(), Left(20), Left(4).Bold(), Left(3)},
              {phones[0], "Drivers Lic:", Protected(ProtectedField::DriversLicense, relative.driversLicense),
               "ST:", relative.licenseState});
    block.Add(columns, {phones[1], "Employer:", relative.employer});
    block.Add(columns, {phones[2], "Occupation:", relative.occupation});
    block.Add(columns,
              {"Email:", GetParentEmail(AltRelative, 0), "Occ Type:", OccupationCode(relative.occupationCode)});
    if (!relative.email[1].IsEmpty())
        block.Add(columns, {"", GetParentEmail(AltRelative, 1)});
    BuildReportLines(block.Blank(2));
    // A span of length one makes the single vehicle look like a list.
    PrintVehicles(block, {&ParentData.altVehicle, 1}, 2);
    block.Add({Left(9).Bold(), Left(80)}, {"Remarks:", ParentData.altRemarks});
    BuildReportLines(block);
}

class CRepScoutPersonal : public PersonalDataReport {
public:
    CRepScoutPersonal()
        : PersonalDataReport({"Scout Personal Data", "10.07a", "SPD", MemberKind::Scout, "Select Scouts", "Scouts"})
    {
    }

private:
    void PrintSheet(int scout) const override
    {
        // One block serves the whole sheet. PrintName alone needs the scout's number; the rest
        // depends on the scout and the family being the current records.
        Block block;
        PrintName(block, scout);
        PrintAddresses(block, ParentData.homeAddress, ParentData.mailingAddress,
                       {Left(10).Bold(), Left(37), Left(10).Bold(), Left(35)},
                       {Left(10), Left(37), Left(10), Left(35)});
        PrintScoutDetails(block);
        PrintMedical(block);
        PrintRemarks(block);
        PrintParents(block);
        PrintVehicles(block, ParentData.vehicles, 1);
        PrintRelative(block);
    }
};

} // namespace

void RunScoutPersonalData()
{
    CRepScoutPersonal().DoModal();
}
