#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/services/smtp_mail.h"
#include "lanternova/data/records/preferences.h"

// How mail goes out from this computer. The choices stay in memory until the preferences are next written.
class CEmailOptions : public FormDialog {
public:
    CEmailOptions();

private:
    bool OnCheck() override;
    bool Save() override;

    MailSettings settings = Preferences.mail;
    QString password = settings.SmtpPassword();
    Text port{"Port:", settings.smtpPort};
    Check secureLogin{SmtpSecureCaption, settings.secureLogin};
    Check plainLogin{SmtpPlainCaption, settings.plainLogin};
};
