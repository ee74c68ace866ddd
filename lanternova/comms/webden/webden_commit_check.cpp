/*
 * Settles whether the site's database may replace the pack on this computer, and asks the leader
 * where that is not plain. WeighSiteCommit gets a decision from DecideWebdenSite and either
 * answers at once or passes on to one of two questions, AnotherPack or AskBeforeReplacing, which
 * both show the two sides as Sides words them. The result is only a WebdenSiteChoice for the
 * caller to act on. The one shared state changed here is WebdenDownloaded, cleared when the leader
 * refuses another pack's database.
 */
#include "lanternova/comms/webden/webden_commit_check.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/records/preferences.h"

namespace {

// Both sides, as the leader weighs them.
QString Sides(const WebdenSiteRead& read, const WebdenMemory& memory)
{
    QString site;
    if (read.commit)
        site = WebdenCommitLines(*read.commit, read.commit->date.isEmpty() ? read.dataStamp : QString());
    else
        site = WebdenCommitLines(WebdenCommit{}, read.dataStamp)
                   .replace("upload number 0", "the database as its files stand, with no record of its upload");
    const QString known = memory.Lines();
    return Format("On the Webden site: %s.\nOn this computer: %s.%s", site,
                  known.isEmpty() ? QString("the pack as you keep it") : known,
                  read.sides.isEmpty() ? QString() : "\n\n" + read.sides);
}

// A yes gives TakeOverMine, as in the other question. A no gives NotOurs instead of KeepOwn, and
// it also ends uploading for this session, so that this pack is not written over another one's
// site.
WebdenSiteChoice AnotherPack(WebdenSite& site, const WebdenSiteRead& read, const WebdenMemory& memory)
{
    const QString path = OutsideText(Preferences.webden.path.Text(), 80);
    if (site.Ask(Format("The Webden site holds the database of another pack than the one on this computer. The "
                        "Web Data Path (%s) may lead to another pack's folder, or the site may have been set up "
                        "again for your pack with Initialize Database.\n\n%s\n\nNothing has been downloaded yet. "
                        "If you answer 'Yes', the site's database replaces the pack on this computer, and this "
                        "computer takes the site as your pack's from now on.\n\nIs this now your pack's Webden site?",
                        path, Sides(read, memory)),
                 "Another Pack's Webden Database", false))
        return WebdenSiteChoice::TakeOverMine;
    // AskBeforeReplacing reads this same flag to tell whether the exit will upload, so clearing it
    // is what goes with the read-only mode announced below.
    WebdenDownloaded = false;
    site.Say("Nothing has been downloaded, and your pack on this computer is as it was. You are in read-only mode: "
             "your entries will not be uploaded when you exit the program.\n\nPlease check the Web Data Path of the "
             "Lanternova Webden settings with your database administrator.",
             "Webden Database");
    return WebdenSiteChoice::NotOurs;
}

// What the site holds that would replace this computer's pack: said, with both sides, and asked.
WebdenSiteChoice AskBeforeReplacing(WebdenSite& site, const WebdenSiteRead& read, const WebdenMemory& memory,
                                    WebdenSiteCase relation)
{
    // One above both the site's number and the highest that this computer remembers: with 12 on
    // the site and 14 remembered, the upload is announced as number 15. Without a commit, the
    // memory alone counts.
    const qint64 next = std::max(read.commit ? read.commit->number : 0, memory.highest) + 1;
    QString what, title, keep, lost;
    switch (relation) {
    case WebdenSiteCase::OlderThanMine:
        title = "Older Webden Database";
        what = "The Webden site holds an older copy of the database than the one on this computer: it has been put "
               "back to an earlier upload, as a restore of the site's folder does.";
        break;
    case WebdenSiteCase::WentAnotherWay:
        title = "Webden Database Uploaded Apart";
        what = "The Webden site holds an upload that was not made on the one on this computer, nor was this "
               "computer's made on it: another leader uploaded without your last upload. Each side may hold entries "
               "that the other lacks.";
        // Filled in this case only, where either choice can lose entries; in the others it stays
        // empty and adds nothing to the question.
        lost = "\n\nWhichever you choose, the entries of the other side are not in it: note them, and enter them "
               "again after the opening. If you keep the pack on this computer, the leader who uploaded the site's "
               "copy keeps his pack in a backup at his next opening, and takes yours.";
        // Each leader numbers his own upload: two made apart may carry one number.
        if (read.commit && read.commit->number == memory.number)
            what += Format(" Both uploads carry the number %d: they are told apart by who uploaded them and when.",
                           memory.number);
        break;
    // Takes the sites whose record is missing or damaged. Any case other than NoCommit is told as
    // damaged, so a new WebdenSiteCase needs a label of its own above if that would be untrue.
    default:
        title = "Webden Database Without Record";
        what = Format("The Webden site holds a copy of the database whose record of its upload %s, so it cannot be "
                      "told whether it is older than the one on this computer: the site may have been put back to an "
                      "older copy, or written by an earlier version of Lanternova.",
                      relation == WebdenSiteCase::NoCommit ? QString("is missing")
                                                           : QString("(in status.kvl) is damaged"));
        break;
    }
    // What a no leads to depends on WebdenDownloaded: when set, the leader is told of the lock and
    // the upload at exit, otherwise of read-only mode. The flag is only read here, and a no leaves
    // it as it was.
    keep =
        WebdenDownloaded
            ? Format("If you keep the pack on this computer, nothing is downloaded, the site is locked for you, and "
                     "your exit uploads your pack as upload number %d.",
                     next)
            : QString("If you keep the pack on this computer, nothing is downloaded, and you are in read-only mode.");
    if (site.Ask(Format("%s\n\n%s\n\n%s%s\n\nIf you replace it, the pack on this computer is first kept in a backup, "
                        "which File > Restore Data Files brings back.\n\nWould you like to replace the pack on this "
                        "computer with the site's %s?",
                        what, Sides(read, memory), keep, lost,
                        relation == WebdenSiteCase::OlderThanMine ? "older copy" : "copy"),
                 title, false))
        return WebdenSiteChoice::TakeOverMine;
    return WebdenSiteChoice::KeepOwn;
}

} // namespace

