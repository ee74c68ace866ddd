#pragma once

#include "lanternova/comms/webden/webden_site.h"

#include <QString>

#include <future>

struct WebdenSettings;

// The lock of a download for update, taken while the pack is restored: over the same connection, on a thread of its
// own that shows nothing (WebdenSite::Unseen). What it would say waits for the restore; a question that it would ask,
// as when the server fails, has it taken again here once the restore is done.
class LockWhileRestoring {
public:
    // Nothing is taken for a read-only download.
    LockWhileRestoring(WebdenSite& site, const WebdenSettings& settings);
    ~LockWhileRestoring();
    Q_DISABLE_COPY_MOVE(LockWhileRestoring)

    // Whether this leader holds the lock, once it is taken; what its taking said is then told. The site is the one
    // that the lock is taken on.
    bool Taken(WebdenSite& site);
    // A pack that was not restored, or that this leader may not change, does not keep the lock.
    void GiveBack(WebdenSite& site);

private:
    const QString name, email, phone;
    std::future<bool> taking;
    bool held = false;
};
