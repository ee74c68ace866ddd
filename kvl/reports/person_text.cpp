/*
 * Turns names, phones and addresses into text for reports. BuildFullName and BuildPhone each give
 * a single text, while PackPhone and PackAddress gather lines, PackPhone by calling BuildPhone for
 * each phone it includes. A TAB parts a phone's label from its number, and PackPhone sees to it
 * that its lines have one.
 */
#include "kvl/reports/person_text.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/foundation/text/unit_formats.h"

namespace {

QStringList NotBlank(QStringList texts)
{
    texts.removeIf([](const QString& text) { return text.trimmed().isEmpty(); });
    return texts;
}

QString Words(const QStringList& words)
{
    return NotBlank(words).join(' ');
}

} // namespace

QString BuildFullName(const FULL_NAME& name, bool lastFirst, bool formal)
{
    // Thomas Smith Jr. with the nickname Tom is "Tom Smith" when familiar and "Thomas Smith Jr."
    // otherwise. The suffix stays with the last name, so lastFirst gives "Smith Jr., Thomas"; if
    // either half is blank, the comma goes too.
    const bool familiar = !formal && !FormalNameOnReports && !name.nickname.IsEmpty();
    const QString given = familiar ? name.nickname.Text() : Words({name.title, name.first, name.initial});
    const QString family = familiar ? name.last.Text() : Words({name.last, name.suffix});
    return lastFirst ? NotBlank({family, given}).join(", ") : Words({given, family});
}

QString BuildPhone(const PHONE_NUMBER& phone, bool fullLabel, bool hide)
{
    // A label without a number would print "(H)" with nothing after it.
    if (phone.IsEmpty())
        return {};
    QString label;
    if (const QString caption = PhoneLabel[phone.type]; !caption.isEmpty())
        label = fullLabel ? caption + ":\t" : Format("(%c)\t", caption[0]);
    // The default stands in for a missing area code, but IncludeAreaCode decides whether either is
    // printed.
    const QString areaCode = phone.areaCode.IsEmpty() ? DefaultAreaCode : phone.areaCode.Text();
    QString number =
        IncludeAreaCode && !areaCode.isEmpty() ? Format("(%s) %s", areaCode, phone.number) : phone.number.Text();
    if (!phone.extension.IsEmpty())
        number += " x" + phone.extension.Text();
    // Hiding covers the area code, number and extension together; the label stays as it is.
    return label + (hide ? ProtectField(number) : number);
}

std::optional<PHONE_NUMBER> GetPhone(PhoneType type, std::span<const PHONE_NUMBER> phones, bool clearType)
{
    const auto found = std::ranges::find(phones, type, &PHONE_NUMBER::type);
    if (found == phones.end())
        return std::nullopt;
    // A copy, so that clearing the type leaves the caller's phone alone.
    PHONE_NUMBER phone = *found;
    if (clearType)
        phone.type = PhoneType::None;
    return phone;
}

PhoneLines PackPhone(bool include, std::span<const PHONE_NUMBER> phones, bool hide, bool blankForm,
                     const QStringList& extras)
{
    QStringList lines;
    for (const PHONE_NUMBER& phone : phones) {
        if (include && !phone.IsEmpty()) {
            const QString text = BuildPhone(phone, blankForm, hide);
            // A phone without a label gets a leading TAB, which keeps its number in the second
            // cell.
            lines << (text.contains('\t') ? text : '\t' + text);
        }
    }
    for (const QString& extra : NotBlank(extras))
        lines << '\t' + extra;
    // The extras count as lines here: with three phones, one given and one extra leave one line to
    // fill in.
    while (blankForm && lines.size() < std::ssize(phones))
        lines << "__________:\t(___) ________";
    return {lines};
}

QStringList PackAddress(bool include, const ADDRESS& address, const QStringList& extras)
{
    QStringList lines;
    // Blank street lines are left out, but the city line is added even when its parts are empty.
    if (include)
        lines << NotBlank({address.line1, address.line2})
              << Format("%s %s %s", address.city, address.state, address.zip);
    return lines + NotBlank(extras);
}

QStringList PackAddress(bool include, const ADDRESS& home, const ADDRESS& mailing, const QStringList& extras)
{
    // One address is taken whole; the two are never mixed.
    return PackAddress(include, mailing.HasLines() ? mailing : home, extras);
}
