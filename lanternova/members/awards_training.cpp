/*
 * One dialog edits three kinds of credit: adult awards, adult training and scout awards. Loading
 * copies the filled slots of the member's record into the completed rows, the buttons change only
 * those rows, and saving empties the record's list, refills it from the rows and writes it. The
 * available list comes from UserList and not from the member, so it is filled on construction and
 * again when the definitions or the sort order change.
 */
#include "lanternova/members/awards_training.h"

#include "kvl/foundation/dialogs/prompts.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/members/define_training.h"
#include "lanternova/unit/define_list.h"

namespace {

constexpr char DateKeys[] = "XC";
constexpr int Capacity = SpecialAwardList::Capacity;
// OnLoad walks the slots of awards and training with the same limit, so the two capacities have to
// agree.
static_assert(Capacity == TrainingList::Capacity);

// Indexed by CreditKind, so the rows must keep the order of its values: ScoutAwards is 2 and finds
// the third row.
constexpr struct {
    MemberKind members;
    const char* title;
    const char* shortTitle;
    const char* helpTopic;
} Kinds[] = {
    {MemberKind::Adult, "Adult Special Awards", "Special Awards", "08.01a"},
    {MemberKind::Adult, "Adult Training", "Training", "08.01a"},
    {MemberKind::Scout, "Scout Special Awards", "Special Awards", "06.03"},
};

// Adult training has the adult kind too and gets the adult awards here, so the result counts only
// where training is false.
SpecialAwardList& AwardsOf(MemberKind kind)
{
    return kind == MemberKind::Scout ? Advancement.specialAwards : AdultData.specialAwards;
}

} // namespace

Entries CreditEntries(CreditKind kind, bool codeFirst)
{
    if (kind != CreditKind::AdultTraining)
        return DefinedEntries(kind == CreditKind::ScoutAwards ? UserList.scoutAwards : UserList.adultAwards);
    Entries courses = DefinedEntries(UserList.trainingNames);
    // The text is replaced before sorting, so the order follows whichever of code and name comes
    // first. The slot stays with its entry and still leads back to the course.
    for (auto& [text, slot] : courses)
        text = UserList.TrainingText(slot, codeFirst ? CourseText::CodeAndName : CourseText::NameAndCode);
    return courses.Sorted();
}

void DefineCredits(CreditKind kind)
{
    if (!CheckOptionAvailable(PackSetUp))
        return;
    if (kind == CreditKind::AdultTraining)
        CDefineAdultTraining().DoModal();
    else
        CDefineList(kind == CreditKind::ScoutAwards ? UserListKind::ScoutAwards : UserListKind::AdultAwards).DoModal();
}

// Members are initialized in the order of their declaration. The training flag has to stay ahead
// of the two lists, whose captions depend on it.
CAwardsTraining::CAwardsTraining(CreditKind credits, int selection)
    : MemberDialog(Kinds[int(credits)].members, selection, {Kinds[int(credits)].title, Kinds[int(credits)].shortTitle},
                   Kinds[int(credits)].helpTopic),
      credits(credits),
      training(credits == CreditKind::AdultTraining),
      completed(training ? "Training &Completed" : "Awards &Earned",
                [this](const Credit& row) { return RowText(row); }),
      available(training ? "Training Avai&lable" : "Awards Avai&lable")
{
    completed.Headings(training ? QStringList{"Course", "Date"} : QStringList{"Award", "Date", "Presented"});
    completed.Rows(16).MinChars(54).OnActivate([this] { ChangeDate(); });
    // Activating a row clicks the button instead of calling AddDefined, because a disabled button
    // ignores click() and a full list then takes nothing more.
    available.MinChars(training ? 46 : 32).OnActivate([this] { addButton->click(); });
    byCode.NotAChange().OnChange([this] { ListAvailable(); });
    // The lambda needs this->credits, since the plain name would mean the constructor's parameter,
    // which is not captured.
    Button define(training ? "&Define Training..." : "&Define Awards...", [this] {
        DefineCredits(this->credits);
        ListAvailable();
        completed.SetValues(completed.Values()); // a course may have been renamed
    });
    define.SetEnabled(FileSet != DataSet::Archive);
    const Item presented = training ? Item() : Button("&Presented", [this] { TogglePresented(); });
    const Item buttons =
        training ? Buttons({addButton, removeButton}) : Buttons({addButton, otherButton, removeButton});
    SetContent(Grid{{completed, Stack{Gap(80), buttons}, available},
                    {Row{Label(Format("(max %d)", Capacity)), Stretch(), presented}, Item(),
                     Row{training ? Item(byCode) : Item(), Stretch(), define}}});
    AddStepButtons();
    ListAvailable();
}

