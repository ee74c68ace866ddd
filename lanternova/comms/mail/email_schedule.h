#pragma once

#include "kvl/foundation/widgets/form.h"

// The messages waiting in the outbox of the scheduled-mail program, by the date and time they are due.
class CEmailScheduleManagement : public FormDialog {
public:
    CEmailScheduleManagement();

private:
    void OnLoad() override;
    void OnOK() override;
    void Fill();
    void AddNew();
    void Delete();
    bool Choose();

    List messages{"Scheduled messages"};
    Button addButton{"Add &New", [this] { AddNew(); }};
    Button deleteButton{"&Delete", [this] { Delete(); }};
};

// With Shift held, offers to start an empty outbox in the scheduled-mail program's folder. Always lets the command
// go on.
bool OfferNewOutbox();
