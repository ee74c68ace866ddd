#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/store/activity_types.h"

// The names, amount labels, colours and minimum attendance of the activity types.
class CDefineActivityTypes : public FormDialog {
public:
    CDefineActivityTypes();

    // What the activities of a type are called since the dialog was closed.
    QString NameNow(const QString& type) const { return renames.value(type, type); }

private:
    struct TypeRow {
        Custom color;
        Text name;
        Text unit;
        Number percent;
    };

    TypeRow MakeRow(int slot);
    Item Rows(int first, int count) const;
    void RefreshRows();
    void ShowColor(int slot);
    void PickColor(int slot);

    void OnLoad() override;
    bool OnCheck() override;
    void OnStore() override;
    bool MaySave(bool ask) override;
    bool Save() override;

    ActivityTypes types = DefinedActivityTypes();
    decltype(USER_LIST::customColors) customColors = UserList.customColors;
    std::vector<TypeRow> rows;
    TypeRenames renames;
};
