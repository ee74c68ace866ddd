#pragma once

#include "kvl/foundation/widgets/tab_dialog.h"
#include "lanternova/data/records/db_access.h"

// Sixteen access entries: their passwords and rights.
class CPasswordList : public FormPage {
public:
    static constexpr int Rows = 16;

    CPasswordList(const QString& title, DB_ACCESS& access, int firstEntry);

    void FocusPassword(int entry) const { passwords[entry - firstEntry].Focus(); }

private:
    std::vector<Item> EntryRow(int entry);
    void OnStore() override;

    DB_ACCESS& access;
    int firstEntry;
    std::vector<Text> passwords;
};

// File > Database Management/Passwords. It works on a copy, so the rights in force change only with a saved OK.
class CDatabaseManagement : public CTabDialog {
public:
    CDatabaseManagement();

private:
    bool Save() override;
    bool CheckPasswords();
    bool Refuse(int entry, const QString& text);
    void Print() const;

    DB_ACCESS access = DBAccess;
    std::array<CPasswordList, 2> pages{{{"Page #1", access, 0}, {"Page #2", access, CPasswordList::Rows}}};
};
