#pragma once

#include "kvl/platform/worker.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <stop_token>

class QWidget;

// The check for a newer program at "version.txt" under the setting "Addresses/Updates", at most once a day. Without
// that address, a network or a certificate that the system trusts, it finds nothing and says nothing. It looks on a
// thread of its own, so that no server can hold up the windows, and gives up after ten seconds.
class CCheckUpdate {
public:
    static constexpr int LongestLookMs = 10'000;

    // The date of the last check (YYYYMMDD) and the version that the leader declined, as the preferences keep them.
    CCheckUpdate(QWidget* parent, const QString& lastCheck, const QString& declined);
    // A look still under way is stopped at once.
    ~CCheckUpdate();
    Q_DISABLE_COPY_MOVE(CCheckUpdate)

    // Starts the day's look. When it finds a newer version that the leader has not declined, found is called on the
    // thread of the windows, unless this object has gone by then. False when no look is due.
    bool StartCheck(std::function<void()> found);
    // Whether a look is still under way.
    bool Looking() const { return looking; }
    // Asks the leader about the version found: true when he wants it.
    bool OfferUpdate();
    // Nothing downloaded is run: the update page opens in the browser.
    bool InstallUpdate();
    QString LastCheck() const { return lastCheck; }
    QString Declined() const { return declined; }
    // Where updates would be kept; the open sequence erases it.
    static QString TempFolder();

private:
    QWidget* parent;
    QString lastCheck;
    QString declined;
    QString newest;
    QString page;
    std::atomic<bool> looking = false;
    QObject receiver; // of the answer; what it has not yet been handed goes with it
    std::stop_source stopLooking;
    Worker<void> look; // goes first, waiting for its thread
};

// Reminds the leader, at most every six months, when this program file is more than six months old. The reminder's
// date (YYYYMMDD) is kept by the caller; nothing is shown without an address. True when it reminded.
bool CheckProgramDate(QString& reminder, const QString& address);

// Whether a version text such as "9.0" is later than another.
bool IsNewerVersion(const QString& candidate, const QString& current);
