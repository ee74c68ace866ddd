/*
 * Splits the text of an address field into addresses and words the reasons for refusing one.
 * AddressListRefusal checks a whole field: SplitAddresses cuts it up, Faults judges the pieces in
 * turn, and the first bad one ends the check, so the count matters only once every piece has
 * passed. AddressRefusal tests a single address with IsPlainAddress and asks Faults only for the
 * wording.
 */
#include "kvl/foundation/text/email_address.h"

#include "kvl/foundation/text/format.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& NamedForm()
{
    static const QRegularExpression named(QRegularExpression::anchoredPattern("(.*?)\\s*<([^<>]*)>"));
    return named;
}

// "a, b and c"
QString Listed(const QStringList& parts)
{
    if (parts.size() < 2)
        return parts.join("");
    return parts.mid(0, parts.size() - 1).join(", ") + " and " + parts.back();
}

// What is wrong with one address, as sentences; none when it is plain. commaInDomain says that the address was
// typed with a comma where its domain has a dot ("example,org"), and is given here without what followed it.
QStringList Faults(const QString& address, bool commaInDomain)
{
    static const QRegularExpression blank("\\s");
    QStringList faults;
    QStringList has;
    if (address.contains(blank))
        has << "a blank";
    const qsizetype ats = address.count('@');
    if (ats == 0)
        has << "no at sign (@)";
    else if (ats > 1)
        has << Format("%d at signs (@)", ats);
    if (commaInDomain)
        has << "a comma where its domain needs a dot";
    if (!has.isEmpty())
        faults << "It has " + Listed(has) + '.';
    if (ats == 0)
        return faults;
    // With several at signs these are the first and the last part: "a@b@c" gives "a" and "c".
    const QString local = address.section('@', 0, 0);
    const QString domain = address.section('@', -1);
    if (local.isEmpty())
        faults << "It has nothing before the at sign.";
    if (domain.isEmpty())
        faults << "It has nothing after the at sign.";
    else if (!domain.contains('.') && !commaInDomain)
        faults << Format("Its domain \"%s\" is incomplete: a domain has a dot, as in example.org.", domain);
    else if (domain.startsWith('.') || domain.endsWith('.') || domain.contains(".."))
        faults << Format("Its domain \"%s\" has an empty part between its dots.", domain);
    // Marks are told once the address has the shape of one, blanks apart.
    const bool shaped = ats == 1 && !commaInDomain && faults.size() == (address.contains(blank) ? 1 : 0);
    if (shaped && !IsPlainAddress(QString(address).remove(blank)))
        faults << "It holds marks that a mail server or mail program could take for more than an address.";
    return faults;
}

} // namespace

QString WithoutSmtpPrefix(QString address)
{
    address = address.trimmed();
    if (address.startsWith("SMTP:", Qt::CaseInsensitive))
        address = address.mid(5).trimmed();
    return address;
}

bool IsPlainAddress(const QString& address)
{
    // A label starts and ends with a letter or digit, so a hyphen at its edge fails, and so does
    // an empty label between two dots.
    static const QString label = "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?";
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern("[A-Za-z0-9_+][A-Za-z0-9._+'-]*@" + label + "(?:\\." + label + ")*"));
    return plain.match(WithoutSmtpPrefix(address)).hasMatch();
}

QString AddressRefusal(const QString& address)
{
    const QString bare = WithoutSmtpPrefix(address);
    if (bare.isEmpty() || IsPlainAddress(bare))
        return {};
    return Format("\"%s\" is not an email address. %s", bare, Faults(bare, false).join(' '));
}

std::vector<NamedAddress> SplitAddresses(const QString& text, bool withNames)
{
    std::vector<NamedAddress> addresses;
    for (const QString& piece : text.split(QRegularExpression("[;,]"))) {
        const QString typed = piece.trimmed();
        if (typed.isEmpty())
            continue;
        const QRegularExpressionMatch named = NamedForm().match(typed);
        if (withNames && named.hasMatch()) {
            QString name = named.captured(1).trimmed();
            // The size check keeps a lone quote from counting as both the opening and the closing
            // one.
            if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
                name = name.mid(1, name.size() - 2);
            addresses.push_back({name, named.captured(2).trimmed()});
        } else {
            addresses.push_back({{}, typed});
        }
    }
    return addresses;
}

QString AddressListRefusal(const QString& text, int maxCount, const QString& field, bool withNames)
{
    const std::vector<NamedAddress> addresses = SplitAddresses(text, withNames);
    const QString where = field.isEmpty() ? QString() : field + ": ";
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        // Splitting loses the separators. "name@example,org" arrives as "name@example" and "org",
        // just as "name@example;org" does, so the text itself is searched for the comma.
        const QString& address = addresses[i].address;
        // "name@example,org" is one address with a comma for a dot, not two addresses.
        const bool commaInDomain = i + 1 < addresses.size() && address.contains('@') &&
                                   !address.section('@', -1).contains('.') && !addresses[i + 1].address.contains('@') &&
                                   text.contains(QRegularExpression(QRegularExpression::escape(address) + "\\s*,"));
        QStringList faults = Faults(address, commaInDomain);
        if (!withNames && NamedForm().match(address).hasMatch())
            faults = QStringList{"Only the address belongs here, without a name or <>."};
        if (!faults.isEmpty()) {
            const QString shown = commaInDomain ? address + ',' + addresses[i + 1].address : address;
            return Format("%s\"%s\" is not an email address. %s\n\nAn address is written as name@example.org.", where,
                          shown, faults.join(' '));
        }
    }
    if (std::ssize(addresses) <= maxCount)
        return {};
    if (maxCount == 1)
        return Format("%s\"%s\" holds %d addresses, and this field takes one. Give each address a field of its own.",
                      where, text.trimmed(), addresses.size());
    return Format("%s\"%s\" holds %d addresses, and this field takes at most %d, separated by ';'.", where,
                  text.trimmed(), addresses.size(), maxCount);
}