// The order of the tests matters: an unread record first, then the cases that need no question,
// then another pack, and the general question for what remains.
WebdenSiteChoice WeighSiteCommit(WebdenSite& site, const WebdenSiteRead& read, const WebdenMemory& memory,
                                 bool overwriteChosen)
{
    const WebdenDecision decision = DecideWebdenSite(read, memory);
    // Stands before the test of overwriteChosen, so a leader who chose to overwrite still keeps
    // his pack when the record could not be read and the decision is not to take.
    if (decision.site == WebdenSiteCase::Unread && !decision.take) {
        site.Say("The lock record of the Webden database (status.kvl) could not be read, so it is not known which "
                 "upload the site holds. Nothing has been downloaded, and your pack on this computer is as it was.",
                 "Webden Database");
        return WebdenSiteChoice::KeepOwn;
    }
    // The leader's earlier choice to overwrite spares him the general question, but not the one
    // about another pack, which that choice did not cover.
    if (decision.take || (overwriteChosen && decision.site != WebdenSiteCase::AnotherPack)) {
        // Told only when the record itself was read, since the message says that its commit is
        // damaged.
        if (read.CommitDamaged() && read.record == WebdenSiteRead::Record::Read)
            site.Say("The commit record of the Webden database on the FTP site (in status.kvl) is damaged, so it "
                     "cannot tell which files hold the database: the site's files have been read as they stand. The "
                     "next upload writes a good commit record.",
                     "Webden Database");
        // Plain Take is given only when the decision was to take and asks for no backup. Where
        // overwriteChosen alone led here, take is unset and the result is TakeOverMine, the same
        // as a yes to either question.
        return decision.keepBackup || !decision.take ? WebdenSiteChoice::TakeOverMine : WebdenSiteChoice::Take;
    }
    if (decision.site == WebdenSiteCase::AnotherPack)
        return AnotherPack(site, read, memory);
    return AskBeforeReplacing(site, read, memory, decision.site);
}
