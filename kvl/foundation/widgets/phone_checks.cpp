#include "kvl/foundation/widgets/phone_checks.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/unit_formats.h"

bool BadPhoneNumber(const PhoneFields& phone, bool areaCodeRequired)
{
    const bool blank = phone.number.IsEmpty();
    const auto clean = [blank](const Text& field) { field.Set(blank ? QString() : DigitsOf(field.Value())); };
    clean(phone.areaCode);
    if (phone.extension)
        clean(*phone.extension);
    if (blank) {
        if (phone.label)
            phone.label->Get()->setCurrentIndex(0);
        return false;
    }

    const QString areaCode = phone.areaCode.Value();
    if (phone.label && phone.label->CurrentText().isEmpty()) {
        MissingField("Phone Label");
        phone.label->Focus();
    } else if (areaCodeRequired && areaCode.isEmpty()) {
        MissingField(USTroop ? "Area Code" : "Country Code");
        phone.areaCode.Focus();
    } else if (USTroop && !areaCode.isEmpty() && areaCode.size() != 3) {
        Message("Area code must be 3 digits");
        phone.areaCode.Focus();
    } else if (!EditFormat{EditKind::Phone}.Validate(phone.number.Value()) &&
               YesNo("The formatting of this phone number does not appear to be valid. "
                     "Do you wish to correct this entry?",
                     "Invalid Phone Number")) {
        phone.number.Focus();
    } else {
        return false;
    }
    return true;
}

bool BadEmail(const Text& field, int maxCount)
{
    QString addresses = field.Value();
    const bool bad = BadEmail(addresses, maxCount);
    field.Set(addresses);
    if (bad)
        field.Focus();
    return bad;
}
