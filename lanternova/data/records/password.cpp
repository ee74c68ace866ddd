#include "lanternova/data/records/password.h"

#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/settings.h"

bool StoredPassword::Set(const QString& plain)
{
    const std::optional<QString> text = EncodeName(plain);
    if (!text || plain.size() > Limit)
        return false;
    encoded = *text;
    return true;
}

QString StoredPassword::Plain() const
{
    return DecodeName(encoded).value_or(QString());
}

QString DefaultAdministratorPassword()
{
    const QString chosen = Setting("Keys/AdministratorPassword");
    return !chosen.isEmpty() && StoredPassword().Set(chosen) ? chosen : "tulip";
}
