#pragma once

#include "kvl/services/outbox.h"
#include "lanternova/comms/mail/outbox_message.h"
#include "tests/services/test_servers.h"
#include "tests/support/empty_pack.h"

// A pack whose mail goes through a test server with a login over TLS, with adults to mail and an outbox to fill.
class SendEmail : public EmptyPack {
protected:
    SendEmail() : keys(TrustedTestAuthority(Path("keys")))
    {
        Preferences.mail.smtpServer = "127.0.0.1";
        Preferences.mail.senderAddress = "akela@pack.test";
        Preferences.mail.secureLogin = 1;
        Preferences.mail.smtpUser = "leader";
        Preferences.mail.SetSmtpPassword("secret");
    }

    int AddAdultWithAddress(const QString& last, const QString& first, const QString& address)
    {
        return AddAdult(last, first, [&](ADULT_DATA& adult) { adult.email[0] = address; });
    }

    // An empty outbox in the program folder, as the start leaves it.
    bool MakeOutbox()
    {
        const QString outbox = Path("home/Letterkite");
        Preferences.mail.outboxFolder = outbox;
        if (!QDir().mkpath(outbox) || !EmailIndex.Create(outbox))
            return false;
        RepairEmailDataFile(outbox);
        return true;
    }

    TestAuthority keys;
};
