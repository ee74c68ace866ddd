#pragma once

#include "kvl/services/transfer.h"

#include <QStringList>

#include <optional>

class QWidget;
class WebdenSite;

inline constexpr char WebdenNotFound[] =
    "Your unit database could not be accessed at the location specified. Please check with your database "
    "administrator to ensure that the Webden database for the latest version of Lanternova has been properly "
    "initialized and that you are using the correct path to those files.";

inline constexpr char WebdenUnlisted[] =
    "Unable to list the files of the Webden folder, so it is not known whether it holds your unit database.";

// The Webden steps of opening and closing the database, through which several leaders share one database on an
// FTP site. The leader who downloads it for update holds the site's lock until he uploads it again.

// The site's archives, which change there as one set, the data's first (see WebdenSetOnSite).
QStringList WebdenSiteSet();
// Why an upload of the set failed, and what the site holds, as it listed its files before the upload: no file of the
// upload has been put in place.
QString WebdenUploadRefused(const QString& name, const Transfer::Outcome& outcome, const QStringList& listed);
// Whether the site holds the pack's data: in its own file or in a copy that a stopped upload left (see
// WebdenSetOnSite). Nothing when the site's files cannot be listed.
std::optional<bool> WebdenSiteHoldsData(WebdenSite& site);

// Imports the converter's "webden_settings.txt", then decides how this run works: read-only on the local files, on
// the local files that the last exit did not upload, or on a fresh download with the site locked. False when the
// program must not go on opening the database.
bool OpenWebdenDatabase(bool offerBypass);
// Through a logged-on client. With offerLocalFiles a missing site database may be passed over. True when the
// program may go on.
bool DownloadWebdenDatabase(WebdenSite& site, bool offerLocalFiles);

// The exit step: false keeps the program open. A failed upload never does.
bool CloseWebdenDatabase();
// Builds and uploads the archives; a file that does not get there stops it, and the site tells why with the
// caller's message. With final set the lock is then released. The caller readies the archives' keys (ReadyKeys) from
// the start of its work on the site.
bool UploadWebdenDatabase(WebdenSite& site, bool final);
// When opening gives up after the step: releases the lock that this run's download took.
void UnlockWebdenDatabase();
// Forgets that this run's download took the lock, as each opening does first.
void ForgetWebdenLock();

// Logs on, takes the lock off the site whoever holds it, and logs off; says so when it cannot.
bool ReleaseWebdenLock(QWidget* parent, const QString& title);
