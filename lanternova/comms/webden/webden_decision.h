#pragma once

#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_memory.h"

#include <QStringList>

#include <optional>

// The Webden site as an opening reads it, once, before anything is decided or said.
struct WebdenSiteRead {
    std::optional<QStringList> listed; // nothing when the folder could not be listed
    enum class Record { Absent, Read, Damaged, Failed } record = Record::Absent;
    WEBDEN_STATUS status; // as read; a new one where the site has none
    std::optional<WebdenCommit> commit;
    bool lockFolder = false; // the folder that locks the site stood
    QString dataStamp;       // of the site's data file, as the server gives it

    // A record or a commit in it that cannot be read: the site does not say which upload it holds.
    bool CommitDamaged() const;
    // Whether the site holds the pack's data: in its own file or in a copy that a stopped upload left.
    bool HoldsData() const;
};

// What the site holds, beside what this computer holds.
enum class WebdenSiteCase {
    Unread,         // the site's record could not be read: nothing is asked, and nothing comes from the site
    FirstOpening,   // this computer has never opened the pack's site
    NoneHeld,       // this computer holds no known upload (it downloaded a site without a whole commit)
    Same,           // the upload that this computer holds
    MadeOnMine,     // a newer upload, made on the one that this computer holds
    OlderThanMine,  // an older one, on which this computer's upload was made: the site was put back
    WentAnotherWay, // neither was made on the other: both sides may hold entries that the other lacks
    NoCommit,       // a site without a commit, while this computer holds an upload
    DamagedCommit,  // a site whose record or commit cannot be read, while this computer holds an upload
    AnotherPack,    // another pack's upload
};

struct WebdenDecision {
    WebdenSiteCase site = WebdenSiteCase::FirstOpening;
    // Whether the site's copy is taken without a question. Otherwise the leader is asked, with both sides named, and
    // his pack stays unless he answers Yes.
    bool take = true;
};

// Decides, from the site as read and what this computer remembers, with nothing of the site's connection in it: a
// leader's pack is replaced without a question only by his own upload or one made on it.
WebdenDecision DecideWebdenSite(const WebdenSiteRead& site, const WebdenMemory& memory);
