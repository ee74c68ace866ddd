/*
 * Prints a personal data sheet for each chosen point of contact, with the dialog and the choice of
 * members left to PersonalDataReport. PrintSheet works from the current POCData record and fills
 * one block, section by section: name, address with phones, work details and remarks, then skills
 * as a list. Each section is sent out before the next one starts, so the order of the calls is the
 * order on paper.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/reports/lists.h"
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/personal_data_report.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

#include <QRegularExpression>

namespace {

const Layouts Labelled{Left(10).Bold(), Left(35), Left(12).Bold(), Left(20)};
// Same widths as Labelled, so that continuation lines stay aligned under the first.
const Layouts Further{Left(10), Left(35), Left(12).Bold(), Left(20)};

class CRepPOCPersonal : public PersonalDataReport {
public:
    CRepPOCPersonal()
        : PersonalDataReport({"POC Personal Data", "10.06a", "POCPD", MemberKind::POC, "Select Points of Contact",
                              "POCs", AllMembers, false})
    {
    }

private:
    void PrintSheet(int) const override
    {
        const FULL_NAME& name = POCData.name;
        const int category = POCData.category;
        Block block;
        const Layouts pair{Left(10).Bold(), Left(35)};
        // Parts without a visible character are dropped before joining, so a missing title or
        // initial leaves no double space: "", "Ann", " ", "Lee" becomes "Ann Lee".
        const QStringList parts{name.title, name.first, name.initial, name.last};
        block.Add(pair, {"Name:", parts.filter(QRegularExpression("\\S")).join(' ') + '\n'});
        block.Add({Left(10).Bold(), Left(15)}, {"Spouse:", POCData.spouse.Text() + '\n'});
        block.Add(pair,
                  {"Category:",
                   InRange(category, UserList.pocCategories) ? UserList.pocCategories[category].Text() : QString()});
        BuildReportLines(block.Blank(3));

        const QStringList address = PackAddress(true, POCData.address);
        const PhoneLines phones = PackPhone(true, POCData.phones, Preferences.hide.phones, true);
        block.Add(Labelled, {"Address:", address.value(0), phones[0]});
        // Phone entries 0 to 2 sit beside the three address lines and entry 3 beside the first
        // e-mail. The value call gives an empty text when the address is shorter, so a short
        // address still leaves its phones printed.
        for (int line = 1; line < 3; ++line)
            block.Add(Further, {"", address.value(line), phones[line]});
        block.Add(Labelled, {"Email:", GetPOCEmail(0), phones[3]});
        if (!POCData.email[1].IsEmpty())
            block.Add(Labelled, {"", GetPOCEmail(1)});
        BuildReportLines(block.Blank(3));

        const Layouts detail{Left(18).Bold(), Left(30)};
        block.Add(detail, {"Position:", POCData.position.Text() + '\n'});
        block.Add(detail, {"Occupation:", POCData.occupation.Text() + '\n'});
        block.Add(detail, {"Employer:", POCData.employer.Text() + '\n'});
        block.Add(detail, {"Website:", POCData.website.Text() + "\n\n"});
        // A blank keeps the label, with room to write, when there are no remarks.
        const QString remarks = DisplayProtectedField(ProtectedField::Remarks, POCData.remarks);
        BuildParagraph(block, remarks.isEmpty() ? " " : remarks, {"Remarks", 9});
        BuildReportLines(block.Blank(3));

        std::vector<ListedItem> skills;
        // Empty skills are passed on too, and the list is told to drop the empty ones at its tail.
        for (const auto& skill : POCData.skills)
            skills.push_back({{skill}});
        PrintListCols({{Left(30)}}, skills,
                      {.title = "Skills/Interests", .sets = 3, .keepGroups = true, .dropEmptyTail = true});
    }
};

} // namespace

void RunPOCPersonalData()
{
    CRepPOCPersonal().DoModal();
}
