#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/field_picker.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/exchange/delimited/delimited_export.h"

// Export Data: the fields of a kind of record, in an order of the user's choice, to a delimited file for a
// spreadsheet. The choices can be saved under a name. Export leaves the dialog open for the next one.
class CExportData : public FormDialog {
public:
    CExportData();

private:
    void OnLoad() override;
    void OnOK() override;

    ExportKind Kind() const;
    void SelectArea();
    void LoadFields();
    void UpdateControls();
    void ListFormats(const QString& selected);
    void SelectFormat();
    void ApplyDefaults();
    void SaveFormat();
    void DeleteFormat();
    void ViewFormat() const;

    Check fieldNames{"Include field names as first line of export"};
    Combo delimiter{"Format:"};
    Combo area{"Select area:"};
    Radio dateFormat{"Date Format:", {"MM/DD/YY", "MM/DD/YYYY"}};
    Combo packDen{"Pack/Den:"};
    Combo activityType{"Activity Type:"};
    Date start{"Start Date:"};
    Date end{"End Date:"};
    SelectionCombo members{"Members:", MemberKind::Scout};
    FieldPicker picker{{.chosenCaption = "Fields to Export", .chosenWord = "Export Field"}};
    Combo formats{"Saved formats:"};
    Label note;

    int rankCompletionOnly = 0;              // only a loaded format sets it
    std::optional<QStringList> pendingNames; // of a format being loaded
};
