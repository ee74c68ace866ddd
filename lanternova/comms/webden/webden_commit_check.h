#pragma once

#include "lanternova/comms/webden/webden_decision.h"

class WebdenSite;

// What an opening does with the site's database once it has been weighed against what this computer holds.
enum class WebdenSiteChoice {
    Take, // download and restore it
    // download and restore it, once the pack on this computer is kept in a backup: it was given up for the site's,
    // by the leader's Yes or by another leader who wrote over its upload
    TakeOverMine,
    KeepOwn, // keep the pack on this computer, as the leader chose after both sides were named
    NotOurs, // nothing: the site holds another pack's database
};

// Tells the leader what DecideWebdenSite found, and asks where his pack would otherwise be replaced: both sides are
// named, and his pack stays unless he answers Yes. A damaged commit is said. A leader who has chosen to overwrite his
// files with the site's is not asked again.
WebdenSiteChoice WeighSiteCommit(WebdenSite& site, const WebdenSiteRead& read, const WebdenMemory& memory,
                                 bool overwriteChosen = false);
