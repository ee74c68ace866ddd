/*
 * Prints three reports on adults: a phone list, the unit's own fields with remarks, and training
 * courses. Each dialog lets the user pick the adults, and its BuildReport starts the report, hands
 * a print callback to WalkMembers and ends the report. The callback gets the adult's number but
 * takes the details from the global AdultData, so it deals with one adult at a time. Most of an
 * adult's lines are gathered in a Block and sent off together by BuildReportLines. The text shown
 * with the count is set after the walk, just before EndReport.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/lists.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_lines.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/reports/adults/adult_reports.h"

namespace {

// "( 3 Adults )".
QString AdultCount(int count)
{
    return Format("( %d Adult%s )", count, count == 1 ? "" : "s");
}

QStringList Emails()
{
    return {GetAdultEmail(0), GetAdultEmail(1)};
}

// Prints phones, address and positions side by side beneath each adult's name.
class CRepAdultPhoneList : public ReportDialog {
public:
    CRepAdultPhoneList() : ReportDialog("Leader Phone List", "10.02d")
    {
        SetContent(Stack{
            adults,
            Radio("Address", {"Home", "Mailing"}, options.address).Across(),
            Check("Include e-mail addresses", options.includeEmail),
            Check("Double space", options.doubleSpace),
        });
    }

private:
    bool BuildReport() override
    {
        if (!StartUnitReport("Adult Phone List"))
            return false;
        StartPage();
        const int count = WalkMembers(MemberKind::Adult, adults.Records(), [this](int adult) { PrintAdult(adult); },
                                      {.doubleSpace = options.doubleSpace != 0});
        Report.countText = "   " + AdultCount(count);
        return EndReport();
    }

    void PrintAdult(int adult) const
    {
        // Blanks the addresses in the working record, and must come before Emails() is called for
        // the address lines below.
        if (!options.includeEmail)
            AdultData.email = {};
        const PhoneLines phones = ReportPhones(true, AdultData.phones);
        const QStringList address = options.address == AddressChoice::Mailing
                                        ? PackAddress(true, AdultData.homeAddress, AdultData.mailingAddress, Emails())
                                        : PackAddress(true, AdultData.homeAddress, Emails());
        const Layouts columns{Left(2), Left(3), Left(20), Left(30), Left(20)};
        QString name = ReportName(MemberKind::Adult, adult);
        if (!AdultData.spouse.IsEmpty())
            name = Format("%s   (%s)", name, AdultData.spouse);
        Block block;
        block.Add({{name, Left(50).Bold()}});
        // Each pass makes one row from the phone, address line and position of the same index. Two
        // phones, three address lines and one position make three rows, the last with an address
        // line alone. An index with none of the three adds no row. value() gives an empty string
        // past the end of the address.
        for (int line = 0; line < CurrentPositions::Capacity; ++line) {
            const QString title = AdultData.positions.title[line];
            if (phones.Count() > line || address.size() > line || !title.isEmpty())
                block.Add(columns, {"", phones[line], address.value(line), title});
        }
        // The address can be longer than the rows above allow for, so a fifth line gets a row of
        // its own.
        if (address.size() > 4)
            block.Add(columns, {"", "\t", address[4]});
        BuildReportLines(block);
    }

    LeaderPhoneListOptions& options = Remember(Preferences.reports.leaderPhoneList);
    SelectionCombo adults{"Include", MemberKind::Adult, AdultLeaders};
};

// Reports the fields that the unit has named itself. Indexes 0 to 3 are text fields and 4 to 7 are
// check boxes, in the dialog, the saved options and labeled alike, so the three must keep the same
// order.
class CRepAdultRemarks : public ReportDialog {
public:
    CRepAdultRemarks() : ReportDialog("Adult User Defined Fields/Remarks", "10.02i")
    {
        const OTHER_FIELD_LABELS& labels = UnitInfo.adultLabels;
        for (int field = 0; field < 8; ++field) {
            const bool text = field < 4;
            const QString label = text ? labels.text[field] : labels.check[field - 4];
            fields.emplace_back(label.isEmpty() ? Format("%s #%d", text ? "Text Field" : "Check Box", field % 4 + 1)
                                                : label,
                                options.fields[field]);
            labeled[field] = !label.isEmpty();
        }
        // Comes after the loop because the layout refers to all eight boxes by index.
        SetContent(Stack{
            Label("This dialog can be used to generate a report containing the data fields you have defined on the "
                  "Remarks/Other tab of the Adult Personal Data dialog. Other than the Remarks, only the data fields "
                  "you have previously defined can be included.")
                .Wrap(70),
            adults,
            Row{Group("Include Fields", Row{Stack{fields[0], fields[1], fields[2], fields[3]},
                                            Stack{fields[4], fields[5], fields[6], fields[7]}}),
                Stack{Check("Remarks", options.remarks), Check("Include email address", options.includeEmail),
                      Check("Double space", options.doubleSpace)}},
            title,
        });
    }

private:
    // A label may have been removed since the options were last saved, so a box without one is
    // cleared as well as disabled and cannot stay ticked out of the user's reach.
    void OnLoad() override
    {
        for (int field = 0; field < 8; ++field) {
            fields[field].SetEnabled(labeled[field]);
            if (!labeled[field])
                fields[field].Set(false);
        }
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        // A copy, so blanking labels here leaves the unit's own settings alone. A field the user
        // did not tick loses its label, and BuildOtherFields gets these labels to tell which
        // fields are wanted.
        OTHER_FIELD_LABELS chosen = UnitInfo.adultLabels;
        for (int field = 0; field < 4; ++field) {
            if (!options.fields[field])
                chosen.text[field] = "";
            if (!options.fields[field + 4])
                chosen.check[field] = "";
        }
        // Trimmed first, so a title of nothing but spaces also falls back to the standard one.
        const QString typed = title.Value().trimmed();
        Header.title = typed.isEmpty() ? UnitTitle("Adult Selected Remarks") : typed;
        StartPage();
        const auto print = [&](int adult) {
            const Layouts columns{Left(30), Left(3), Left(18), Left(30)};
            Block block;
            block.Add(columns, {ReportName(MemberKind::Adult, adult), ReportPhone(AdultData.phones[0]),
                                options.includeEmail ? GetAdultEmail(0) : QString()});
            if (options.includeEmail && !AdultData.email[1].IsEmpty())
                block.Add(columns, {"", "\t", GetAdultEmail(1)});
            BuildOtherFields(block, chosen, &AdultData.otherFields, 2);
            if (options.remarks) {
                const QString remarks = DisplayProtectedField(ProtectedField::Remarks, AdultData.remarks);
                // When no paragraph comes of the remarks, the label is printed by itself, so the
                // adult still shows a remarks line.
                if (BuildParagraph(block, remarks,
                                   {.label = "Remarks", .labelWidth = 9, .indent = 2, .maxLines = 10}) == 0)
                    block.Add({Cell(Left(2)), {"Remarks:", Left(9).Bold()}});
            }
            BuildReportLines(block);
        };
        const int count =
            WalkMembers(MemberKind::Adult, adults.Records(), print, {.doubleSpace = options.doubleSpace != 0});
        Report.countText = AdultCount(count);
        return EndReport();
    }

    AdultUserFieldsOptions& options = Remember(Preferences.reports.adultUserFields);
    SelectionCombo adults{"Include:", MemberKind::Adult, AdultLeaders};
    std::vector<Check> fields;
    // Filled once in the constructor, since the captions there hide whether a label was empty.
    std::array<bool, 8> labeled{};
    Text title = Text("Report Title:").Limit(49);
};

// Lists each adult's courses in two columns under a line with name, e-mail address and phone,
// marking expired courses with "#".
class CRepAdultTrainingList : public ReportDialog {
public:
    CRepAdultTrainingList() : ReportDialog("Adult Training List", "10.02f")
    {
        SetContent(Stack{adults, Check("Include adults with no training", options.includeUntrained)});
    }

private:
    bool BuildReport() override
    {
        if (!StartUnitReport("Adult Leader Training List"))
            return false;
        StartPage();
        WalkMembers(MemberKind::Adult, adults.Records(), [this](int adult) { PrintAdult(adult); });
        // Explains the "#" mark in the place where the other reports show their count. The test
        // asks UserList, not the lines printed, so the note does not depend on a mark having
        // appeared.
        if (UserList.HasExpiringTraining())
            Report.countText = "( # Training Course Expired )";
        return EndReport();
    }

    void PrintAdult(int adult) const
    {
        const TrainingList& training = AdultData.training;
        std::vector<ListedItem> courses;
        // Entries can have gaps, so an empty code skips that entry and does not end the search.
        for (int entry = 0; entry < TrainingList::Capacity; ++entry) {
            const QString code = training.code[entry];
            if (code.isEmpty())
                continue;
            const QString date = training.date[entry];
            courses.push_back({{DisplayDate(date) + (TrainingExpired(code, date) ? "#" : ""),
                                UserList.TrainingName(code, CourseText::NameAndCode)}});
        }
        // Leaves before anything is printed, so an adult without courses takes up no space unless
        // the option asks for them.
        if (courses.empty() && !options.includeUntrained)
            return;
        // Two courses share a line, rounded up, and 2 more lines cover the name and the blank
        // below it: 3 courses need 4 lines. The cap of 5 lets a long list start near the foot of a
        // page and run on.
        NeedLines(std::min(int(courses.size() + 1) / 2 + 2, 5));
        const QString name = ReportName(MemberKind::Adult, adult);
        // Set after the request for room, because a page begun by that request starts this adult
        // afresh and continues nothing.
        Header.continued = name;
        const Layouts columns{Left(30).Bold(), Left(40).Bold(), Left(3).Bold(), Left(15).Bold()};
        Block block;
        block.Add(columns, {name, GetAdultEmail(0), ReportPhone(AdultData.phones[0])});
        if (!AdultData.email[1].IsEmpty())
            block.Add(columns, {"", GetAdultEmail(1)});
        BuildReportLines(block.Blank());
        PrintListCols({{Left(9)}, {Left(36)}}, courses, {.sets = 2});
        // Without this the next adult's pages could still carry this name.
        ResetContinued();
    }

    TrainingListOptions& options = Remember(Preferences.reports.trainingList);
    SelectionCombo adults{"Include:", MemberKind::Adult, AdultLeaders};
};

} // namespace

void RunLeaderPhoneList()
{
    CRepAdultPhoneList().DoModal();
}

void RunAdultUserFields()
{
    CRepAdultRemarks().DoModal();
}

void RunAdultTrainingList()
{
    CRepAdultTrainingList().DoModal();
}
