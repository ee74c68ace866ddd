#pragma once

#include "kvl/foundation/widgets/tab_dialog.h"
#include "lanternova/common/member_dialog.h"
#include "lanternova/members/member_commands.h"
#include "lanternova/members/member_parts.h"

enum class EditMode {
    Add,  // one new member after another
    Edit, // the current member of the index
};

// What the editors of scouts, adults and POCs share: showing a member, leaving him, stepping to another and going
// to his other records. The member is held by record number, since saving may move him in the index.
class MemberEditor : public CTabDialog {
protected:
    MemberEditor(MemberKind kind, EditMode mode, int selection, Openers from, const QString& helpTopic);

    // The global records: with the unit's defaults for a new member, or as they are stored.
    virtual void ClearRecords() = 0;
    virtual bool ReadRecords() = 0;
    // Sets state.record once a new member is in the index.
    virtual bool WriteRecords() = 0;
    // Copies the shared fields to the records that are linked to this one.
    virtual void MirrorLinks() = 0;
    virtual bool PassesSaveGate(bool ask) const;
    // Reads what a side trip may have changed, under pages that hold edits.
    virtual void AroundSideTrip(const std::function<void()>& trip);

    // For the constructor, in this order.
    void AddNavigation();
    void AddSideTrip(const QString& caption, SideTrip trip);
    void Begin();

    // A member as he is stored, or for NoRecord a new one.
    void Show(int record);
    // The same member again, after another record may have changed him.
    void ShowLinked();
    void UpdateTitle();
    // Saves or drops any edits. False when the user must stay.
    bool Leave();
    void GoTo(int record);
    // Before a family link is made: saves without the questions that can wait.
    bool SaveQuietly();
    bool Quiet() const { return quiet; }
    // The same when the link is to bring the names, which the save needs.
    bool SaveForLink(const Text& last, const Text& first, const QString& placeholder);
    // Links an adult or a POC to the household person whom the user picks, and takes that person's data. True when
    // the member has the link afterwards.
    bool LinkToHouseholdPerson(const Text& last, const Text& first, const std::int32_t& householdLink);

    // Each leaves the member, follows his link if he still has it, and shows him again.
    void OpenLinkedAdult(const std::int32_t& link);
    void OpenLinkedPOC(const std::int32_t& link);
    void OpenLinkedHousehold(const std::int32_t& link);

    void OnOK() override;

    const MemberKind kind;
    const int selection;
    EditorState state;
    std::optional<Button> deleteButton;

private:
    bool MaySave(bool ask) final { return readable && PassesSaveGate(ask); }
    bool Save() final;
    void OnCancel() final;

    void Prepare(int record);
    void FillJumpList();
    void Step(StepFunction step);
    void Delete();
    void Visit(const std::function<void(Openers)>& openEditor);

    std::optional<Combo> jumpList;
    bool readable = true;
    bool quiet = false;
    bool justSaved = false;
};
