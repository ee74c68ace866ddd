#include "kvl/foundation/text/email_address.h"

#include "kvl/foundation/text/format.h"

#include <QRegularExpression>

QString WithoutSmtpPrefix(QString address)
{
    address = address.trimmed();
    if (address.startsWith("SMTP:", Qt::CaseInsensitive))
        address = address.mid(5).trimmed();
    return address;
}

bool IsPlainAddress(const QString& address)
{
    static const QString label = "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?";
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern("[A-Za-z0-9_+][A-Za-z0-9._+'-]*@" + label + "(?:\\." + label + ")*"));
    return plain.match(WithoutSmtpPrefix(address)).hasMatch();
}

QString AddressRefusal(const QString& address)
{
    if (WithoutSmtpPrefix(address).isEmpty() || IsPlainAddress(address))
        return {};
    return Format("\"%s\" is not a plain email address. It holds marks that a mail server or mail program could take "
                  "for more than an address.",
                  WithoutSmtpPrefix(address));
}
