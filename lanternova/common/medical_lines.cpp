/*
 * Turns a member's medical data into report lines, in three forms: a full block, a data sheet's
 * table and a special-needs paragraph. MemberMedical and MemberHomePhone pick the global record by
 * kind for the full block; the other two forms take the medical data as a parameter. No function
 * here loads a record, so the caller has to read the member first. The lines are added to the
 * caller's Block, which stays his to print.
 */
#include "lanternova/common/medical_lines.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/protected_fields.h"

namespace {

// Label and number in one cell, so that the form dates keep their column.
QString ContactPhone(const PHONE_NUMBER& phone)
{
    // A TAB starts a new cell. Left in, it would push "Form A:" and its date one column to the
    // right.
    return BuildPhone(phone).replace('\t', ' ');
}

} // namespace

// Any kind but Scout gets the adult record, so this is not meant for a POC. The reference is to a
// global record, whose content changes when another member is read.
const MedicalData& MemberMedical(MemberKind kind)
{
    return kind == MemberKind::Scout ? ScoutData.medical : AdultData.medical;
}

// A scout's number comes from ParentData, so that has to be loaded along with ScoutData.
const PHONE_NUMBER& MemberHomePhone(MemberKind kind)
{
    return kind == MemberKind::Scout ? ParentData.homePhone : AdultData.phones[0];
}

void AddMedicalBlock(Block& block, MemberKind kind, int number, const MedicalDetails& details)
{
    const MedicalData& medical = MemberMedical(kind);
    const QString onFile = QString(medical.healthFormOnFile ? "Yes" : "No") + '\n';
    // ReportPhone gives label and number with a TAB between them, so the four texts here fill all
    // five cells.
    if (details.withName)
        block.Add({Left(32).Bold(), Left(12).Bold(), Left(19), Left(21).Bold(), Left(3)},
                  {ReportName(kind, number), ReportPhone(MemberHomePhone(kind), true), "Health Form on File:", onFile});
    else
        block.Add({Left(2), Left(21).Bold(), Left(3)}, {"", "Health Form on File:", onFile});
    const Layouts columns{Left(2), Left(12).Bold(), Left(30), Left(7).Bold(), Left(23), Left(9).Bold(), Left(9)};
    const auto& contact = medical.emergencyContact;
    const auto& contactPhone = medical.emergencyPhone;
    block.Add(columns, {"", "Em Contact:", contact[0], "Phone:", ContactPhone(contactPhone[0]),
                        "Form A:", DisplayDate(medical.healthFormA)});
    block.Add(columns,
              {"", "", contact[1], "", ContactPhone(contactPhone[1]), "Form B:", DisplayDate(medical.healthFormB)});
    block.Add(columns, {"", "Doctor:", medical.doctor, "Phone:", ContactPhone(medical.doctorPhone),
                        "Form C:", DisplayDate(medical.healthFormC)});
    // The empty texts hold the places of unused columns, so that the date still lands in the
    // seventh.
    block.Add(columns, {"", "", "", "", "", "Tetanus:", DisplayDate(medical.tetanusShot)});
    block.Add(columns, {"", "Insurance:", medical.insuranceCompany, "Phone:", ContactPhone(medical.insurancePhone)});
    block.Add(columns, {"", "Policy:", medical.policyNumber, "Group:", medical.policyGroup.Text() + '\n'});
    // Wrapped, so that a long text never runs past the margin.
    if (details.medications)
        BuildParagraph(block, medical.medications, {"Medications", 12, 2});
    if (details.allergies)
        BuildParagraph(block, medical.allergies, {"Allergies", 12, 2});
    // An empty text prints no heading; otherwise DisplayProtectedField decides what is shown.
    if (details.other && !medical.other.IsEmpty())
        BuildParagraph(block, DisplayProtectedField(ProtectedField::MedicalOther, medical.other), {"Other", 12, 2});
}

// The text from `phone` has to fit one cell: a TAB in it would push the form dates out of their
// column.
void AddHealthForms(Block& block, const MedicalData& medical, CellLayout dateHeading,
                    const std::function<QString(const PHONE_NUMBER&)>& phone)
{
    const auto date = [](const CDate8& date) { return date.Display(DateFormat::Short, true); };
    // The heading starts at 21 + 60 = 81, where the last column of the rows below starts too (21 +
    // 20 + 8 + 17 + 15), so it stands over the dates.
    block.Add({Left(21).Bold(), Left(60), dateHeading.In(FontSlot::ColumnHeading)},
              {"Health form on file:", medical.healthFormOnFile ? "Yes" : "No", "Date"});
    const Layouts columns{Left(21).Bold(), Left(20), Left(8).Bold(), Left(17), Left(15).Bold(), Left(9)};
    block.Add(columns, {"Emergency Contact(s):", medical.emergencyContact[0],
                        "Phone:", phone(medical.emergencyPhone[0]), "Health Form A:", date(medical.healthFormA)});
    block.Add(columns, {"", medical.emergencyContact[1], "Phone:", phone(medical.emergencyPhone[1]),
                        "Health Form B:", date(medical.healthFormB)});
    block.Add(columns, {"Doctor:", medical.doctor, "Phone:", phone(medical.doctorPhone),
                        "Health Form C:", date(medical.healthFormC)});
    block.Add(columns, {"Insurance:", medical.insuranceCompany, "Phone:", phone(medical.insurancePhone),
                        "Tetanus:", date(medical.tetanusShot)});
    block.Add(columns, {"Insurance Policy:", medical.policyNumber, "Group:", medical.policyGroup});
}

void AddSpecialNeeds(Block& block, const MedicalData& medical, int labelWidth, int indent)
{
    // Zero means no category; another value is used as an index into SpecialNeeds and must lie
    // within it.
    if (medical.specialNeeds == 0)
        return;
    const QString description = DisplayProtectedField(ProtectedField::SpecialNeeds, medical.specialNeedsDescription);
    BuildParagraph(block, description.isEmpty() ? " " : description,
                   {SpecialNeeds[medical.specialNeeds], labelWidth, indent});
}
