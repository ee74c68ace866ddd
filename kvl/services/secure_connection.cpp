/*
 * Turns a failed secure connection into the text shown to the leader. SecureConnectionWords
 * chooses by the fault; for a certificate fault it first reads the certificate bytes in the
 * outcome's detail. If those show wrong dates or another host, CertificateWords, and ChainWords
 * for the signers, say why trusting it would not help. Otherwise the text explains how to trust
 * the certificate. Nothing is displayed or changed here.
 */
#include "kvl/services/secure_connection.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/settings.h"
#include "kvl/services/server_certificate.h"

// These are the same three faults that SecureConnectionWords has words for; a fault added to one
// belongs in the other, or its text comes back empty.
bool SecureConnectionFault(Transfer::Fault fault)
{
    return fault == Transfer::Fault::Certificate || fault == Transfer::Fault::Handshake ||
           fault == Transfer::Fault::TrustedCertificates;
}

namespace {

constexpr int MostHostsNamed = 8;

// "a", "a and b", "a, b and c", "a, b, ... and 4 more", each as the certificate has it, shown as data.
QString HostList(QStringList hosts)
{
    // Each name comes from the server, so it goes through OutsideText before it is joined into the
    // message.
    for (QString& host : hosts)
        host = OutsideText(host);
    // Ten hosts give the first eight, then "and 2 more"; exactly eight are still listed in full.
    if (hosts.size() > MostHostsNamed)
        return Format("%s and %d more", hosts.mid(0, MostHostsNamed).join(", "), int(hosts.size()) - MostHostsNamed);
    // value(0) also covers an empty list, giving an empty text where back() would have nothing to
    // return.
    if (hosts.size() < 2)
        return hosts.value(0);
    return hosts.mid(0, hosts.size() - 1).join(", ") + " and " + hosts.back();
}

// The day is the one on this computer's calendar: 23:30 UTC on 1 March shows as 2 March where
// local time is two hours ahead.
QString Day(const QDateTime& moment)
{
    return CDate8(moment.toLocalTime().date()).Display(DateFormat::FullName);
}

// A certificate that vouches for the server's own and has run out or not yet begun: each of the chain's is named, with
// its day, and the cause is said once. No clock makes valid both one that has run out and one that has not begun.
QString ChainWords(const CertificateFacts& facts, const SecureServer& server)
{
    QStringList lines;
    bool expired = false, early = false;
    // Adds a line for each date that is set and none for a certificate with neither, so the
    // server's own is listed only if it is out of date too. It also gathers which kinds of fault
    // occurred, which decides the remedy below.
    const auto add = [&](const QString& which, const std::optional<QDateTime>& until,
                         const std::optional<QDateTime>& from) {
        if (until)
            lines << Format("- %s expired on %s", which, Day(*until));
        if (from)
            lines << Format("- %s is valid only from %s", which, Day(*from));
        expired = expired || until;
        early = early || from;
    };
    add("the server's own certificate", facts.expired, facts.notYet);
    for (const CertificateFacts::Signer& signer : facts.outOfDate)
        add(signer.name.isEmpty() ? QString("a certificate that vouches for it")
                                  : Format("the certificate \"%s\" that vouches for it", OutsideText(signer.name)),
            signer.expired, signer.notYet);
    // Both kinds together rule out the clock as the whole cause. With only expired ones the host
    // is named first, with only early ones the clock. The last branch can count on an early one,
    // because the caller comes here only with a signer in outOfDate, and each of those has a date
    // set.
    const QString remedy =
        expired && early
            ? QString("No setting of this computer's clock makes them all valid: the server's host must mend its "
                      "certificates. Trusting them on this computer would not help.")
        : expired ? QString("The server's host must renew them: trusting them on this computer would not help. If "
                            "those days are still to come, the clock of this computer is wrong: set it right, then try "
                            "again.")
                  : QString("If those days have come, the clock of this computer is wrong: set it right, then try "
                            "again. Otherwise the server's host must mend its certificates: trusting them on this "
                            "computer would not help.");
    return Format("The certificates of %s %s are not valid now, so your user ID and password have not been "
                  "sent:\n\n%s\n\n%s",
                  server.name, server.host, lines.join('\n'), remedy);
}

// A certificate that has run out or not yet begun, or that is another host's, is not mended by trusting it here.
QString CertificateWords(const CertificateFacts& facts, const Transfer::Outcome& outcome, const SecureServer& server)
{
    // The order matters. Signers come first because ChainWords also covers the server's own dates,
    // whereas the branches below would tell of the server's certificate alone and leave the
    // signers out.
    if (!facts.outOfDate.empty())
        return ChainWords(facts, server);
    if (facts.notYet)
        return Format("The certificate of %s %s is valid only from %s, so your user ID and password have not been "
                      "sent.\n\n%s\n\nIf that day has come, the clock of this computer is wrong: set it right, then "
                      "try again. Otherwise the server's host must mend the certificate: trusting it on this computer "
                      "would not help.",
                      server.name, server.host, Day(*facts.notYet), outcome.message);
    if (facts.expired)
        return Format("The certificate of %s %s expired on %s, so your user ID and password have not been "
                      "sent.\n\n%s\n\nThe server's host must renew it: trusting it on this computer would not help. "
                      "If that day is still to come, the clock of this computer is wrong: set it right, then try "
                      "again.",
                      server.name, server.host, Day(*facts.expired), outcome.message);
    // What remains is a certificate within its dates that does not name the host, since
    // SecureConnectionWords calls this only when at least one of the four problems is there.
    return Format("The certificate of %s %s %s, so your user ID and password have not been sent.\n\n%s\n\nIf one of "
                  "those is the server's own name, enter that name for the server in the settings. Otherwise tell the "
                  "server's host: trusting the certificate on this computer would not help.",
                  server.name, server.host,
                  facts.hosts.isEmpty() ? QString("names no host") : "names other hosts, " + HostList(facts.hosts),
                  outcome.message);
}

} // namespace

QString SecureConnectionWords(const Transfer::Outcome& outcome, const SecureServer& server)
{
    const QString settings = ProgramFolder() + "/settings.ini";
    switch (outcome.fault) {
    case Transfer::Fault::Certificate: {
        // A certificate that cannot be read, or one with none of these problems, falls through to
        // the words on how to trust it.
        if (const std::optional<CertificateFacts> facts = ReadServerCertificate(outcome.detail, server.host);
            facts && (facts->expired || facts->notYet || !facts->outOfDate.empty() || !facts->namesHost))
            return CertificateWords(*facts, outcome, server);
        // With port 587 and starttls "smtp" the command ends in ":587 -starttls smtp -showcerts";
        // with starttls empty that option is left out.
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
    // This file is read from the settings again for the text, so the message shows the value as it
    // is now.
    case Transfer::Fault::TrustedCertificates:
        return Format("The file of trusted certificates %s, which Keys/TrustedCertificates names in %s, cannot be "
                      "used, so nothing has been sent to %s %s.\n\n%s\n\nPut the file back, or mend the setting.",
                      Setting("Keys/TrustedCertificates"), settings, server.name, server.host, outcome.message);
    // An empty text tells the caller that the fault is not one of the secure connection and needs
    // other words.
    default:
        return {};
    }
}
