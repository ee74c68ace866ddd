/*
 * Prints a multi-section data sheet for the adult held in the global AdultData, and opens the
 * dialog that starts it. The Add helpers append lines to a Block owned by the caller, while the
 * Print helpers write to the report themselves. PrintSheet strings them together and must flush
 * its pending Block with BuildReportLines before a Print helper runs, or the sections would come
 * out in the wrong order. The SSN, birth date, driver's license, other medical notes, special
 * needs and remarks go through Protected before they reach the page.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/reports/lists.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_lines.h"
#include "lanternova/common/medical_lines.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/personal_data_report.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/reports/adults/adult_reports.h"

namespace {

// Any value other than zero reads "Yes", so 1 and -1 print alike.
QString YesNo(std::int32_t flag)
{
    return flag ? "Yes" : "No";
}

QString Protected(ProtectedField field, const QString& text)
{
    return DisplayProtectedField(field, text);
}

// The label stands even over an empty text.
int LabelledParagraph(Block& block, const QString& text, const QString& label, int labelWidth)
{
    // The line count decides: zero means no paragraph was laid out, and the label is then added
    // alone. An empty text with label "Remarks" and width 9 gives one bold "Remarks:" line and a
    // result of 1. Callers pass the label without its colon.
    if (const int lines = BuildParagraph(block, text, {.label = label, .labelWidth = labelWidth, .maxLines = 10}))
        return lines;
    block.Add({{label + ':', Left(labelWidth).Bold()}});
    return 1;
}

QString ShownDate(const QString& stored)
{
    return CDate8(stored).Display(DateFormat::Short, true);
}

void AddIdentification(Block& block)
{
    const FULL_NAME& name = AdultData.name;
    const Layouts columns{Left(10).Bold(), Left(37), Left(9).Bold(), Left(20)};
    // simplified() squeezes the gaps left by empty parts: "Ann", no initial, "Lee" and no suffix
    // first give "Ann  Lee " and then "Ann Lee". The nickname has to be appended afterwards, since
    // its two leading spaces would otherwise shrink to one.
    QString full = Format("%s %s %s %s", name.first, name.initial, name.last, name.suffix).simplified();
    if (name.nickname.Text() != name.first.Text() && !name.nickname.IsEmpty())
        full += Format("  (%s)", name.nickname);
    block.Add(columns, {"Name:", full, "BSA ID#:", AdultData.bsaId});
    // The two empty cells take up the 10 + 37 columns used by the name above, which puts "Sex:"
    // under "BSA ID#:". Any value but Sex::Female prints "Male".
    block.Add({Left(10).Bold(), Left(37), Left(5).Bold(), Left(7)},
              {"", "", "Sex:", AdultData.sex == Sex::Female ? "Female" : "Male"});
    block.Blank();
    block.Add({Left(10).Bold(), Left(20)}, {"Spouse:", AdultData.spouse});
    block.Blank(2);
}

void AddAddresses(Block& block)
{
    // value(n) gives an empty string past the end of the list, so a short or empty address leaves
    // a blank cell. The third row appears when either address has more than two lines; lines after
    // the third are not printed.
    const QStringList home = PackAddress(true, AdultData.homeAddress);
    const QStringList mailing = PackAddress(true, AdultData.mailingAddress);
    block.Add({Left(10).Bold(), Left(37), Left(10).Bold(), Left(35)},
              {"Address:", home.value(0), "Mailing:", mailing.value(0)});
    // 10 + 47 equals the 10 + 37 + 10 of the first row, so further mailing lines start after 57
    // columns, right beneath the first one. Change these widths together.
    const Layouts further{Left(10), Left(47), Left(35)};
    block.Add(further, {"", home.value(1), mailing.value(1)});
    if (home.size() > 2 || mailing.size() > 2)
        block.Add(further, {"", home.value(2), mailing.value(2)});
    block.Blank(2);
}

void AddPhonesAndDetails(Block& block)
{
    const PhoneLines phones = PackPhone(true, AdultData.phones, Preferences.hide.phones, true);
    const auto line = [&](int phone, const QString& label, const QString& value, int width) {
        block.Add({Left(15).Bold(), Left(32), Left(13).Bold(), Left(width)}, {phones[phone], label, value});
    };
    // The "SSN:" label below depends on the stored number, not on this text, so it stays when
    // Protected alters what is shown and goes when no number is stored.
    const QString ssn = Protected(ProtectedField::SSN, AdultData.ssn);
    block.Add({Left(15).Bold(), Left(32), Left(13).Bold(), Left(12), Left(5).Bold(), Left(12)},
              {phones[0], "DOB:", ShownDate(Protected(ProtectedField::DOB, AdultData.birthDate)),
               AdultData.ssn.IsEmpty() ? "" : "SSN:", ssn});
    block.Add({Left(15).Bold(), Left(32), Left(13).Bold(), Left(20), Left(4).Bold(), Left(3)},
              {phones[1], "Drivers Lic:", Protected(ProtectedField::DriversLicense, AdultData.driversLicense),
               "ST:", AdultData.licenseState});
    line(2, "Employer:", AdultData.employer, 30);
    line(3, "Occupation:", AdultData.occupation, 30);
    const Layouts email{Left(15).Bold(), Left(32), Left(13).Bold(), Left(30)};
    block.Add(email, {"Email:", GetAdultEmail(0), "Occ Type:", OccupationCode(AdultData.occupationCode)});
    block.Add(email, {"", GetAdultEmail(1), "Church:", AdultData.church}).Blank();
    block.Add({Left(15).Bold(), Left(5)}, {"Boys' Life:", YesNo(AdultData.boysLife)});
    block.Add({Left(15).Bold(), Left(32), Left(15).Bold(), Left(10)},
              {"Joined Unit:", ShownDate(AdultData.joinedUnit), "Became Leader:", ShownDate(AdultData.becameLeader)});
    block.Blank();
}

void AddLeadership(Block& block)
{
    // Slot 0 gets its line even when empty, because that line carries the labels. Later slots need
    // a title, so a gap between them leaves no empty row.
    const CurrentPositions& held = AdultData.positions;
    const Layouts columns{Left(24).Bold(), Left(23), Left(6).Bold(), Left(10)};
    block.Add(columns, {"Leadership Position:", held.title[0], "Date:", ShownDate(held.date[0])});
    for (int slot = 1; slot < CurrentPositions::Capacity; ++slot) {
        if (!held.title[slot].IsEmpty())
            block.Add(columns, {"", held.title[slot], "", ShownDate(held.date[slot])});
    }
    block.Blank();
}

void PrintHistory()
{
    // The title alone decides whether an entry is listed; one without dates still appears.
    const LeadershipHistory& history = AdultData.history;
    std::vector<ListedItem> items;
    for (int entry = 0; entry < LeadershipHistory::Capacity; ++entry) {
        if (!history.title[entry].IsEmpty())
            items.push_back({{history.title[entry],
                              Format("%s - %s", ShownDate(history.from[entry]), ShownDate(history.to[entry]))}});
    }
    PrintListCols({{Left(0)}, {Left(0)}}, items, {.title = "Leadership History", .sets = 2, .keepGroups = true});
}

void AddHealth(Block& block)
{
    // The callback below keeps what follows the last tab of the built phone text, or the whole
    // text if it has no tab: "H\t555-0100" would become "555-0100".
    const MedicalData& medical = AdultData.medical;
    // The number alone.
    AddHealthForms(block, medical, Left(9),
                   [](const PHONE_NUMBER& number) { return BuildPhone(number, false, false).section('\t', -1); });
    block.Add({Left(21).Bold(), Left(69)}, {"Medications:", medical.medications});
    block.Add({Left(21).Bold(), Left(69)}, {"Allergies:", medical.allergies});
    LabelledParagraph(block, Protected(ProtectedField::MedicalOther, medical.other), "Other", 21);
    block.Blank();
}

void AddSpecialNeeds(Block& block)
{
    const MedicalData& medical = AdultData.medical;
    // Code 0 leaves out the whole section, its blank line included. Any other code is used as an
    // index into SpecialNeeds for the label, so that table must cover every code a record can
    // hold.
    if (medical.specialNeeds == 0)
        return;
    BuildParagraph(block, Protected(ProtectedField::SpecialNeeds, medical.specialNeedsDescription),
                   {.label = SpecialNeeds[medical.specialNeeds], .labelWidth = 14, .maxLines = 10});
    block.Blank();
}

void PrintPriorService()
{
    const PriorService& prior = AdultData.priorService;
    // The first entry decides for the whole section: without a start date there, a single blank
    // line stands in for heading and rows.
    if (prior.from[0].IsEmpty()) {
        BlankLine();
        return;
    }
    const Layouts columns{Left(20), Left(10), Left(10), Left(10), Left(10)};
    // Column is shared report state, so old headings are cleared before this section sets its own.
    // Heading and rows use the same layouts, which keeps them aligned.
    ResetColumns();
    Column.main = Spread(columns, {"Prior Service:", "From", "To", "Unit #", "Council #"});
    Column.once = true;
    PrintColHeader();
    Block block;
    for (int entry = 0; entry < PriorService::Capacity; ++entry) {
        if (!prior.from[entry].IsEmpty())
            block.Add(columns, {"", ShownDate(prior.from[entry]), ShownDate(prior.to[entry]), prior.unitNumber[entry],
                                prior.councilNumber[entry]});
    }
    BuildReportLines(block.Blank(2));
}

void PrintRemarksAndFields()
{
    Block block;
    if (BuildOtherFields(block, UnitInfo.adultLabels, &AdultData.otherFields) > 0)
        block.Blank();
    // The same Block is filled again below, which relies on BuildReportLines leaving it empty;
    // otherwise the fields would print twice.
    BuildReportLines(block);
    LabelledParagraph(block, Protected(ProtectedField::Remarks, AdultData.remarks), "Remarks", 9);
    block.Blank(2);
    BuildReportLines(block);
}

void PrintAwardsAndTraining()
{
    const SpecialAwardList& awards = AdultData.specialAwards;
    std::vector<ListedItem> items;
    for (int entry = 0; entry < SpecialAwardList::Capacity; ++entry) {
        if (!awards.name[entry].IsEmpty())
            items.push_back({{awards.name[entry], ShownDate(awards.date[entry])}});
    }
    if (PrintListCols({{Left(35), "Award"}, {Left(10), "Date"}}, items, {.title = "Special Awards", .sets = 2}))
        BlankLine();

    // This test must come before the training list, which PrintListCols prints at once. A
    // LinesOnPage result of 4 starts a new page, 5 does not.
    if (LinesOnPage() < 5)
        BreakPage();
    const TrainingList& training = AdultData.training;
    // The vector still holds the awards, which would show up again among the courses.
    items.clear();
    for (int entry = 0; entry < TrainingList::Capacity; ++entry) {
        const QString code = training.code[entry];
        if (code.isEmpty())
            continue;
        const QString date = training.date[entry];
        // An expired course gets "#" directly after its date, within the same 10-column cell.
        items.push_back({{UserList.TrainingName(code, CourseText::NameAndCode),
                          CDate8(date).Display() + (TrainingExpired(code, date) ? "#" : "")}});
    }
    PrintListCols({{Left(35), "Course"}, {Left(10), "Date"}}, items, {.title = "Training", .sets = 2});
}

class CRepAdultPersonal : public PersonalDataReport {
public:
    CRepAdultPersonal()
        : PersonalDataReport(
              {"Adult Personal Data", "10.02a", "APD", MemberKind::Adult, "Select Adult(s)", "Adults", AdultLeaders})
    {
    }

private:
    // The index is ignored: the helpers read AdultData, so the adult must already be loaded when
    // this is called.
    void PrintSheet(int) const override
    {
        Block block;
        AddIdentification(block);
        AddAddresses(block);
        AddPhonesAndDetails(block);
        BuildReportLines(block);
        AddLeadership(block);
        BuildReportLines(block);
        PrintHistory();
        AddHealth(block);
        AddSpecialNeeds(block);
        // Health and special needs must be on the page before the vehicle header is printed.
        BuildReportLines(block);
        PrintVehicleHeader(false);
        BuildVehicle(block, AdultData.vehicles[0]);
        BuildVehicle(block, AdultData.vehicles[1]);
        BuildReportLines(block.Blank());
        // Ends the vehicle headings. PrintPriorService resets the columns too, but not when it
        // returns early for an adult without prior service.
        ResetColumns();
        PrintPriorService();
        PrintRemarksAndFields();
        PrintAwardsAndTraining();
    }
};

} // namespace

void RunAdultPersonalData()
{
    CRepAdultPersonal().DoModal();
}
