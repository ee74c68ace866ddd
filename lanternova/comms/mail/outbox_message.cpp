/*
 * Copies a whole scheduled message as raw bytes between the struct and the outbox data buffer.
 */
#include "lanternova/comms/mail/outbox_message.h"

#include <cstring>

void SCHEDULED_MESSAGE::ReadFrom(CEmailData& data)
{
    std::memcpy(static_cast<void*>(this), data.Bytes().data(), sizeof(*this));
}

void SCHEDULED_MESSAGE::WriteTo(CEmailData& data) const
{
    std::memcpy(data.Bytes().data(), static_cast<const void*>(this), sizeof(*this));
}
