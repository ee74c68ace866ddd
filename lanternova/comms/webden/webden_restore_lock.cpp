/*
 * Takes the site's lock on a second thread while the caller restores the pack; Taken joins that
 * thread, and GiveBack frees what it took.
 */
#include "lanternova/comms/webden/webden_restore_lock.h"

#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/records/preferences.h"

#include <chrono>

LockWhileRestoring::LockWhileRestoring(WebdenSite& site, const WebdenSettings& settings)
    : name(settings.contactName.Text()), email(settings.contactEmail.Text()), phone(settings.contactPhone.Text())
{
    if (WebdenDownloaded)
        taking = std::async(std::launch::async, [this, &site] {
            const WebdenSite::Unseen unseen(site);
            return site.LockFiles(name, email, phone);
        });
}

LockWhileRestoring::~LockWhileRestoring()
{
    // The thread uses this object's fields and the site, so both must outlive it.
    if (taking.valid())
        taking.wait();
}

bool LockWhileRestoring::Taken(WebdenSite& site)
{
    if (!taking.valid())
        return held;
    // Waits in steps of 50 ms, so that KeepPainted runs between them.
    while (taking.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        site.KeepPainted();
    // get() empties the future, so later calls answer from held.
    held = taking.get();
    if (site.Unasked()) {
        site.ForgetHeld();
        held = site.LockFiles(name, email, phone);
    }
    site.ShowHeld();
    return held;
}

void LockWhileRestoring::GiveBack(WebdenSite& site)
{
    if (Taken(site))
        site.UnlockFiles(name, email, phone);
    held = false;
}
