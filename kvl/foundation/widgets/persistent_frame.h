#pragma once

#include "kvl/platform/instance_lock.h"

#include <QMainWindow>

// The base of a main window that comes back where it was, and of which there is one for each program folder.
class CPersistentFrame : public QMainWindow {
public:
    CPersistentFrame();
    ~CPersistentFrame() override;

    // Call this before any file is touched. False when the program is running already: that copy comes to the
    // front, and this one must end.
    [[nodiscard]] bool ClaimInstance();
    // Gives the window, once, the place and size that it had when it last closed, so that it can be laid out at them
    // before it is shown.
    void PlaceFrame();
    // Shows the window, the first time as it was when it last closed.
    void ActivateFrame();

protected:
    void hideEvent(QHideEvent* event) override;
    // F1 passed on by a box in front of the window, which the menu's own F1 cannot reach: the help's contents.
    void customEvent(QEvent* event) override;

private:
    void RestorePlacement();
    void SavePlacement() const;
    void OnPreviousInstance();

    InstanceLock lock;
    bool placed = false;
};
