#pragma once

#include "kvl/services/transfer.h"
#include "lanternova/comms/webden/webden_exit.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_set.h"

#include <QStringList>

#include <optional>

class QWidget;
class WebdenSite;

// The Webden steps of opening and closing the database, through which several leaders share one database on an
// FTP site. The leader who downloads it for update holds the site's lock until he uploads it again.

// Imports the converter's "webden_settings.txt", then decides how this run works: read-only on the local files, on
// the local files that the last exit did not upload, or on a fresh download with the site locked. False when the
// program must not go on opening the database.
bool OpenWebdenDatabase(bool offerBypass);
// Through a logged-on client. With offerLocalFiles a missing site database may be passed over; with overwriteChosen
// the leader has already chosen the site's files over his own, and is not asked again. True when the program may go
// on.
bool DownloadWebdenDatabase(WebdenSite& site, bool offerLocalFiles, bool overwriteChosen = false);
// When opening gives up after the step: releases the lock that this run's download took.
void UnlockWebdenDatabase();
// After a restore has replaced the pack on this computer: the next upload writes over the site's upload that the pack
// stood on (see RememberPackRestored). Says so where it cannot be remembered.
void WebdenPackRestored();

// Logs on, takes the lock off the site whoever holds it, and logs off; says so when it cannot.
bool ReleaseWebdenLock(QWidget* parent, const QString& title);
