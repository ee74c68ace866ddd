#pragma once

#include "kvl/foundation/widgets/controls.h"

// Checks of phone rows and e-mail fields, for a form's OnCheck. They change no control: they judge the entries as
// they will be stored, and return true after telling the user what is wrong and putting the focus there.

struct PhoneFields {
    std::optional<Combo> label; // a row under a fixed caption has none
    Text areaCode;
    Typed number; // Unchecked(), since the user may keep a doubtful number
    std::optional<Text> extension;
};

bool BadPhoneNumber(const PhoneFields& phone, bool areaCodeRequired = true);
bool BadEmail(const Text& field, int maxCount = 1);

// Stores the area code and extension as digits, and blank beside a blank number. A label is its owner's to clear.
void TidyWhenStored(const PhoneFields& phone);
// An e-mail field is stored with StoredAs(TidiedEmail).
