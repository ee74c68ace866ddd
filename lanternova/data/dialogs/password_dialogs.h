#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/password.h"

// Asks for one of the two passwords that the preferences keep.
class PasswordDialog : public FormDialog {
protected:
    PasswordDialog(const QString& title, const QString& helpTopic, const QString& information);

    bool OnCheck() override;

    Text password;
};

// Says who the user is. It writes nothing: the caller checks the password against the access entries, and puts the
// old one back when the user gives up.
class CDataAccessPassword : public PasswordDialog {
public:
    CDataAccessPassword();

private:
    void OnStore() override;
};

// The password that backups are encrypted with; empty for none. OK writes the preferences.
class CDataEncryptionPassword : public PasswordDialog {
public:
    CDataEncryptionPassword();

private:
    void OnLoad() override;
    bool Save() override;
};

// Runs CDataAccessPassword until the password is that of an access entry. False when the user gives up.
bool AskUntilPasswordMatches();
