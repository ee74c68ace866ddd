/*
 * Notes the certificates a server sends while OpenSSL checks them, and later reads from those
 * bytes why the check may have failed. WatchServerCertificates puts a callback on the connection's
 * context; it writes to the innermost ServerCertificateCatch alive on the same thread, so the
 * catch must exist before the handshake. The notes are DER certificates end to end, the server's
 * own first, which is the order ReadServerCertificate relies on. Both OpenSSL libraries are opened
 * on first use, and without them nothing is noted or read.
 */
#include "kvl/services/server_certificate.h"

#include "kvl/platform/late_library.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <ctime>
#include <memory>
#include <utility>

namespace {

// Opened when a secure connection is first made, as the network library that uses them is.
struct SslLibrary : LateLibrary {
    LATE_FUNCTION(get_verify_mode, SSL_CTX_get_verify_mode);
    LATE_FUNCTION(get_verify_callback, SSL_CTX_get_verify_callback);
    LATE_FUNCTION(set_verify, SSL_CTX_set_verify);

    SslLibrary() : LateLibrary(SSL_SONAME) {}
};

struct X509Library : LateLibrary {
    LATE_FUNCTION(checked, X509_STORE_CTX_get0_cert);
    LATE_FUNCTION(sent, X509_STORE_CTX_get0_untrusted);
    LATE_FUNCTION(same, X509_cmp);
    LATE_FUNCTION(write, i2d_X509);
    LATE_FUNCTION(read, d2i_X509);
    LATE_FUNCTION(free, X509_free);
    LATE_FUNCTION(not_before, X509_get0_notBefore);
    LATE_FUNCTION(not_after, X509_get0_notAfter);
    LATE_FUNCTION(time_to_tm, ASN1_TIME_to_tm);
    LATE_FUNCTION(check_host, X509_check_host);
    LATE_FUNCTION(check_ip, X509_check_ip_asc);
    LATE_FUNCTION(extension, X509_get_ext_d2i);
    LATE_FUNCTION(free_names, GENERAL_NAMES_free);
    // OpenSSL's typed stack helpers are thin wrappers over these two, so the lists are cast to
    // OPENSSL_STACK before use.
    LATE_FUNCTION(count, OPENSSL_sk_num);
    LATE_FUNCTION(value, OPENSSL_sk_value);
    LATE_FUNCTION(string_data, ASN1_STRING_get0_data);
    LATE_FUNCTION(string_length, ASN1_STRING_length);
    LATE_FUNCTION(subject, X509_get_subject_name);
    LATE_FUNCTION(name_index, X509_NAME_get_index_by_NID);
    LATE_FUNCTION(name_entry, X509_NAME_get_entry);
    LATE_FUNCTION(entry_data, X509_NAME_ENTRY_get_data);

    X509Library() : LateLibrary(CRYPTO_SONAME) {}
};

const SslLibrary* Ssl()
{
    // Made once, at the first call; a library that could not be had then stays null for the rest
    // of the run.
    static const SslLibrary library;
    return library ? &library : nullptr;
}

// The helpers below use the result without a test. They rely on WatchServerCertificates and
// ReadServerCertificate, which test it before any of them can run.
const X509Library* X509s()
{
    static const X509Library library;
    return library ? &library : nullptr;
}

// The catch that this thread's checks are noted for, if any.
thread_local QByteArray* catching = nullptr;

void Append(QByteArray& der, X509* certificate)
{
    // The first call only measures. The second writes and moves its pointer past the end, hence
    // the separate variable, taken after the resize because that may move the buffer.
    if (const int size = X509s()->write(certificate, nullptr); size > 0) {
        const qsizetype at = der.size();
        der.resize(at + size);
        auto* out = reinterpret_cast<unsigned char*>(der.data() + at);
        X509s()->write(certificate, &out);
    }
}

// Called for each certificate of the chain: the server's own is noted first, then the others that it sent, one after
// the other. The verdict stays the check's.
int NoteCertificate(int good, X509_STORE_CTX* check)
{
    // This is the certificate under check, the server's own, and not the one the callback is at,
    // so each call of one check finds the same.
    X509* own = catching ? X509s()->checked(check) : nullptr;
    if (!own)
        return good;
    // Built apart and then assigned, so repeated calls replace the list instead of lengthening it.
    QByteArray chain;
    Append(chain, own);
    // The list belongs to the check and is not freed here. It usually holds the server's own
    // certificate as well, which the comparison leaves out so that it is not noted twice.
    if (OPENSSL_STACK* sent = reinterpret_cast<OPENSSL_STACK*>(X509s()->sent(check)))
        for (int at = 0; at < X509s()->count(sent); ++at)
            if (auto* other = static_cast<X509*>(X509s()->value(sent, at)); other && X509s()->same(other, own) != 0)
                Append(chain, other);
    *catching = chain;
    // Passing the verdict on unchanged is what keeps a bad certificate refused; returning 1 here
    // would accept it.
    return good;
}

// The length is passed because an ASN.1 string need not end in a zero byte.
QString Text(const ASN1_STRING* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(X509s()->string_data(text)), X509s()->string_length(text));
}

QString Address(const ASN1_OCTET_STRING* address)
{
    const int size = X509s()->string_length(address);
    char shown[INET6_ADDRSTRLEN] = {};
    // Four bytes are IPv4 and sixteen IPv6; other lengths give an empty text, which HostsOf drops.
    if ((size == 4 || size == 16) &&
        ::inet_ntop(size == 4 ? AF_INET : AF_INET6, X509s()->string_data(address), shown, sizeof shown))
        return QString::fromLatin1(shown);
    return {};
}

