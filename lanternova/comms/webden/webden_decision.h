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
    // The note of the site's data file, where the opening fetched it beside the pack: the whole line of the site's
    // upload, where the record's part of it does not decide (see WebdenDecision::readLine).
    std::optional<WebdenNote> note;
    // What each side holds that the other lacks, where a box weighs them (see CompareWithSiteCopy); words that say so
    // where the copy could not be read.
    QString sides;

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
    WroteOverMine,  // a newer upload, whose leader was told of the one that this computer holds and wrote over it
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
    // Whether the pack on this computer is kept in a backup before the site's copy replaces it: it is not made on the
    // pack, as where another leader wrote over it, or the leader answers Yes.
    bool keepBackup = false;
    // Whether the record's part of the line does not decide: the site's data file is fetched beside the pack, and the
    // whole line that its note names decides again.
    bool readLine = false;
};

// Decides, from the site as read and what this computer remembers, with nothing of the site's connection in it: a
// leader's pack is replaced without a question only by his own upload or one made on it, and kept first in a backup
// where that upload's leader wrote over his. A commit whose check is damaged is weighed by what it still says of its
// upload (see WebdenCommit::Salvage); a site that could not be read is never taken over an upload that this computer
// holds.
WebdenDecision DecideWebdenSite(const WebdenSiteRead& site, const WebdenMemory& memory);
