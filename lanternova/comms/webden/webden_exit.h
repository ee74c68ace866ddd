#pragma once

#include "kvl/services/transfer.h"
#include "lanternova/data/records/preferences.h"

#include <QStringList>

class WebdenSite;

// The Webden exit: the leader who holds the site's lock uploads the pack and frees the lock.

// The exit step: false keeps the program open. A failed upload never does.
bool CloseWebdenDatabase();
// Builds and uploads the archives; a file that does not get there stops it, and the site tells why with the
// caller's message. With final set the lock is then released. The caller readies the archives' keys (ReadyKeys) from
// the start of its work on the site.
bool UploadWebdenDatabase(WebdenSite& site, bool final);
// Why an upload of the set failed, and what the site holds, as it listed its files before the upload: no file of the
// upload has been put in place.
QString WebdenUploadRefused(const QString& name, const Transfer::Outcome& outcome, const QStringList& listed);

// As the settings say, asking the leader when they say so.
bool WebdenPhotosWanted(WebdenSite& site, PhotoTransfer setting, const char* question, const char* title);

// Whether this run's download took the lock: only such a lock may be released without an upload. The window
// thread's, as WebdenDownloaded is.
bool WebdenLockTakenThisRun();
void NoteWebdenLockTaken(bool taken);
// Forgets that this run's download took the lock, as each opening does first.
void ForgetWebdenLock();
