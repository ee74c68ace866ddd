#include "kvl/services/secure_connection.h"

#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/settings.h"

bool SecureConnectionFault(Transfer::Fault fault)
{
    return fault == Transfer::Fault::Certificate || fault == Transfer::Fault::Handshake ||
           fault == Transfer::Fault::TrustedCertificates;
}

QString SecureConnectionWords(const Transfer::Outcome& outcome, const SecureServer& server)
{
    const QString settings = ProgramFolder() + "/settings.ini";
    switch (outcome.fault) {
    case Transfer::Fault::Certificate: {
        const QString fetch = Format("openssl s_client -connect %s:%d%s -showcerts", server.host, server.port,
                                     server.starttls.isEmpty() ? QString() : " -starttls " + server.starttls);
        return Format("The certificate of %s %s is not trusted on this computer, so your user ID and password have not "
                      "been sent.\n\n%s\n\nTo trust it, save the server's certificate, or that of the authority that "
                      "signed it, in a PEM file, and name that file under Keys/TrustedCertificates in %s. The "
                      "server's host can give it to you, or it can be fetched with\n\n    %s\n\nwhich shows each "
                      "certificate from -----BEGIN CERTIFICATE----- to -----END CERTIFICATE-----. Trust a certificate "
                      "only when its host has told you that it is theirs.",
                      server.name, server.host, outcome.message, settings, fetch);
    }
    case Transfer::Fault::Handshake:
        return Format("The secure connection to %s %s failed before the login, so your user ID and password have not "
                      "been sent.\n\n%s\n\nLikely causes:\n- the port is not the server's\n- the server's secure "
                      "connection is not set up properly\n- a firewall or proxy interferes with the connection",
                      server.name, server.host, outcome.message);
    case Transfer::Fault::TrustedCertificates:
        return Format("The file of trusted certificates %s, which Keys/TrustedCertificates names in %s, cannot be "
                      "used, so nothing has been sent to %s %s.\n\n%s\n\nPut the file back, or mend the setting.",
                      Setting("Keys/TrustedCertificates"), settings, server.name, server.host, outcome.message);
    default:
        return {};
    }
}
