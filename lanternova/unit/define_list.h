#pragma once

#include "kvl/foundation/widgets/form.h"

enum class UserListKind { AdultAwards = 0, ScoutAwards = 1, POCSkills = 2 };

// Edits one of the pack's own lists. Whoever opens it checks the PackSetUp gate first.
class CDefineList : public FormDialog {
public:
    explicit CDefineList(UserListKind kind);

private:
    struct Definition;
    static const Definition& DefinitionOf(UserListKind kind);

    void OnLoad() override;
    void OnOK() override;
    void OnCancel() override;
    bool Save() override;
    void Add();
    void Remove();
    void EnableButtons();

    const Definition& definition;
    Text newItem;
    List list;
    Button addButton{"Add", [this] { Add(); }};
    Button removeButton{"Remove", [this] { Remove(); }};
};
