/*
 * Shows the members of one kind in a list and runs the editors and other commands on the chosen
 * one. A member button first makes the selected member current, because the commands work on the
 * current member of the kind. After an editor or a side trip the list is rebuilt and the current
 * member is selected, so a dialog that stepped to someone else leaves the selection on him.
 * FillList also sets the title and decides which buttons are enabled.
 */
#include "lanternova/members/member_management.h"

#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/widgets/picture_box.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/members/adult_editor.h"
#include "lanternova/members/poc_editor.h"
#include "lanternova/members/scout_editor.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

struct Wording {
    // A format for the number of rows and the plural ending: 1 gives "(1 scout)" and 2 gives "(2
    // scouts)".
    const char* title;
    const char* helpTopic;
    const char* remove;
    const char* edit;
};

// By MemberKind.
constexpr std::array<Wording, 3> Wordings{{
    {"Scout Management  (%d scout%s)", "05.01", "Del/Archive...", "&Personal Data"},
    {"Adult Management  (%d adult%s)", "08.01a", "Del/Archive...", "&Personal Data"},
    {"Points of Contact Management  (%d POC%s)", "08.02", "Delete...", "&Edit/Review"},
}};

// Reads into a record of its own, so that browsing the list leaves the global records alone.
template <class Record>
int PhotoKindOf(int number)
{
    Record record;
    return record.Read(number) ? record.photoKind : NoPhoto;
}

} // namespace

MemberManagement::MemberManagement(MemberKind kind)
    : FormDialog({}, Wordings[int(kind)].helpTopic), kind(kind), display("Di&splay:", kind)
{
    const Wording& wording = Wordings[int(kind)];
    const QString word = MemberWord(kind);
    display.OnChange([this] { FillList(); });
    list.Name(word + "s").Rows(17).MinChars(kind == MemberKind::Scout ? 60 : 40);

    // Activating a row clicks this button, so it does nothing while the button is disabled.
    const Button edit = MemberButton(wording.edit, [this] { RunEditor(false); });
    list.OnActivate([edit] { edit->click(); });
    const auto remove = [this] {
        if (DeleteCommand(this->kind)())
            FillList();
    };
    std::vector<Item> buttons =
        Joined({{Button("Add &New", [this] { Add(); }),
                 MemberButton(wording.remove, DeleteCommand(kind) ? remove : std::function<void()>()), Gap(), edit},
                SideTrips()});
    if (kind != MemberKind::POC) {
        photo = new PictureBox({150, 150}, ShippedIcon("no_photo"));
        buttons = Joined({{Gap(), photo, Gap()}, buttons});
        list.OnSelect([this] { ShowPhoto(); });
    }
    SetContent(Row{Group(word + " Selection", Stack{display, list}), Gap(4), Buttons(buttons)});
    edit->setDefault(true);
    SetButtons({}, "Close");
    NeverAskToSave();
}

std::vector<Item> MemberManagement::SideTrips()
{
    const auto button = [this](const QString& caption, const SideTrip& trip) -> Item {
        const auto run = [this, trip] {
            trip(display.Value());
            display.Refill();
            FillList();
        };
        // The lambda would never count as empty, so a missing trip is passed on as an empty
        // function to keep the button disabled.
        return MemberButton(caption, trip ? run : std::function<void()>());
    };
    if (kind == MemberKind::Scout) {
        return {button("Ad&vancement", AdvancementTrip(false)), button("Special &Awards", AwardsTrip(kind)),
                button("&Leadership", LeadershipTrip(kind)), button("&Den", MayAssignDens() ? DenTrip() : SideTrip())};
    }
    if (kind == MemberKind::Adult) {
        return {button("Special &Awards", AwardsTrip(kind)), button("&Leadership", LeadershipTrip(kind)),
                button("&Training", TrainingTrip())};
    }
    return {};
}

Button MemberManagement::MemberButton(const QString& caption, std::function<void()> action)
{
    // Such a button is kept out of memberButtons, or FillList would enable it as soon as the list
    // has a row.
    if (!action)
        return Button(caption, {});
    return memberButtons.emplace_back(caption, [this, action] {
        if (NoneSelected(MemberWord(kind), list))
            return;
        SetCurrentMember(kind, list->CurrentData());
        action();
        list.Focus();
    });
}

void MemberManagement::OnShown()
{
    // Typing a name finds it, and Enter opens it.
    if (list->Count() > 0) {
        list.Focus();
        list->scrollToItem(list->currentItem());
    }
}

void MemberManagement::FillList()
{
    Entries rows = SelectedMemberEntries(kind);
    if (kind == MemberKind::Scout) {
        for (Entry& row : rows)
            row.text += '\t' + DenDisplayName(UnitInfo.DenOf(row.data));
    }
    // Replacing the entries can move the scroll position. It is put back after doItemsLayout, when
    // the scroll bar has its new range; a value beyond the range would be cut off.
    const int top = list->verticalScrollBar()->value();
    list->SetEntries(rows.Sorted());
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    list->doItemsLayout();
    list->verticalScrollBar()->setValue(top);
    // Found by record number, since an edited name can move the member to another row.
    list->SelectItemData(CurrentMember(kind), true);
    for (Button& button : memberButtons)
        button.SetEnabled(!rows.empty());
    setWindowTitle(Format(Wordings[int(kind)].title, rows.size(), rows.size() == 1 ? "" : "s"));
    // With no rows there is nobody to select, so the old picture is cleared here.
    if (photo && rows.empty())
        ShowPhoto();
}

void MemberManagement::ShowPhoto()
{
    if (list->CurrentRow() < 0) {
        photo->Load({});
        return;
    }
    const int number = list->CurrentData();
    // POCs do not get here: for them the constructor makes no photo and connects no OnSelect.
    const int photoKind = kind == MemberKind::Scout ? PhotoKindOf<SCOUT_DATA>(number) : PhotoKindOf<ADULT_DATA>(number);
    photo->Load(GetPhotoPath(photoKind, MemberWord(kind), number));
}

void MemberManagement::Add()
{
    // The limit is checked first, and a true result there refuses the new member.
    if (!CheckRecordLimit(RecordKind(kind)) && CheckAddDeleteMembers(MemberChange(kind)))
        RunEditor(true);
}

void MemberManagement::RunEditor(bool adding)
{
    const EditMode mode = adding ? EditMode::Add : EditMode::Edit;
    // A new POC starts in the category on display.
    const int selection = adding && kind != MemberKind::POC ? AllMembers : display.Value();
    if (kind == MemberKind::Scout)
        CScoutMain(mode, selection).DoModal();
    else if (kind == MemberKind::Adult)
        CAdultMain(mode, selection).DoModal();
    else
        CPOCEdit(mode, selection).DoModal();
    // Done whatever the editor returned, since stepping in it changes the current member even when
    // nothing was saved.
    display.Refill();
    FillList();
    OnShown();
}
