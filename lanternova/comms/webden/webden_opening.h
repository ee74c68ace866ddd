#pragma once

// Parts of the opening of the Webden database.

class WebdenSite;
struct WebdenSettings;

// Imports the converter's "webden_settings.txt" into the settings, and deletes it.
void ImportConverterSettings();

// The lock of a download for update, taken once the site's files are here and before they are restored, while the
// archives' keys are still being derived: on the window thread, with the status window and its Cancel on the screen
// through every step of it. A Cancel ends it where it is, and leaves the site as a program stopped there would. True
// when this leader holds the lock.
bool TakeOpeningLock(WebdenSite& site, const WebdenSettings& settings);

// This computer's mark that a take of the site's lock in this leader's name was cancelled or cut, and may have left a
// part of it on the site: set before each take, kept when the take left something that no held lock accounts for,
// and ended once that is freed. Window thread only, as the settings are.
bool LockMayBeLeft(const WebdenSettings& settings);
void KeepLockLeftMark(WebdenSite& site, const WebdenSettings& settings, bool left);
// At an opening or a read-only exit: frees what the marked take left, and ends the mark once nothing is left.
void FreeLeftLock(WebdenSite& site, const WebdenSettings& settings);

// Once on this computer for each site, to the database administrator: a server that makes no folders keeps the lock
// on its record alone, where two leaders who open in the same instant cannot be kept apart.
void TellRecordOnlyLock(WebdenSite& site, bool administrator);
// Once on this computer for each site, to the database administrator: a server that removes no folders keeps the
// folder of the freed lock aside, and what its host would have to allow.
void TellFreedLockLeft(WebdenSite& site, bool administrator);
