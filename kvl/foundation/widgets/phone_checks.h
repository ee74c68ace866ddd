#pragma once

#include "kvl/foundation/widgets/controls.h"

// Checks of phone rows and e-mail fields, for a form's OnCheck. They clean the entries in place, and return true
// after telling the user what is wrong and putting the focus there.

struct PhoneFields {
    std::optional<Combo> label; // a row under a fixed caption has none
    Text areaCode;
    Typed number; // Unchecked(), since the user may keep a doubtful number
    std::optional<Text> extension;
};

bool BadPhoneNumber(const PhoneFields& phone, bool areaCodeRequired = true);
bool BadEmail(const Text& field, int maxCount = 1);
