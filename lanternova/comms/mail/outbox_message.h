#pragma once

#include "kvl/foundation/text/fixed_text.h"
#include "kvl/services/outbox.h"

#include <array>
#include <cstdint>

// A record of "data.mailer": one scheduled message with the SMTP settings it goes out with.
struct SCHEDULED_MESSAGE {
    static constexpr int MaxRecipients = 1000;
    static constexpr int MaxAttachments = 20;

    FixedText<9> date; // YYYYMMDD
    FixedText<9> time;
    FixedText<100> subject;
    FixedText<10000> body;
    std::array<FixedText<60>, MaxRecipients> names;
    std::array<FixedText<120>, MaxRecipients> addresses;
    std::array<FixedText<260>, MaxAttachments> attachments; // copies in the message's own folder
    FixedText<60> smtpServer;
    FixedText<60> smtpUser;
    FixedText<60> smtpPassword;
    FixedText<60> senderAddress;
    FixedText<6> smtpPort;
    std::int32_t secureLogin = 0;
    std::int32_t delaySeconds = 0;
    char reserved[1020]{};

    void ReadFrom(CEmailData& data);
    void WriteTo(CEmailData& data) const;
};
static_assert(sizeof(SCHEDULED_MESSAGE) == EmailDataSize && offsetof(SCHEDULED_MESSAGE, body) == 118 &&
              offsetof(SCHEDULED_MESSAGE, addresses) == 70118 && offsetof(SCHEDULED_MESSAGE, attachments) == 190118 &&
              offsetof(SCHEDULED_MESSAGE, smtpServer) == 195318 && offsetof(SCHEDULED_MESSAGE, smtpPort) == 195558 &&
              offsetof(SCHEDULED_MESSAGE, secureLogin) == 195564 && offsetof(SCHEDULED_MESSAGE, reserved) == 195572);

// The outbox of the scheduled-mail program, kept for the life of the program.
inline CEmailIndex EmailIndex;
inline CEmailData EmailData;
