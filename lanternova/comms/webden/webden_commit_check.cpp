#include "lanternova/comms/webden/webden_commit_check.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"

namespace {

// Both sides, as the leader weighs them.
QString Sides(WebdenSite& site, const WebdenCommit& commit)
{
    const QString known = KnownCommitLines();
    return Format("On the Webden site: %s.\nOn this computer: %s.",
                  WebdenCommitLines(commit, commit.date.isEmpty() ? site.Stamp(DataBackup.FileName()) : QString()),
                  known.isEmpty() ? QString("the pack as you keep it") : known);
}

WebdenSiteChoice AnotherPack(WebdenSite& site, const WebdenCommit& commit)
{
    const QString path = OutsideText(Preferences.webden.path.Text(), 80);
    if (site.Ask(Format("The Webden site holds the database of another pack than the one on this computer. The "
                        "Web Data Path (%s) may lead to another pack's folder, or the site may have been set up "
                        "again for your pack with Initialize Database.\n\n%s\n\nNothing has been downloaded yet. "
                        "If you answer 'Yes', the site's database replaces the pack on this computer, and this "
                        "computer takes the site as your pack's from now on.\n\nIs this now your pack's Webden site?",
                        path, Sides(site, commit)),
                 "Another Pack's Webden Database", false))
        return WebdenSiteChoice::Take;
    WebdenDownloaded = false;
    site.Say("Nothing has been downloaded, and your pack on this computer is as it was. You are in read-only mode: "
             "your entries will not be uploaded when you exit the program.\n\nPlease check the Web Data Path of the "
             "Lanternova Webden settings with your database administrator.",
             "Webden Database");
    return WebdenSiteChoice::NotOurs;
}

WebdenSiteChoice OlderCopy(WebdenSite& site, const WebdenCommit& commit)
{
    const QString keep =
        WebdenDownloaded
            ? Format("If you keep the pack on this computer, nothing is downloaded, the site is locked for you, and "
                     "your exit uploads your pack as upload number %d.",
                     std::max(commit.number, HighestKnownCommit(commit.pack)) + 1)
            : QString("If you keep the pack on this computer, nothing is downloaded, and you are in read-only mode.");
    if (site.Ask(Format("The Webden site holds an older copy of the database than the one on this computer: it has "
                        "been put back to an earlier upload, as a restore of the site's folder does.\n\n%s\n\n%s\n\n"
                        "Would you like to replace the pack on this computer with the site's older copy?",
                        Sides(site, commit), keep),
                 "Older Webden Database", false))
        return WebdenSiteChoice::Take;
    return WebdenSiteChoice::KeepOwn;
}

} // namespace

WebdenSiteChoice WeighSiteCommit(WebdenSite& site)
{
    if (!site.StatusKnown() && !site.ReadStatus())
        return WebdenSiteChoice::Take;
    const std::optional<WebdenCommit> commit = WebdenCommit::Of(site.Status());
    if (!commit) {
        if (WebdenCommitDamaged(site.Status()))
            site.Say("The commit record of the Webden database on the FTP site (in status.kvl) is damaged, so it "
                     "cannot tell which files hold the database: the site's files have been read as they stand. The "
                     "next upload writes a good commit record.",
                     "Webden Database");
        return WebdenSiteChoice::Take;
    }
    if (OfAnotherPack(*commit))
        return AnotherPack(site, *commit);
    if (OlderThanHeld(*commit))
        return OlderCopy(site, *commit);
    return WebdenSiteChoice::Take;
}
