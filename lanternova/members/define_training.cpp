/*
 * Edits the adult training courses as rows that are separate from UserList until Save writes them
 * back. Loading gathers the filled slots, new courses come from the entry fields, and existing
 * ones are changed in a small dialog of their own. Both ways pass through CodeTaken, which keeps a
 * code from being used twice.
 */
#include "lanternova/members/define_training.h"

#include "kvl/foundation/widgets/pick_lists.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/user_list.h"

namespace {

constexpr int NameLimit = decltype(USER_LIST::trainingNames)::value_type::Limit;
constexpr int CodeLimit = 4;
constexpr auto& Validities = ADVANCEMENT_DEFS::ValidityLabels;

Combo ValidityCombo(NumberBinding binding = {})
{
    return Combo("E&xpires in", EntriesFrom(Validities), std::move(binding));
}

QString RowText(const TrainingCourse& course)
{
    return Format("%s\t%s\t%s", course.name, course.code, Validities[course.validity]);
}

// The focus moves before the test, so a refused field is the one the user is left in.
bool Filled(const Text& field, const QString& name)
{
    field.Focus();
    return RequireText(field.Value(), name);
}

class CEditTrainingCourse : public FormDialog {
public:
    explicit CEditTrainingCourse(TrainingCourse& course) : FormDialog("Edit Training Course")
    {
        // A longer code that came with an import is not cut.
        const int codeLimit = std::max<int>(CodeLimit, course.code.size());
        // The controls work on the caller's course, which Edit passes as a copy, so the list
        // changes only when Edit replaces the row.
        SetContent(Stack{Text("&Training:", course.name).Limit(NameLimit).MinChars(36).Required("Training course"),
                         Text("&Code:", course.code).Limit(codeLimit).Chars(8).Upper().Required("Course Code"),
                         ValidityCombo(course.validity)});
    }
};

} // namespace

CDefineAdultTraining::CDefineAdultTraining()
    : UserListEditor("Define Adult Training", "08.01e"),
      validity(ValidityCombo()),
      courses("&Training Courses:", RowText)
{
    name.Limit(NameLimit).MinChars(36).NotAChange();
    code.Limit(CodeLimit).Chars(8).Upper().NotAChange();
    validity.NotAChange();
    courses.Sorted().Headings({"Course", "Code", "Expires"}).Rows(15).MinChars(60).OnActivate([this] { Edit(); });
    SetContent(Stack{Group("New Entry", Stack{name, Row{code, validity, Stretch(), addButton}}), courses,
                     Row{editButton, removeButton, Stretch()}});
}

void CDefineAdultTraining::OnLoad()
{
    std::vector<TrainingCourse> rows;
    for (int slot = 0; slot < MaxCourses; ++slot) {
        const int years = UserList.trainingValidity[slot];
        // A validity outside the table becomes 0, because RowText uses the number as an index into
        // the labels.
        if (!UserList.trainingNames[slot].IsEmpty())
            rows.push_back(
                {UserList.trainingNames[slot], UserList.trainingCodes[slot], InRange(years, Validities) ? years : 0});
    }
    courses.SetValues(rows);
    EnableButtons();
}

void CDefineAdultTraining::EnableButtons()
{
    addButton.SetEnabled(courses->Count() < MaxCourses);
    editButton.SetEnabled(courses->Count() > 0);
    removeButton.SetEnabled(courses->Count() > 0);
}

// Codes are compared without regard to case, and the row that has the code is left selected. Edit
// passes its own row so that a course does not clash with itself; Add passes -1, which excludes
// none.
bool CDefineAdultTraining::CodeTaken(const QString& wanted, int exceptRow)
{
    for (int row = 0; row < courses->Count(); ++row) {
        if (row != exceptRow && wanted.compare(courses.At(row).code, Qt::CaseInsensitive) == 0) {
            courses->SelectRow(row);
            Message("Duplicate Course Code.");
            return true;
        }
    }
    return false;
}

void CDefineAdultTraining::Add()
{
    if (!Filled(name, "Training course") || !Filled(code, "Course Code") || CodeTaken(code.Value(), -1))
        return;
    courses.Add({name.Value().simplified(), code.Value(), validity.Value()});
    name.Set({});
    code.Set({});
    validity.Set(0);
    name.Focus();
    SetChanged();
    EnableButtons();
}

void CDefineAdultTraining::Edit()
{
    if (NoneSelected("Training Course", courses))
        return;
    // The row is remembered because CodeTaken may select another one. After a duplicate code the
    // dialog opens again on the same copy, with what was entered before.
    const int row = courses->CurrentRow();
    TrainingCourse course = courses.At(row);
    do {
        if (CEditTrainingCourse(course).DoModal() != Accepted)
            return;
    } while (CodeTaken(course.code, row));
    courses.Replace(row, course);
    SetChanged();
}

void CDefineAdultTraining::Remove()
{
    if (DeleteLBString("Training Course", courses))
        SetChanged();
    EnableButtons();
}

void CDefineAdultTraining::OnOK()
{
    // OK acts as Add when both name and code are filled and there is room. With only one of them,
    // or with a full list, it goes on to the normal OK.
    if (!name.IsEmpty() && !code.IsEmpty() && addButton->isEnabled())
        Add();
    else
        FormDialog::OnOK();
}

bool CDefineAdultTraining::Save()
{
    std::vector<TrainingCourse> rows = courses.Values();
    // Padding with empty courses clears the slots after the last row: with 3 rows, slot 3 and
    // those after it become empty. Courses are numbered anew in row order, so a slot number from
    // before saving may mean another course. CAwardsTraining therefore has to refill its available
    // list after this dialog.
    rows.resize(MaxCourses);
    for (int slot = 0; slot < MaxCourses; ++slot) {
        UserList.trainingNames[slot] = rows[slot].name;
        UserList.trainingCodes[slot] = rows[slot].code;
        UserList.trainingValidity[slot] = rows[slot].validity;
    }
    return UserList.Write();
}
