#pragma once

#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_decision.h"

#include <QStringList>

#include <optional>

class WebdenSite;
struct WebdenSetOnSite;

// Asks to try again until the site, as read, holds the pack's data, reading it again for each try: nothing once it
// does, else whether the program may go on, with offerLocalFiles on the local files.
std::optional<bool> AwaitWebdenSiteData(WebdenSite& site, WebdenSiteRead& read, bool offerLocalFiles);

// Downloads into the work folder the backup that a download restores: the one that the site's commit names, else
// the whole one that a stopped upload left, else the site's files under their own names (the photos only with photos
// set); damaged tells a site whose commit cannot be read. The name of the file that could not be downloaded, or
// nothing when all are there.
std::optional<QString> DownloadWebdenCopies(WebdenSite& site, const QStringList& listed, const WebdenSetOnSite& onSite,
                                            const std::optional<WebdenCommit>& commit, bool damaged, bool photos);
// The download has failed, for why. At start-up (offerLocalFiles), a leader who chose read-only goes on as the
// question said, on the files of this computer, and true is given; otherwise the program does not go on.
bool WebdenDownloadRefused(WebdenSite& site, bool offerLocalFiles, const QString& why);
// The server refused to send a file of the download, as ReadRefused says: nothing is wrong with the site's data, and
// at start-up the leader may go on, read-only, on the files of this computer.
bool WebdenReadRefused(WebdenSite& site, bool offerLocalFiles);
