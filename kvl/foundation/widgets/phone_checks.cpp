/*
 * Judges phone rows and e-mail fields for a form, and sets how the parts of a phone row are
 * stored. Each check stops at the first fault, so the user gets one message and the focus goes to
 * one control.
 */
#include "kvl/foundation/widgets/phone_checks.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/email_address.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/foundation/widgets/windows.h"

bool BadPhoneNumber(const PhoneFields& phone, bool areaCodeRequired)
{
    if (phone.number.IsEmpty())
        return false;

    // Judged by its digits alone: "(410)" counts as three and passes.
    const QString areaCode = DigitsOf(phone.areaCode.Value());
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
        // Also reached when the user chooses to keep a number of doubtful format.
        return false;
    }
    return true;
}

bool BadEmail(const Text& field, int maxCount)
{
    const QString refusal = AddressListRefusal(field.Value(), maxCount, FieldPlace(field.Get()));
    if (refusal.isEmpty())
        return false;
    field.Focus();
    Message(refusal);
    return true;
}

void TidyWhenStored(const PhoneFields& phone)
{
    // The number is read when the text is stored, not now: "410" beside a number blank by then is
    // stored as an empty text.
    const auto digits = [number = phone.number.Get()](const QString& text) {
        return number->Text().trimmed().isEmpty() ? QString() : DigitsOf(text);
    };
    Text(phone.areaCode).StoredAs(digits);
    if (phone.extension)
        Text(*phone.extension).StoredAs(digits);
}
