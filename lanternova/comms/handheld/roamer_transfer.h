#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/preferences.h"

// Transfer Data to LN-Roamer: sends the pack's data to the handheld companion, and takes its changes back.
class CRoamerTransfer : public FormDialog {
public:
    CRoamerTransfer();

private:
    void OnCancel() override;
    void SaveSettings();
    void OnSync();
    void OnDownload();
    void OnErase();
    void SwitchConduit(bool enable) const;
    enum class Step { Download, Sync, Erase };
    void Transfer(Step step);

    Number days{"Today's date plus/minus", {EditKind::Number, 30, 365, 0}, Preferences.handheld.activityDays};
    Radio kind{"Handheld", {"Palm OS", "Pocket PC"}, Preferences.handheld.kind};
    Text location{"LN-Roamer Location on handheld:", Preferences.handheld.folder};
};

// Waits for the handheld's synchronisation: the user's word for Palm OS, the end of "SyncPPC.exe" for Pocket PC.
// Gives Accepted when it is over.
int RunRoamerSync(HandheldKind kind, const QString& folder);
