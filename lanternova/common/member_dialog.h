#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/member_filters.h"

// GotoNext or GotoPrev.
using StepFunction = void (*)(const QString& what, int& index, int last, int first);
// The nearest member in that direction who passes the kind's filter, with the notice on wrapping around. After one
// round it may be the same member again; NoRecord when nobody passes.
int StepMember(MemberKind kind, int from, StepFunction step);

// A dialog about one member at a time, starting with the index's current one and leaving the last one current.
// It has the member's save gate, his name in the title, and buttons that step through the opener's selection.
class MemberDialog : public FormDialog {
public:
    int DoModal();

protected:
    struct Titles {
        QString alone;
        QString withSelection; // shorter, since the selection is named too
    };

    MemberDialog(MemberKind kind, int selection, const Titles& titles, const QString& helpTopic);

    // Reads what the form edits. It is called before each load, and again when edits are dropped.
    virtual bool ReadMember() = 0;

    void AddStepButtons(const QString& previous = "Pre&vious", const QString& next = "Ne&xt");
    // Asks about any edits first. False when the user must stay.
    bool GoTo(int number);
    // Reads and shows a member without asking, as after another dialog changed his record.
    void Show(int number);

    bool MaySave(bool ask) override;
    void OnDiscard() override { readable = ReadMember(); }

    const MemberKind kind;
    const int selection;
    int member; // his record number

private:
    void Prepare(int number);
    void Step(StepFunction step);

    Titles titles;
    bool readable = false;
};
