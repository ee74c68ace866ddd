#pragma once

class WebdenSite;

// What an opening does with the site's database once its commit has been weighed against what this computer holds.
enum class WebdenSiteChoice {
    Take,    // download and restore it
    KeepOwn, // keep the pack on this computer, which is newer: the site has been put back to an older copy
    NotOurs, // nothing: the site holds another pack's database
};

// Before anything is taken from the site. A commit of another pack than this computer's, or older than the one whose
// pack this computer holds, is told with what each side holds, and the leader's own pack stays unless he chooses the
// site's; a damaged commit is said. The record is read first when this step has not read it yet.
WebdenSiteChoice WeighSiteCommit(WebdenSite& site);
