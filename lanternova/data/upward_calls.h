#pragma once

#include <QString>

#include <functional>

struct ACTIVITY_SUMMARY;

// The few calls from a lower floor to a higher one. The shell fills them at start. An empty one has no target
// yet: its button is disabled, or its step is passed over.
struct UpwardCalls {
    // Draws the main window's captions anew.
    std::function<void()> refreshView;
    // Unit > General Information, offered when the charter has expired.
    std::function<void()> editGeneralInfo;
    // The Send Email dialog, for the report files named in SingleAttachment or EmailList.
    std::function<void(const QString& text)> sendEmail;
    // Individual Advancement for the scout index's current scout, from Scout Management or the scout editor.
    std::function<void(int selection, bool fromEditor)> individualAdvancement;
    // From the activity editor: the tour permit, to be prepared from the activity once the user may plan a tour, the
    // permission slips of an activity of a den or of WholePack, and the scheduled e-mail, which first has to find its
    // outbox folder.
    std::function<void(const ACTIVITY_SUMMARY& activity)> tourPermit;
    std::function<void(const ACTIVITY_SUMMARY& activity, int den)> permissionForm;
    std::function<void()> emailSchedule;
    // The Webden step of opening the database, the release of its lock when the opening gives up after it, and the
    // new opening for update of a read-only copy once the password gives the right to update.
    std::function<bool(bool offerBypass)> openWebden;
    std::function<void()> unlockWebden;
    std::function<void()> reconnectWebden;
    // After a restore has replaced the pack: the Webden upload that it stood on is written over by the next one.
    std::function<void()> packRestored;
};

inline UpwardCalls Upward;
