#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/records/preferences.h"

// Puts the pack on a site that holds no database, as a new pack of its own, and takes the lock; a site that holds one
// is left as it is and said.
bool InitializeWebdenSite(WebdenSite& site, WebdenSettings& stored);

// Switches the shared database on the FTP site on and off, names the site and this leader, and looks after the site.
class CWebdenSettings : public FormDialog {
public:
    CWebdenSettings();

private:
    void OnLoad() override;
    bool OnCheck() override;
    bool Save() override;
    // What the dialog's own steps did to the site (an Initialize, a Delete) is not undone with its fields.
    void OnDiscard() override
    {
        const int notUploaded = Preferences.webden.notUploaded;
        Preferences.webden = opening;
        Preferences.webden.notUploaded = notUploaded;
    }

    // The dialog's values as they are stored; false after a message when a required one is missing.
    bool TakeSettings();
    void EnableControls();
    void OnServerLeft();
    bool SiteChanged() const;
    bool Activate();
    bool UpdateContact();
    bool Deactivate();

    void Initialize();
    void Unlock();
    void DeleteDatabase();
    void ViewLog();
    void PrintSettings();

    const WebdenSettings opening = Preferences.webden; // what OK compares with
    WebdenSettings settings = Preferences.webden;
    QString password = settings.password.Plain();
    QString lastServer = settings.server;
    bool loaded = false;

    Check activate{"Activate Lanternova Webden", settings.inUse};
    Text server{"Server:", settings.server};
    Number port{"Port:", EditFormat{EditKind::Number, 0, 65535}, settings.port};
    Text userId{"User ID:", settings.userId};
    Text passwordText{"Password:", password};
    Text path{"Web Data Path:", settings.path};
    Check passive{"Use Passive Mode (PASV)", settings.passive};
    Check plainLogin{WebdenPlainCaption, settings.plainLogin};
    Text contactName{"Your Name:", settings.contactName};
    Text contactEmail{"Your Email:", settings.contactEmail};
    Text contactPhone{"Your Phone:", settings.contactPhone};
    Button initializeButton{"Initialize Database", [this] { Initialize(); }};
    Button unlockButton{"Unlock Database", [this] { Unlock(); }};
    Button deleteButton{"Delete Webden Database", [this] { DeleteDatabase(); }};
    Button logButton{"View Log File", [this] { ViewLog(); }};
};
