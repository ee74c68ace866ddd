#pragma once

#include <QString>

class QWidget;

// The check for a newer program at "version.txt" under the setting "Addresses/Updates", at most once a day. Without
// that address, a network or a certificate that the system trusts, it finds nothing and says nothing.
class CCheckUpdate {
public:
    // The date of the last check (YYYYMMDD) and the version that the leader declined, as the preferences keep them.
    CCheckUpdate(QWidget* parent, const QString& lastCheck, const QString& declined);

    // True when the leader wants the newer version that was found.
    bool CheckForUpdate(const QString& statusText = {});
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
    QString page;
};

// Reminds the leader, at most every six months, when this program file is more than six months old. The reminder's
// date (YYYYMMDD) is kept by the caller; nothing is shown without an address. True when it reminded.
bool CheckProgramDate(QString& reminder, const QString& address);

// Whether a version text such as "9.0" is later than another.
bool IsNewerVersion(const QString& candidate, const QString& current);