QString CAwardsTraining::NameOf(const Credit& credit) const
{
    // A training credit keeps only the course's code. The name is looked up for each display and
    // so follows a renamed course.
    return training ? UserList.TrainingName(credit.key, CourseText::NameAndCode) : credit.key;
}

QString CAwardsTraining::RowText(const Credit& credit) const
{
    // Training rows have two columns and award rows three, in step with the headings.
    return NameOf(credit) + '\t' + DisplayDate(credit.date) + (training ? "" : credit.presented ? "\tYes" : "\tNo");
}

bool CAwardsTraining::ReadMember()
{
    return kind == MemberKind::Scout ? Advancement.Read(member) : AdultData.Read(member);
}

void CAwardsTraining::OnLoad()
{
    const SpecialAwardList& awards = AwardsOf(kind);
    std::vector<Credit> rows;
    for (int slot = 0; slot < Capacity; ++slot) {
        rows.push_back(training ? Credit{AdultData.training.code[slot], AdultData.training.date[slot]}
                                : Credit{awards.name[slot], awards.date[slot], awards.presented[slot] != 0});
    }
    // With the empty slots dropped, a row's number need not be the slot it came from.
    std::erase_if(rows, [](const Credit& row) { return row.key.isEmpty(); });
    completed.SetValues(rows);
    EnableButtons();
}

bool CAwardsTraining::Save()
{
    // Emptying the list first keeps credits that were removed from the rows from surviving in the
    // record.
    if (training)
        AdultData.training = {};
    else
        AwardsOf(kind) = {};
    for (const auto& [key, date, presented] : completed.Values()) {
        if (training)
            AdultData.AddTraining(key, date);
        else
            AwardsOf(kind).Add(key, date, presented);
    }
    return kind == MemberKind::Scout ? Advancement.Write(member) : AdultData.Write(member);
}

void CAwardsTraining::ListAvailable()
{
    available->SetEntries(CreditEntries(credits, byCode.Value()));
    available->SelectRow(0);
}

void CAwardsTraining::EnableButtons()
{
    addButton.SetEnabled(completed->Count() < Capacity);
    otherButton.SetEnabled(completed->Count() < Capacity);
    removeButton.SetEnabled(completed->Count() > 0);
}

void CAwardsTraining::AddDefined()
{
    if (NoneSelected(ItemName(), available))
        return;
    // The data of a course entry is its slot in UserList, which yields the code to keep; its text
    // holds the name as well and cannot serve as the key. An award is kept under its name.
    const QString key = training ? UserList.trainingCodes[available->CurrentData()].Text() : available->CurrentText();
    // This award starts out as presented, while other awards show No until they are toggled.
    const bool arrowOfLight = kind == MemberKind::Scout && key.compare("Arrow Of Light", Qt::CaseInsensitive) == 0;
    Add({.key = key, .presented = arrowOfLight});
}

void CAwardsTraining::AddOther()
{
    QString name;
    if (GetText(name, AwardsOf(kind).name.front().Limit, "Special Award", "Enter Award"))
        Add({.key = name});
}

void CAwardsTraining::Add(Credit credit)
{
    // Case is ignored, so "first aid" counts as a duplicate of "First Aid". Declining the question
    // or the date leaves the rows as they were, because the credit is added only at the end.
    const auto same = [&](const Credit& row) { return row.key.compare(credit.key, Qt::CaseInsensitive) == 0; };
    if (completed.Find(same) >= 0 && !YesNo("Duplicate - Add anyway?", training ? "Training Course" : "Award"))
        return;
    if (!GetDate(credit.date, NameOf(credit), DateKeys))
        return;
    completed.Add(credit);
    SetChanged();
    EnableButtons();
}

void CAwardsTraining::Remove()
{
    if (!DeleteLBString(ItemName(), completed))
        return;
    completed->SelectRow(0);
    SetChanged();
    EnableButtons();
}

void CAwardsTraining::ChangeDate()
{
    ChangeCurrent([this](Credit& credit) { return GetDate(credit.date, NameOf(credit), DateKeys); });
}

// The row moves to the end, so that pressing again goes on with the next award.
void CAwardsTraining::TogglePresented()
{
    // The index is taken before the change, as replacing the row can move it. Selecting the same
    // index afterwards lands on the award that took its place.
    const int row = completed->CurrentRow();
    const auto toggle = [](Credit& credit) {
        credit.presented = !credit.presented;
        return true;
    };
    if (!ChangeCurrent(toggle))
        return;
    completed->SelectRow(row);
    completed.Focus();
}

bool CAwardsTraining::ChangeCurrent(const std::function<bool(Credit& credit)>& change)
{
    const int row = completed->CurrentRow();
    if (row < 0)
        return false;
    // The change works on a copy, so a cancelled date leaves both the row and the changed state
    // alone.
    Credit credit = completed.At(row);
    if (!change(credit))
        return false;
    completed.Replace(row, credit);
    SetChanged();
    return true;
}
