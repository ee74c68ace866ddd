#pragma once

#include "kvl/foundation/widgets/form.h"

#include <vector>

// The activities of the pack or of one den, to add, edit and delete.
class CActivityManagement : public FormDialog {
public:
    // From the menu: the user chooses the pack or a den.
    CActivityManagement();
    // From the calendar: keeps to this den or WholePack, whose list is in memory, and opens at the day. An empty
    // type stands for any.
    CActivityManagement(const QString& date, const QString& type, int den);

private:
    void OnLoad() override;
    void OnCancel() override;
    void showEvent(QShowEvent* event) override;

    void ReadList();
    void Fill();
    void ShowDay(const QString& date, const QString& type = {});
    void ScrollToSelection();
    // After a change: the list anew, with the current activity selected.
    void Refresh();
    bool TakeSelection();
    QString TypeFilter() const;

    void AddNew();
    void Edit();
    void Delete();
    void Generate();

    QString targetDate;
    QString targetType;
    // The record of each row of the list, as it was filled.
    std::vector<int> rowRecords;

    Combo den;
    Combo type;
    Check showRemarks{"Display &remarks"};
    List activities{{}};
    Button add{"&Add New", [this] { AddNew(); }};
    Button edit{"&Edit/Review", [this] { Edit(); }};
    Button remove{"&Delete...", [this] { Delete(); }};
};
