#pragma once

#include "kvl/foundation/widgets/form.h"

// The dated awards of a den, or of WholePack.
class CUnitAwards : public FormDialog {
public:
    explicit CUnitAwards(int den);

private:
    void OnLoad() override;
    void OnOK() override;
    void OnCancel() override;
    bool MaySave(bool ask) override;
    bool Save() override;

    void Add();
    void Remove();
    void ChangeDate();
    int AddRow(const QString& name, const CDate8& date);
    QString NameAt(int row) const { return list->TextAt(row).section('\t', 0, -2); }
    void ClearEntry();
    void EnableButtons();

    const int den;
    std::vector<CDate8> dates; // by the rows' numbers, since a row shows no century

    Text newName{"Award:"};
    Date newDate{"Date:"};
    List list{""};
    Button addButton{"Add", [this] { Add(); }};
    Button removeButton{"Remove", [this] { Remove(); }};
};

// Unit > Den Awards: a den leader gets his own den's, anybody else picks the den.
void EditDenAwards();
