#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/services/webden.h"

#include <optional>

// Who holds the lock, as the messages and the dialog show him.
QString WebdenHolderLines(const WEBDEN_STATUS& status);

// Offered at exit to a leader whose lock another has taken or released meanwhile (lockChanged), or whose download
// another leader's upload has come after (uploadedSince).
class CWebdenLocked : public FormDialog {
public:
    CWebdenLocked(const WEBDEN_STATUS& holder, bool lockChanged, bool uploadedSince);
    // True for Save: this leader's changes go over the site's files and unlock them.
    bool SaveOver() { return DoModal() == Accepted; }
};

// Numbered as the prompt lists them.
enum class WebdenExit { UploadAndUnlock = 0, LeaveLocked = 1 };

// How to leave the program while this leader holds the site's lock.
class CWebdenUploadPrompt : public FormDialog {
public:
    CWebdenUploadPrompt();
    // Nothing on Cancel: the program stays open.
    std::optional<WebdenExit> Ask();

private:
    WebdenExit choice = WebdenExit::UploadAndUnlock;
};
