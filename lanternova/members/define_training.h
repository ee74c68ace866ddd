#pragma once

#include "lanternova/common/row_list.h"
#include "lanternova/members/user_list_editor.h"

struct TrainingCourse {
    QString name;
    QString code;
    int validity = 0; // years; 0 never expires
};

// Edits the list of adult training courses. Whoever opens it checks the PackSetUp gate first.
class CDefineAdultTraining : public UserListEditor {
public:
    CDefineAdultTraining();

private:
    void OnLoad() override;
    void OnOK() override;
    bool Save() override;
    void Add();
    void Edit();
    void Remove();
    bool CodeTaken(const QString& wanted, int exceptRow);
    void EnableButtons();

    Text name{"&Course:"};
    Text code{"C&ode:"};
    Combo validity;
    RowList<TrainingCourse> courses;
    Button addButton{"&Add", [this] { Add(); }};
    Button editButton{"&Edit", [this] { Edit(); }};
    Button removeButton{"&Remove", [this] { Remove(); }};
};
