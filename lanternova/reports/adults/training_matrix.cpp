/*
 * Prints a table of adults against the chosen training courses, with a mark in each cell whose
 * course was taken. FillCourses loads the course list, and BuildReport turns the selected rows
 * into two lists of equal length and order: headings for the columns and codes for looking up the
 * dates. It then walks the adults and prints a row for each from the AdultData of the moment.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/reports/adults/adult_reports.h"

namespace {

constexpr int MostCourses = 60;
constexpr int MostPortraitCourses = 39;
constexpr int HeadingLength = 49;

class CRepAdultTrainingMatrix : public ReportDialog {
public:
    CRepAdultTrainingMatrix() : ReportDialog("Adult Training Matrix", "10.02g")
    {
        courses.Sorted().Multiple().Rows(14).MinChars(44);
        // Without a course the table would have no columns, so an empty selection is refused.
        courses.Rule([this] { return !NoneSelected("Training Course", courses); });
        byCode.OnChange([this] { FillCourses(); });
        SetContent(Row{
            Stack{adults, courses},
            Gap(12),
            Stack{
                Radio("Column Headers", {"Course name and code", "Course code only"}, options.headings),
                headers,
                AlwaysPortrait(options.alwaysPortrait),
                Check("Include home phone", options.includeHomePhone),
                Check("Include email address", options.includeEmail),
                byCode,
            },
        });
    }

private:
    void OnLoad() override { FillCourses(); }

    // The courses chosen last time are chosen again by their places in the list.
    void FillCourses()
    {
        const CourseText form = byCode.Value() ? CourseText::CodeAndName : CourseText::NameAndCode;
        courses->clear();
        // Places without a name are passed over, so a row number is not a course number; the
        // course number goes along as the data of the row.
        for (int course = 0; course < MaxCourses; ++course) {
            if (!UserList.trainingNames[course].IsEmpty())
                courses->Add(UserList.TrainingText(course, form), course);
        }
        // Remembered so that a choice far down the list is scrolled into view.
        QTreeWidgetItem* first = nullptr;
        for (int row = 0; row < courses->Count() && row < TrainingMatrixOptions::Places; ++row) {
            if (!options.selected[row])
                continue;
            QTreeWidgetItem* item = courses->topLevelItem(row);
            item->setSelected(true);
            first = first ? first : item;
        }
        if (first)
            courses->scrollToItem(first, QAbstractItemView::PositionAtTop);
    }

    void SaveOptions() override
    {
        // Cleared first, because the loop below sets marks and never removes one. Rows from Places
        // on are not remembered.
        options.selected.fill(0);
        for (const int row : courses->SelectedRows()) {
            if (row < TrainingMatrixOptions::Places)
                options.selected[row] = 1;
        }
        ReportDialog::SaveOptions();
    }

    bool BuildReport() override
    {
        QStringList headings;
        QStringList codes;
        for (const int row : courses->SelectedRows()) {
            // Tested before a course is added, so 60 courses pass and the 61st ends the build
            // before the report is started.
            if (codes.size() == MostCourses) {
                Message("You may select a maximum of 60 training courses.");
                return false;
            }
            const QString text = courses->TextAt(row);
            // The code is taken from the full text of the row, before the heading is cut to
            // HeadingLength.
            codes << USER_LIST::TrainingCodeFromText(text);
            headings << (options.headings == TrainingMatrixOptions::Headings::CodeOnly ? codes.back()
                                                                                       : text.left(HeadingLength));
        }
        // With 39 courses the first argument is false, with 40 it is true.
        if (!StartWideReport(codes.size() > MostPortraitCourses, options.alwaysPortrait))
            return false;
        Header.title = UnitTitle("Leader Training Matrix");
        Header.title.blankLines = 2;
        BeginMatrix(headings, 40, 5, headers.Value() == VerticalHeaders);
        StartPage();
        WalkMembers(MemberKind::Adult, adults.Records(), [&](int adult) {
            QStringList cells;
            for (const QString& code : codes) {
                // A course never taken gives no date, which has to be tested before the date is
                // used. If the first course is current, the second was never taken and the third
                // has expired, the cells are X, blank and #.
                const std::optional<QString> latest = LatestCourseDate(AdultData.training, code);
                cells << (!latest ? "" : TrainingExpired(code, *latest) ? "#" : "X");
            }
            PrintMatrixRow(MatrixLabel(MemberKind::Adult, adult, options.includeHomePhone, options.includeEmail),
                           cells);
        });
        // Explains the # of the cells, so it is left out when UserList has no training that
        // expires.
        if (UserList.HasExpiringTraining())
            Report.countText = "( # Training Course Expired )";
        return EndReport();
    }

    TrainingMatrixOptions& options = Remember(Preferences.reports.trainingMatrix);
    SelectionCombo adults{"Include:", MemberKind::Adult, AdultLeaders};
    List courses{"Select course(s)"};
    Radio headers = TableHeadersChoice();
    Check byCode{"Sort by code"};
};

} // namespace

void RunAdultTrainingMatrix()
{
    CRepAdultTrainingMatrix().DoModal();
}