// The names and addresses of its subjectAltName, or else its common name.
QStringList HostsOf(X509* certificate)
{
    const X509Library& x509 = *X509s();
    QStringList hosts;
    if (auto* names =
            static_cast<GENERAL_NAMES*>(x509.extension(certificate, NID_subject_alt_name, nullptr, nullptr))) {
        for (int at = 0; at < x509.count(reinterpret_cast<OPENSSL_STACK*>(names)); ++at) {
            const auto* name =
                static_cast<const GENERAL_NAME*>(x509.value(reinterpret_cast<OPENSSL_STACK*>(names), at));
            if (name->type == GEN_DNS)
                hosts << Text(name->d.dNSName);
            else if (name->type == GEN_IPADD)
                hosts << Address(name->d.iPAddress);
        }
        // The extension was decoded into a new object that belongs to this function, unlike the
        // subject below, which is part of the certificate.
        x509.free_names(names);
    }
    // Also removes texts that are empty but not null, so a list with nothing usable falls back to
    // the common name.
    hosts.removeAll(QString());
    if (hosts.isEmpty()) {
        X509_NAME* subject = x509.subject(certificate);
        if (const int at = x509.name_index(subject, NID_commonName, -1); at >= 0)
            hosts << Text(x509.entry_data(x509.name_entry(subject, at)));
    }
    return hosts;
}

} // namespace

void WatchServerCertificates(void* sslContext)
{
    if (!Ssl() || !X509s())
        return;
    // A check that the network library makes itself there is left as it is, and nothing is noted.
    auto* context = static_cast<SSL_CTX*>(sslContext);
    // Setting a callback also sets the mode, so the present mode is handed back to keep the check
    // as strict as it was.
    if (!Ssl()->get_verify_callback(context))
        Ssl()->set_verify(context, Ssl()->get_verify_mode(context), &NoteCertificate);
}

// The catch before this one is remembered and put back at the end, so catches may nest if they end
// in reverse order, on the thread that made them.
ServerCertificateCatch::ServerCertificateCatch() : outer(std::exchange(catching, &caught)) {}

ServerCertificateCatch::~ServerCertificateCatch()
{
    catching = outer;
}

namespace {

// When it ran out, once that has passed, and when it begins, while that is still to come.
void ReadDates(X509* certificate, std::optional<QDateTime>& expired, std::optional<QDateTime>& notYet)
{
    const X509Library& x509 = *X509s();
    const auto moment = [&](const ASN1_TIME* time) -> std::optional<QDateTime> {
        std::tm parts{};
        // The null test is needed: ASN1_TIME_to_tm takes a null time to mean the present moment.
        if (!time || !x509.time_to_tm(time, &parts))
            return std::nullopt;
        // The year counts from 1900 and the month from 0, so 124 and 2 mean March 2024.
        return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                         QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (const std::optional<QDateTime> until = moment(x509.not_after(certificate)); until && *until < now)
        expired = until;
    if (const std::optional<QDateTime> from = moment(x509.not_before(certificate)); from && *from > now)
        notYet = from;
}

QString CommonName(X509* certificate)
{
    const X509Library& x509 = *X509s();
    X509_NAME* subject = x509.subject(certificate);
    // The search starts after index -1, that is at the beginning, so the first common name is
    // taken.
    const int at = subject ? x509.name_index(subject, NID_commonName, -1) : -1;
    return at >= 0 ? Text(x509.entry_data(x509.name_entry(subject, at))) : QString();
}

} // namespace

std::optional<CertificateFacts> ReadServerCertificate(const QByteArray& der, const QString& host)
{
    if (der.isEmpty() || !X509s())
        return std::nullopt;
    const X509Library& x509 = *X509s();
    using Certificate = std::unique_ptr<X509, decltype(x509.free)>;
    // Each d2i_X509 call moves this pointer past the certificate it read, so it then stands at the
    // next one.
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const auto* end = bytes + der.size();
    const Certificate certificate(x509.read(nullptr, &bytes, end - bytes), x509.free);
    if (!certificate)
        return std::nullopt;
    CertificateFacts facts;
    ReadDates(certificate.get(), facts.expired, facts.notYet);
    facts.hosts = HostsOf(certificate.get());
    const QByteArray name = host.toUtf8();
    in6_addr address{};
    // Addresses and names are matched by different OpenSSL calls. The buffer is large enough for
    // either family, and its content is not used.
    const bool numeric =
        ::inet_pton(AF_INET, name.constData(), &address) == 1 || ::inet_pton(AF_INET6, name.constData(), &address) == 1;
    // Only 1 is a match; 0 is none and negative values are errors, which count as not naming the
    // host.
    facts.namesHost = numeric ? x509.check_ip(certificate.get(), name.constData(), 0) == 1
                              : x509.check_host(certificate.get(), name.constData(), name.size(), 0, nullptr) == 1;
    while (bytes < end) {
        const Certificate other(x509.read(nullptr, &bytes, end - bytes), x509.free);
        // The pointer does not move past bytes that cannot be read, so going on would loop
        // forever. The signers read so far are kept.
        if (!other)
            break;
        CertificateFacts::Signer signer{.name = CommonName(other.get())};
        ReadDates(other.get(), signer.expired, signer.notYet);
        // Only signers outside their dates are kept, so an empty outOfDate means that none was
        // found.
        if (signer.expired || signer.notYet)
            facts.outOfDate.push_back(signer);
    }
    return facts;
}
