#pragma once

#include "kvl/foundation/text/fixed_text.h"

// A password as the records hold it, encoded with EncodeName.
struct StoredPassword {
    static constexpr int Limit = 19;

    FixedText<Limit + 1> encoded;

    // False, and unchanged, for one that is too long or has other than EncodableCharacters.
    bool Set(const QString& plain);
    QString Plain() const;
    bool IsEmpty() const { return encoded.IsEmpty(); }
};

// The administrator's password until he chooses one: the setting "Keys/AdministratorPassword".
QString DefaultAdministratorPassword();
