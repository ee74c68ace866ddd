/*
 * Prints the internal report of the personal data that goes with the electronic transmittal.
 * BuildTransmittalReport asks first, prints the unit block, then walks the adults and the scouts
 * in transmittal mode and previews the result. The adult and scout blocks take no arguments: they
 * print whatever the shared records AdultData, ScoutData and ParentData hold at that moment. Each
 * block collects tab-separated cells with a list of layout codes, one code for each cell, and
 * turns them into report lines with BuildReportLines.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/exchange/recharter/charter_run.h"
#include "lanternova/exchange/recharter/layout_codes.h"

namespace {

// Any value other than 0 prints as "Y".
QString Mark(int flag)
{
    return flag ? "Y" : "N";
}

// Amounts are passed around in whole cents and become text only here.
QString Money(int cents)
{
    return CCash.Display(cents, true);
}

QString Shown(const QString& date)
{
    return CDate8(date).Display();
}

void AddSpecialNeeds(Block& block, const QString& description, const QString& label)
{
    // A description of nothing but spaces adds no paragraph and so no label either.
    if (!description.trimmed().isEmpty())
        BuildParagraph(block, description, {.label = label, .indent = 2, .maxLines = 12});
}

QString FullName(const FULL_NAME& name)
{
    return Format("%s %s %s %s", name.first.Text(), name.initial.Text(), name.last.Text(), name.suffix.Text());
}

// Two addresses side by side; the third lines only when either has one.
void AddAddresses(Block& block, const QStringList& left, const QStringList& right, const QString& caption)
{
    // The three rows share one set of codes, which keeps both address columns aligned. The caption
    // stands only in the first row; the others start with a tab to leave its cell empty.
    const std::initializer_list<int> codes{1013, 32, 32};
    // A missing line reads as an empty text from value(), so the first two rows print even when an
    // address is short or blank.
    AddCoded(block, Format("%s\t%s\t%s", caption, left.value(0), right.value(0)), codes);
    AddCoded(block, Format("\t%s\t%s", left.value(1), right.value(1)), codes);
    if (left.size() > 2 || right.size() > 2)
        AddCoded(block, Format("\t%s\t%s", left.value(2), right.value(2)), codes);
}

// Ends one person's part of the report. The scout block calls this up to three times on the same
// block, filling it again after each call.
void Finish(Block& block)
{
    BuildReportLines(block);
    BlankLine(1);
}

} // namespace

void PrintTransmittalUnitBlock(const CharterRun& run)
{
    const RECHARTER_INFO& charter = RecharterInfo;
    const UNIT_INFO& unit = UnitInfo;
    Block block;
    // An enrollment gets a short block with the unit, its old expire date and the organization,
    // and returns before the fees and meeting details.
    if (run.Enrollment()) {
        AddCoded(block,
                 Format("%s:\t%s\tDistrict:\t%s", unit.TypeName(), charter.unitNumber.Text(), unit.district.Text()),
                 {1020, 30, 1010, 30});
        AddCoded(block, Format("Old Expire Date:\t%s", Shown(charter.oldExpireDate)), {1020, 30});
        AddCoded(block, Format("Charter Organization:\t%s", unit.organization.Text()), {1020, 30});
        BuildReportLines(block);
        FormFeed(0, false, false);
        return;
    }
    const QStringList organization = PackAddress(true, unit.organizationAddress);
    const QStringList meeting = PackAddress(true, unit.meetingAddress);
    AddCoded(block, Format("%s:\t%s\tDistrict:\t%s", unit.TypeName(), charter.unitNumber.Text(), unit.district.Text()),
             {1012, 15, 1016, 30});
    AddCoded(block,
             Format("Unit Term:\t%s months\tOld Expire Date:\t%s\tNew Expire Date:\t%s", charter.unitTerm.Text(),
                    Shown(charter.oldExpireDate), Shown(charter.newExpireDate)),
             {1012, 15, 1016, 15, 1016, 10});
    AddCoded(block,
             Format("Meeting Day:\t%s\tMeeting Freq:\t%s\tMeeting Time:\t%s\n", MeetingDayName(unit.meetingDay),
                    MeetingFrequencyName(unit.meetingFrequency), unit.meetingTime.Text()),
             {1012, 15, 1016, 15, 1016, 10});
    AddCoded(block, "Charter Organization\tMeeting Place", {1040, 1015});
    AddCoded(block, Format("%s\t%s", unit.organization.Text(), unit.meetingPlace.Text()), {40, 40});
    AddCoded(block, Format("%s\t%s", organization.value(0), meeting.value(0)), {40, 40});
    AddCoded(block, Format("%s\t%s", organization.value(1), meeting.value(1)), {40, 40});
    // The content is tested, not the length of the list: a third line that is absent and one that
    // is empty both count as nothing, and the row is left out when neither side has one.
    if (!organization.value(2).isEmpty() || !meeting.value(2).isEmpty())
        AddCoded(block, Format("%s\t%s", organization.value(2), meeting.value(2)), {40, 30});
    AddCoded(block, Format("%s\t%s\n", BuildPhone(unit.organizationPhone), BuildPhone(unit.meetingPhone)), {40, 40});
    // The doubled percent sign prints as a single one, because the text is a format string.
    AddCoded(block,
             Format("Leader Trained:\t%s\tQuality Unit:\t%s\t100%% Boys' Life:\t%s\tB/L Bulk Unit:\t%s",
                    Mark(charter.leaderTrained), Mark(charter.qualityUnit), Mark(charter.hundredPercentBoysLife),
                    Mark(charter.bulkDelivery)),
             {1015, 5, 1014, 5, 1016, 5, 1015, 3});
    // Zero means that no special need was chosen and prints as "None"; other values are looked up
    // in the table.
    const QString needs = unit.specialNeeds == 0 ? QString("None") : SpecialNeeds[unit.specialNeeds];
    AddCoded(block, Format("Special Needs:\t%s\n", needs), {1015, 20});
    // The coded lines are put out before the description, which is a paragraph of its own and gets
    // its own call below.
    BuildReportLines(block);
    AddSpecialNeeds(block, unit.specialNeedsDescription, {});
    BuildReportLines(block);
    BlankLine(2);
    // Nine codes for nine cells: caption, count, "Fee:" and amount for the adults, an empty cell
    // as the gap, then the same four for the scouts. The paid, transfer and Boys' Life rows share
    // them, so their columns line up.
    const std::initializer_list<int> fee{1020, 6, 1005, 10010, 10, 1016, 6, 1005, 10010};
    AddCoded(block,
             Format("Adult Paid:\t%d\tFee:\t%s\t\tScout Paid:\t%d\tFee:\t%s", charter.adultsPaid,
                    Money(charter.PaidAdultFees()), charter.youthPaid, Money(charter.PaidYouthFees())),
             fee);
    AddCoded(block,
             Format("Adult Transfer:\t%d\tFee:\t%s\t\tScout Transfer:\t%d\tFee:\t%s", charter.adultsTransfer,
                    Money(charter.TransferAdultFees()), charter.youthTransfer, Money(charter.TransferYouthFees())),
             fee);
    // Multiple registrations show no fee. Three empty cells stand in for the fee caption, the
    // amount and the gap, so the scout count still falls under the ones above it; the codes are
    // the first seven of the fee rows.
    AddCoded(block,
             Format("Adult Multiple:\t%d\t\t\t\tScout Multiple:\t%d", charter.adultsMultiple, charter.youthMultiple),
             {1020, 6, 1005, 10010, 10, 1016, 6});
    AddCoded(block, Format("Adult Non-Register:\t%d\n", charter.adultsNonRegistering), {1020, 6});
    AddCoded(block,
             Format("Adult Boys' Life:\t%d\tFee:\t%s\t\tScout Boys' Life:\t%d\tFee:\t%s\n", charter.adultSubscriptions,
                    Money(charter.AdultMagazineFees()), charter.youthSubscriptions, Money(charter.YouthMagazineFees())),
             fee);
    AddCoded(block, Format("Unit Charter Fee:\t%s", Money(charter.CharterFee())), {1020, 10010});
    AddCoded(block, Format("Total Charter Fee:\t%s\n", Money(charter.TotalFees())), {1020, 10010});
    BuildReportLines(block);
    FormFeed(0, false, false);
}

void PrintTransmittalAdultBlock()
{
    // The record has to be read into AdultData before the call, since nothing is loaded here.
    const ADULT_DATA& adult = AdultData;
    Block block;
    AddCoded(block, Format("Name:\t%s\tSSN:\t%s", FullName(adult.name), adult.ssn.Text()), {1013, 32, 1005, 12});
    // The home address goes on the left and the mailing address on the right.
    AddAddresses(block, PackAddress(true, adult.homeAddress), PackAddress(true, adult.mailingAddress), "Address:");
    AddCoded(block, Format("Drivers Lic:\t%s\tLic State:\t%s", adult.driversLicense.Text(), adult.licenseState.Text()),
             {1013, 32, 1011, 3});
    AddSpecialNeeds(block, adult.medical.specialNeedsDescription, "Special Needs");
    Finish(block);
}

void PrintTransmittalScoutBlock()
{
    // The scout and his household come from two shared records, and both must be loaded for the
    // same scout before the call. Relation and guardian are taken from the scout's record, while
    // names, addresses and licenses come from the household.
    const SCOUT_DATA& scout = ScoutData;
    const PARENT_DATA& household = ParentData;
    Block block;
    AddCoded(block, Format("Name:\t%s\tSSN:\t%s", FullName(scout.name), scout.ssn.Text()), {1013, 32, 1005, 12});
    AddSpecialNeeds(block, scout.medical.specialNeedsDescription, "Special Needs");
    AddAddresses(block, PackAddress(true, household.homeAddress), PackAddress(true, household.mailingAddress),
                 "Address:");
    Finish(block);

    // A person counts as present with a first or a last name. Other data without a name, such as
    // an employer, does not bring the person into the report.
    const auto inUse = [](const FamilyMember& person) {
        return !person.name.first.IsEmpty() || !person.name.last.IsEmpty();
    };
    // Indexed by the person's place in the household (Parent1, Parent2 or AltRelative), as is the
    // guardian flag.
    const auto relation = [&scout](int person) { return QString(RelationLabel[int(scout.relation[person])]); };
    const auto guardian = [&scout](int person) { return QString(scout.guardian[person] ? "Yes" : "No"); };
    const auto sex = [](const FamilyMember& person) { return QString(person.sex == Sex::Female ? "Female" : "Male"); };
    // The two parents side by side; an absent parent's column stays empty, captions too.
    const bool present[] = {inUse(household.parent1), inUse(household.parent2)};
    if (present[0] || present[1]) {
        // Builds one row for both parents. The cells function is called for an absent parent too,
        // and each of its texts is replaced by an empty one, so the number of cells stays the same
        // and the second parent keeps his column. With only parent 2 present, the guardian row
        // becomes two empty cells, "Guardian:" and "Yes".
        const auto line = [&](const auto& cells, std::initializer_list<int> codes) {
            QStringList texts;
            for (const int side : {Parent1, Parent2}) {
                for (const QString& text : cells(household.Person(side), side))
                    texts << (present[side] ? text : QString());
            }
            AddCoded(block, texts.join('\t'), codes);
        };
        // For rows with two cells for each parent. Rows with four cells a parent bring their own
        // eight codes.
        const std::initializer_list<int> wide{1015, 30, 1015, 30};
        line(
            [&](const FamilyMember& p, int side) {
                return QStringList{relation(side) + ":", Format("%s %s", p.name.first.Text(), p.name.last.Text())};
            },
            wide);
        line([&](const FamilyMember&, int side) { return QStringList{"Guardian:", guardian(side)}; }, wide);
        line(
            [&](const FamilyMember& p, int) {
                return QStringList{"Sex:", sex(p), "SSN:", p.ssn.Text()};
            },
            {1005, 10, 1005, 25, 1005, 10, 1005, 25});
        line(
            [&](const FamilyMember& p, int side) {
                return QStringList{side == Parent1 ? "Drvers Lic:" : "Drivers Lic:", p.driversLicense.Text(),
                                   "ST:", p.licenseState.Text()};
            },
            {1015, 20, 1004, 6, 1015, 20, 1004, 6});
        line(
            [&](const FamilyMember& p, int) {
                return QStringList{"Occ Code:", OccupationCode(p.occupationCode)};
            },
            wide);
        line([&](const FamilyMember& p, int) { return QStringList{"Employer:", p.employer.Text()}; }, wide);
        Finish(block);
    }
    const FamilyMember& alt = household.altRelative;
    // The other relative has no partner column, so these rows are written directly and the whole
    // part is left out when no name is given.
    if (!inUse(alt))
        return;
    const QStringList home = PackAddress(true, household.altHomeAddress);
    const QStringList mailing = PackAddress(true, household.altMailingAddress);
    AddCoded(block, Format("%s:\t%s %s", relation(AltRelative), alt.name.first.Text(), alt.name.last.Text()),
             {1015, 40});
    AddCoded(block, Format("Guardian:\t%s", guardian(AltRelative)), {1015, 40});
    AddCoded(block, Format("Sex:\t%s\tSSN:\t%s\t", sex(alt), alt.ssn.Text()), {1005, 10, 1005, 20});
    AddCoded(block, Format("Address:\t%s\tMailing:\t%s", home.value(0), mailing.value(0)), {1015, 30, 1015, 30});
    // The empty third cell stands under "Mailing:", which keeps the mailing address in its column.
    AddCoded(block, Format("\t%s\t\t%s", home.value(1), mailing.value(1)), {1015, 30, 1015, 30});
    if (!home.value(2).isEmpty() || !mailing.value(2).isEmpty())
        AddCoded(block, Format("\t%s\t\t%s", home.value(2), mailing.value(2)), {1015, 30, 1015, 30});
    AddCoded(block, BuildPhone(household.altHomePhone, true), {1015, 30});
    AddCoded(block, Format("Drvers Lic:\t%s\tST:\t%s", alt.driversLicense.Text(), alt.licenseState.Text()),
             {1015, 20, 1004, 6});
    AddCoded(block, Format("Occ Code:\t%s", OccupationCode(alt.occupationCode)), {1015, 30});
    AddCoded(block, Format("Employer:\t%s", alt.employer.Text()), {1015, 30});
    Finish(block);
}

void BuildTransmittalReport(CharterRun& finished)
{
    if (!OKCancel("Lanternova will now generate an internal unit report containing all of the personal data contained "
                  "in the electronic report.\n\nThis internal report is not an official ScoutNET report, but it "
                  "enables you to review all of the members' personal data contained on the diskette.",
                  "Electronic Transmittal Report"))
        return;
    // The flag is cleared on a copy, so the caller's run keeps its own setting.
    CharterRun run = finished;
    run.collecting = false;
    if (!StartReport())
        return;
    Header.subtitle = "Additional Information Included In Electronic Transmittal";
    StartPage();
    PrintTransmittalUnitBlock(run);
    // PrintGroup takes no argument, so the heading has to be in Header before the call; the
    // scouts' heading below works the same way.
    Header.group = "Adults";
    PrintGroup();
    // The adults are walked twice, once for each value of the flag, and both walks come under the
    // one heading.
    ProcessCharterAdults(run, false, WalkMode::Transmittal);
    ProcessCharterAdults(run, true, WalkMode::Transmittal);
    Header.group = "Scouts";
    PrintGroup();
    for (const int section : {1, 2, 3})
        ProcessCharterScouts(run, section, WalkMode::Transmittal);
    // No preview opens unless the report ended successfully.
    if (EndReport(true))
        PreviewReport({});
}
