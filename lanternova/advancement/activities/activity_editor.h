#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/advancement/activities/activity_fields.h"
#include "lanternova/advancement/activities/attendance_panel.h"

struct ACTIVITY_SUMMARY;

// Adds activities to the list in memory, which must be that of the den or of WholePack, or edits its current one.
class CActivityEdit : public FormDialog {
public:
    enum class Mode { Add = 0, Edit = 1 };

    // Previous and Next keep to the type of the filter. The first new activity starts with the preset date.
    CActivityEdit(int den, Mode mode, const QString& typeFilter = {}, const QString& presetDate = {});

private:
    Item Details();
    void SetMode(Mode newMode);
    void StartNew();
    void ReadCurrent();

    void OnLoad() override;
    bool MaySave(bool ask) override;
    bool Save() override;
    void OnOK() override;

    // Saves as OK does. False when that failed, or when the list is full and the dialog has closed.
    bool SaveAndGoOn();
    void Combine();
    void Step(bool forward);
    void Delete();
    void DefineTypes();
    std::optional<ACTIVITY_SUMMARY> Summarize();
    void OpenTourPermit();
    void OpenPermissionSlip();

    const int den;
    Mode mode;
    QString typeFilter;
    bool presetPending;
    bool marksRead = true;

    ActivityEntry entry;
    ActivityFields details{entry};
    Date date{"&Activity Date:", entry.date};
    AttendancePanel attendance{den, [this] { SetChanged(); }};
    Button previous = AddButton("&Previous", [this] { Step(false); });
    Button next = AddButton("&Next", [this] { Step(true); });
    Button remove = AddButton("&Delete", [this] { Delete(); });
    Button combined = AddButton("Com&bined", [this] { Combine(); });
};
