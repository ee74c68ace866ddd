/*
 * Asks for single values, such as a date, a text, a century or a password, in small modal dialogs.
 * Most go through PromptDialog, whose Ask shows one field under the prompt and is true only when
 * accepted. Where the entry needs converting or a test for changes, it is edited in a local copy
 * and handed to the caller after acceptance. CheckPassword builds on GetText and repeats it until
 * the entry matches or the user cancels.
 */
#include "kvl/foundation/dialogs/prompts.h"

#include "kvl/foundation/dialogs/prompt_dialog.h"
#include "kvl/foundation/text/characters.h"

namespace {

// The name of a field that stands under its prompt.
QString FieldName(const QString& prompt, const QString& otherwise)
{
    // The name must fit on one line, so line breaks and runs of blanks in the prompt become single
    // spaces.
    return prompt.trimmed().isEmpty() ? otherwise : prompt.simplified();
}

} // namespace

bool GetDate(QString& value, const QString& prompt, const QString& allowedKeys, bool storedForm)
{
    // Digits alone are taken as the stored form. Other text is read as a shown date or an allowed
    // status word, and what cannot be read starts as a default CDate8.
    QString date = AllDigits(value) ? value : CDate8::Validate(value, {allowedKeys}).value_or(CDate8()).GetDate();
    PromptDialog dialog("Enter Date", prompt);
    if (!dialog.Ask(Date({}, date).Keys(allowedKeys).Required("Date").Name(FieldName(prompt, "Date"))))
        return false;
    value = storedForm ? date : DisplayDate(date);
    return true;
}

bool GetText(QString& text, int maxLength, const QString& caption, const QString& prompt, bool password)
{
    Text field = Text({}, text).Limit(maxLength).Required("Field").Name(FieldName(prompt, caption));
    // The program's own passwords are stored with EncodeName.
    if (password)
        field.Password(IsEncodable, EncodableCharacters);
    return PromptDialog(caption, prompt).Ask(field);
}

bool GetLargeText(QString& text, int maxLength, const QString& caption, const QString& prompt)
{
    bool edited = false;
    QString entry = text;
    FormDialog dialog(caption);
    dialog.SetContent(
        Memo(LiteralCaption(prompt), entry).Limit(maxLength).Lines(12).MinChars(60).OnChange([&] { edited = true; }));
    if (dialog.DoModal() != QDialog::Accepted || !edited)
        return false;
    text = RemoveChars(entry, " \t\r\n");
    return true;
}

CDate8 GetCentury(const CDate8& date, const QString& prompt)
{
    // Swaps the first two digits of the stored form: 19250314 with century 20 becomes 20250314.
    const auto inCentury = [&](int century) { return CDate8(QString::number(century) + date.GetDate().right(6)); };
    // 29 February 2000 has no twin in 1900.
    Entries choices;
    for (const int century : {19, 20}) {
        if (inCentury(century).IsDate())
            choices.push_back({inCentury(century).Display(DateFormat::FullYear), century});
    }
    if (choices.empty())
        return date;
    // The later century that gives a real date is preselected.
    int century = choices.back().data;
    PromptDialog dialog("Confirm Date", prompt.trimmed().isEmpty() ? "Date:" : prompt);
    dialog.SetButtons("OK", {});
    return dialog.Ask(Radio({}, choices, century)) ? inCentury(century) : date;
}

bool GetNewPassword(QString& password)
{
    constexpr int Longest = 10;
    const Text confirmation = Text("Confirm:").Limit(Longest).MinChars(20).Password();
    // The getter returns nothing, so a password already set is not put into the field.
    Text entry = Text("Password:", {[] { return QString(); }, [&](const QString& typed) { password = typed; }});
    // The rule reads the edit itself, because password gets the entry only through the setter
    // above.
    entry.Limit(Longest).MinChars(20).Password().Rule([edit = entry.Get(), confirmation] {
        const bool same = edit->Text() == confirmation.Value();
        if (!same)
            Message("Passwords do not match.");
        return same;
    });
    FormDialog dialog("Password");
    dialog.SetContent(Stack{entry, confirmation});
    return dialog.DoModal() == QDialog::Accepted;
}

bool CheckPassword(const QString& storedEncoded, const QString& prompt, const QByteArray& key)
{
    constexpr int Longest = 19;
    if (storedEncoded.isEmpty())
        return true;
    for (QString entry; GetText(entry, Longest, "Enter Password", prompt, true); entry.clear()) {
        // The entry is encoded and compared in that form; the stored password is not decoded.
        if (EncodeName(entry, key) == storedEncoded)
            return true;
        Message("Invalid password.");
    }
    return false;
}
