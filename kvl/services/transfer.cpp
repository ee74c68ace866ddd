#include "kvl/services/transfer.h"

#include "kvl/foundation/text/format.h"
#include "kvl/platform/late_library.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "kvl/services/server_certificate.h"
#include "kvl/services/transfer_streams.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

using namespace TransferStreams;

namespace {

// libcurl is opened when the first transfer needs it: most evenings make none, and loading it with the libraries that
// it brings (TLS, Kerberos, LDAP, SSH) took a noticeable part of the program's start.
struct CurlLibrary : LateLibrary {
    LATE_FUNCTION(global_init, curl_global_init);
    LATE_FUNCTION(easy_init, curl_easy_init);
    LATE_FUNCTION(easy_cleanup, curl_easy_cleanup);
    LATE_FUNCTION(easy_reset, curl_easy_reset);
    LATE_FUNCTION(easy_setopt, curl_easy_setopt);
    LATE_FUNCTION(easy_getinfo, curl_easy_getinfo);
    LATE_FUNCTION(easy_strerror, curl_easy_strerror);
    LATE_FUNCTION(multi_init, curl_multi_init);
    LATE_FUNCTION(multi_cleanup, curl_multi_cleanup);
    LATE_FUNCTION(multi_add_handle, curl_multi_add_handle);
    LATE_FUNCTION(multi_remove_handle, curl_multi_remove_handle);
    LATE_FUNCTION(multi_perform, curl_multi_perform);
    LATE_FUNCTION(multi_poll, curl_multi_poll);
    LATE_FUNCTION(multi_fdset, curl_multi_fdset);
    LATE_FUNCTION(multi_timeout, curl_multi_timeout);
    LATE_FUNCTION(multi_wakeup, curl_multi_wakeup);
    LATE_FUNCTION(multi_info_read, curl_multi_info_read);
    LATE_FUNCTION(slist_append, curl_slist_append);
    LATE_FUNCTION(slist_free_all, curl_slist_free_all);

    CurlLibrary() : LateLibrary(CURL_SONAME)
    {
        if (*this && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            Refuse(Format("Unable to start the network library %s", CURL_SONAME));
    }
};

// Opened once, at the first call.
const CurlLibrary& Curl()
{
    static const CurlLibrary library;
    return library;
}

constexpr long ConnectSeconds = 60;
constexpr long StalledSeconds = 60;
constexpr int PaintIntervalMs = 50;
// A transfer that keeps no window painted sleeps until the network, one of its own timers or Wake rouses it.
constexpr int QuietWaitMs = 60'000;
constexpr int QuietStartMs = 300; // a quick transfer leaves the event loop alone
// The wait while the library names nothing to wait for, or a socket of its own has news that it did not ask for.
constexpr int AskAgainMs = 1;

// A request's options, made afresh for each call; the connection cache of the handle outlives them.
class Options {
public:
    Options() = default;
    ~Options()
    {
        for (curl_slist* list : lists)
            Curl().slist_free_all(list);
    }
    Q_DISABLE_COPY_MOVE(Options)

    curl_slist* List(const QList<QByteArray>& items)
    {
        curl_slist* list = nullptr;
        for (const QByteArray& item : items)
            list = Curl().slist_append(list, item.constData());
        lists.push_back(list);
        return list;
    }

private:
    std::vector<curl_slist*> lists;
};

QString WithoutLineBreaks(QString text)
{
    return text.replace('\n', ' ').trimmed();
}

// The folders of a path, each to be encoded on its own; a leading '/' means the login folder too.
QString EncodedPath(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split('/', Qt::SkipEmptyParts))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join('/');
}

} // namespace

QString UnsafeForServer(const QString& text, const QString& field)
{
    if (!text.contains('\r') && !text.contains('\n') && !text.contains(QChar(0)))
        return {};
    return Format("The %s may not contain a line break: \"%s\"", field, WithoutLineBreaks(text).remove(QChar(0)));
}

struct Transfer::Handle {
    CURL* curl = Curl() ? Curl().easy_init() : nullptr;
    CURLM* multi = Curl() ? Curl().multi_init() : nullptr; // which keeps the connection between requests
    std::function<void()> keepPainted;
    std::function<bool()> cancelled;
    QDeadlineTimer due{0};
    char error[CURL_ERROR_SIZE]{};
    bool secured = false;     // the last request's connection went over TLS
    CURLcode code = CURLE_OK; // of the last request

    ~Handle()
    {
        if (curl)
            Curl().easy_cleanup(curl);
        if (multi)
            Curl().multi_cleanup(multi);
    }

    // Whether the connection has a TLS session can be asked only while the request runs.
    static int NoteSecured(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto& handle = *static_cast<Handle*>(self);
        const curl_tlssessioninfo* session = nullptr;
        if (Curl().easy_getinfo(handle.curl, CURLINFO_TLS_SSL_PTR, &session) == CURLE_OK && session &&
            session->internals)
            handle.secured = true;
        return 0;
    }

    // Every socket that the library opens for this handle's connections: what it held unread at the last wait, and
    // whether it woke a wait with nothing to read (its end, or a fault).
    struct Socket {
        curl_socket_t socket;
        int unread = 0;
        bool ended = false;
    };
    std::vector<Socket> sockets;

    static curl_socket_t OpenSocket(void* self, curlsocktype, curl_sockaddr* address)
    {
        const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
        if (socket != CURL_SOCKET_BAD)
            static_cast<Handle*>(self)->sockets.push_back({socket});
        return socket;
    }

    static int CloseSocket(void* self, curl_socket_t socket)
    {
        std::erase_if(static_cast<Handle*>(self)->sockets, [&](const Socket& one) { return one.socket == socket; });
        return ::close(socket);
    }

    // Until the network, the library's own timer or Wake rouses the transfer, and at most longest ms. The library
    // names the sockets that its next step waits for, but not always all of them: right after an FTP server's
    // passive-mode answer it names none, and while a TLS data connection is being made it names only that one, though
    // the answer that lets the server finish it comes on the control connection. So its other sockets wake the wait
    // too; one that holds something unread, which the library has not yet had the chance to read, makes the wait
    // short, and what the library leaves unread once it had that chance wakes nothing until more comes.
    void Wait(int longest)
    {
        fd_set reading, writing, failing;
        FD_ZERO(&reading);
        FD_ZERO(&writing);
        FD_ZERO(&failing);
        int highest = -1;
        long timer = -1;
        if (Curl().multi_fdset(multi, &reading, &writing, &failing, &highest) != CURLM_OK ||
            Curl().multi_timeout(multi, &timer) != CURLM_OK) {
            highest = -1;
            timer = -1;
        }
        const auto named = [&](curl_socket_t socket) {
            return socket <= highest && socket < FD_SETSIZE &&
                   (FD_ISSET(socket, &reading) || FD_ISSET(socket, &writing) || FD_ISSET(socket, &failing));
        };
        // Naming none, it waits for nothing: its timer is then that of its time limits.
        bool news = highest < 0;
        std::vector<curl_waitfd> others;
        for (Socket& one : sockets) {
            int unread = 0;
            if (named(one.socket) || one.ended || ::ioctl(one.socket, FIONREAD, &unread) != 0) {
                one.unread = 0;
                continue;
            }
            if (unread == 0)
                others.push_back({.fd = one.socket, .events = CURL_WAIT_POLLIN, .revents = 0});
            else if (unread != one.unread)
                news = true;
            one.unread = unread;
        }
        int wait = longest;
        if (timer >= 0 && timer < wait)
            wait = int(timer);
        if (news)
            wait = std::min(wait, AskAgainMs);
        Curl().multi_poll(multi, others.data(), unsigned(others.size()), wait, nullptr);
        for (const curl_waitfd& other : others) {
            int unread = 0;
            if (other.revents && (::ioctl(other.fd, FIONREAD, &unread) != 0 || unread == 0))
                for (Socket& one : sockets)
                    one.ended = one.ended || one.socket == other.fd;
        }
    }

    // The transfer runs in steps, so that the windows are painted between them.
    CURLcode Run()
    {
        secured = false;
        due.setRemainingTime(QuietStartMs);
        Curl().easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
        Curl().easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
        Curl().easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &CloseSocket);
        Curl().easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
        if (Curl().multi_add_handle(multi, curl) != CURLM_OK)
            return CURLE_FAILED_INIT;
        int running = 1;
        while (running) {
            if (cancelled && cancelled()) {
                Curl().multi_remove_handle(multi, curl);
                return CURLE_ABORTED_BY_CALLBACK;
            }
            if (Curl().multi_perform(multi, &running) != CURLM_OK)
                break;
            if (running)
                Wait(keepPainted ? PaintIntervalMs : QuietWaitMs);
            if (keepPainted && due.hasExpired()) {
                keepPainted();
                due.setRemainingTime(PaintIntervalMs);
            }
        }
        CURLcode code = CURLE_FAILED_INIT;
        int left = 0;
        while (CURLMsg* message = Curl().multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                code = message->data.result;
        Curl().multi_remove_handle(multi, curl);
        return code;
    }

    // The common options of every request; a fault when the network library or the trusted certificates cannot be
    // had.
    Outcome Prepare(const QByteArray& url, const char* protocols, const ServerLogin* login)
    {
        if (!curl || !multi)
            return {.fault = Fault::Failed,
                    .message =
                        Curl() ? QString("Unable to start a transfer of the network library") : Curl().Problem()};
        Curl().easy_reset(curl);
        error[0] = 0;
        Curl().easy_setopt(curl, CURLOPT_URL, url.constData());
        Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
        Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, StalledSeconds);
        Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
        Curl().easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &WatchCertificates);
        if (QString problem; !TrustCertificates(problem))
            return {.fault = Fault::TrustedCertificates, .message = problem};
        if (login) {
            if (!login->user.isEmpty()) {
                Curl().easy_setopt(curl, CURLOPT_USERNAME, login->user.toUtf8().constData());
                Curl().easy_setopt(curl, CURLOPT_PASSWORD, login->password.toUtf8().constData());
            }
            Curl().easy_setopt(curl, CURLOPT_USE_SSL, login->tlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY);
            Curl().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            Curl().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &NoteSecured);
            Curl().easy_setopt(curl, CURLOPT_XFERINFODATA, this);
            if (!login->passive)
                Curl().easy_setopt(curl, CURLOPT_FTPPORT, "-");
        }
        return {};
    }

    // The system's authorities, and those of the setting's file beside them. Where the system's can be found one by
    // one in their folder, the setting's file takes the place of their bundle: the library keeps what it read of a
    // file for the next connection, and an FTP session makes one for each transfer.
    bool TrustCertificates(QString& problem)
    {
        const QString extra = Setting("Keys/TrustedCertificates");
        if (extra.isEmpty())
            return true;
        const std::optional<QByteArray> added = ReadWholeFile(extra);
        if (!added) {
            problem = "The file cannot be read.";
            return false;
        }
        char* folder = nullptr;
        if (Curl().easy_getinfo(curl, CURLINFO_CAPATH, &folder) == CURLE_OK && folder && QFileInfo(folder).isDir()) {
            Curl().easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(extra).constData());
            return true;
        }
        QByteArray bundle;
        char* standard = nullptr;
        if (Curl().easy_getinfo(curl, CURLINFO_CAINFO, &standard) == CURLE_OK && standard)
            bundle = ReadWholeFile(QString::fromLocal8Bit(standard)).value_or(QByteArray());
        bundle += '\n' + *added;
        caBundle = bundle;
        curl_blob blob{caBundle.data(), size_t(caBundle.size()), CURL_BLOB_NOCOPY};
        Curl().easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
        return true;
    }

    // The server's certificate is noted as it is checked, so that a refusal can say why.
    static CURLcode WatchCertificates(CURL*, void* sslContext, void*)
    {
        WatchServerCertificates(sslContext);
        return CURLE_OK;
    }

    Outcome Perform()
    {
        const ServerCertificateCatch checked;
        code = Run();
        if (code == CURLE_OK)
            return {};
        Outcome outcome{.fault = Fault::Failed,
                        .message = WithoutLineBreaks(error[0] ? QString::fromUtf8(error) : Curl().easy_strerror(code))};
        switch (code) {
        case CURLE_URL_MALFORMAT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
            outcome.fault = Fault::CannotConnect;
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
            outcome.fault = Fault::Certificate;
            outcome.detail = checked.Caught();
            break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
            outcome.fault = Fault::Handshake;
            break;
        case CURLE_SSL_CACERT_BADFILE:
            outcome.fault = Fault::TrustedCertificates;
            break;
        case CURLE_USE_SSL_FAILED:
            outcome.fault = Fault::NotSecure;
            break;
        case CURLE_LOGIN_DENIED:
            outcome.fault = Fault::Login;
            break;
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_REMOTE_ACCESS_DENIED:
            outcome.fault = Fault::NotFound;
            break;
        case CURLE_FILESIZE_EXCEEDED:
            outcome.fault = Fault::TooLarge;
            break;
        default:
            break;
        }
        return outcome;
    }

    // The copy of an upload, read into its digest. Whatever size the server gave, the copy is read to the end of its
    // data connection, so that the server's last word tells a whole copy from a connection refused or cut.
    Outcome ReadCopy(const QByteArray& url, const ServerLogin& server, TransferStreams::ReadBack& back)
    {
        if (Outcome refused = Prepare(url, "ftp,ftps", &server); !refused)
            return refused;
        Curl().easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ToDigest);
        Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &back);
        return Perform();
    }

    QByteArray caBundle;
};

Transfer::Transfer() : handle(std::make_unique<Handle>()) {}

Transfer::~Transfer() = default;

void Transfer::SetKeepPainted(std::function<void()> keepPainted)
{
    handle->keepPainted = std::move(keepPainted);
}

void Transfer::SetCancelled(std::function<bool()> cancelled)
{
    handle->cancelled = std::move(cancelled);
}

void Transfer::Wake()
{
    if (Curl() && handle->multi)
        Curl().multi_wakeup(handle->multi);
}

bool Transfer::Secured() const
{
    return handle->secured;
}

void Transfer::Close()
{
    auto fresh = std::make_unique<Handle>();
    fresh->keepPainted = std::move(handle->keepPainted);
    fresh->cancelled = std::move(handle->cancelled);
    handle = std::move(fresh);
}

namespace {

QByteArray ServerUrl(const char* plain, const char* implicit, int implicitPort, const ServerLogin& server,
                     const QString& path = {})
{
    const int port = server.port > 0 ? server.port : -1;
    QByteArray url = (port == implicitPort ? implicit : plain);
    url += "://";
    QUrl host;
    host.setScheme("x");
    host.setHost(server.host.trimmed());
    url += host.toEncoded(QUrl::RemoveScheme | QUrl::RemovePath).mid(2); // brackets an IPv6 address
    if (port > 0)
        url += ':' + QByteArray::number(port);
    url += '/' + EncodedPath(path).toLatin1();
    return url;
}

QByteArray FtpUrl(const ServerLogin& server, const QString& path, bool folder)
{
    QByteArray url = ServerUrl("ftp", "ftps", 990, server, path);
    if (folder && !url.endsWith('/'))
        url += '/';
    return url;
}

} // namespace

Transfer::Outcome Transfer::SmtpLogon(const ServerLogin& server)
{
    if (Outcome refused = handle->Prepare(ServerUrl("smtp", "smtps", 465, server), "smtp,smtps", &server); !refused)
        return refused;
    Curl().easy_setopt(handle->curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    return handle->Perform();
}

Transfer::Outcome Transfer::SmtpSend(const ServerLogin& server, const QByteArray& from,
                                     const std::vector<QByteArray>& to, const QByteArray& message)
{
    Options options;
    if (Outcome refused = handle->Prepare(ServerUrl("smtp", "smtps", 465, server), "smtp,smtps", &server); !refused)
        return refused;
    QList<QByteArray> recipients;
    for (const QByteArray& address : to)
        recipients << '<' + address + '>';
    QByteArray content = message;
    QBuffer source(&content);
    source.open(QIODevice::ReadOnly);
    Curl().easy_setopt(handle->curl, CURLOPT_MAIL_FROM, ('<' + from + '>').constData());
    Curl().easy_setopt(handle->curl, CURLOPT_MAIL_RCPT, options.List(recipients));
    Curl().easy_setopt(handle->curl, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(handle->curl, CURLOPT_READFUNCTION, &FromDevice);
    Curl().easy_setopt(handle->curl, CURLOPT_READDATA, static_cast<QIODevice*>(&source));
    Curl().easy_setopt(handle->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(content.size()));
    return handle->Perform();
}

Transfer::Outcome Transfer::FtpOpenFolder(const ServerLogin& server, const QString& folder)
{
    if (Outcome refused = handle->Prepare(FtpUrl(server, folder, true), "ftp,ftps", &server); !refused)
        return refused;
    Curl().easy_setopt(handle->curl, CURLOPT_NOBODY, 1L);
    return handle->Perform();
}

Transfer::Outcome Transfer::FtpList(const ServerLogin& server, const QString& folder, QStringList& names)
{
    if (Outcome refused = handle->Prepare(FtpUrl(server, folder, true), "ftp,ftps", &server); !refused)
        return refused;
    std::pair<QByteArray, qsizetype> listing{{}, 1 << 20};
    Curl().easy_setopt(handle->curl, CURLOPT_DIRLISTONLY, 1L);
    Curl().easy_setopt(handle->curl, CURLOPT_WRITEFUNCTION, &ToBuffer);
    Curl().easy_setopt(handle->curl, CURLOPT_WRITEDATA, &listing);
    Outcome outcome = handle->Perform();
    names.clear();
    if (outcome)
        for (const QByteArray& line : listing.first.split('\n'))
            if (const QString name = QString::fromUtf8(line).trimmed(); !name.isEmpty())
                names << name.section('/', -1);
    return outcome;
}

Transfer::Outcome Transfer::FtpGet(const ServerLogin& server, const QString& path, const QString& localFile,
                                   qint64 limit)
{
    if (Outcome refused = handle->Prepare(FtpUrl(server, path, false), "ftp,ftps", &server); !refused)
        return refused;
    SafeFile target(localFile);
    LimitedSink sink{.device = &target, .room = limit};
    // A size that the server gives stops the transfer before it starts; the count stops one that it hides.
    Curl().easy_setopt(handle->curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limit));
    Curl().easy_setopt(handle->curl, CURLOPT_WRITEFUNCTION, &ToLimitedDevice);
    Curl().easy_setopt(handle->curl, CURLOPT_WRITEDATA, &sink);
    Outcome outcome = handle->Perform();
    if (sink.exceeded || outcome.fault == Fault::TooLarge)
        outcome = {.fault = Fault::TooLarge, .message = Format("%s is larger than %d bytes", path, limit)};
    else if (outcome && !target.Commit())
        outcome = {.fault = Fault::Failed, .message = Format("Unable to write %s", localFile)};
    return outcome;
}

Transfer::Outcome Transfer::FtpPut(const ServerLogin& server, const QString& path, const QString& localFile,
                                   Confirm confirm)
{
    QFile source(localFile);
    if (!OpenExisting(source))
        return {.fault = Fault::Failed, .message = Format("Unable to read %s", localFile)};
    if (Outcome refused = handle->Prepare(FtpUrl(server, path, false), "ftp,ftps", &server); !refused)
        return refused;
    SentFile file{.device = &source};
    Curl().easy_setopt(handle->curl, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(handle->curl, CURLOPT_READFUNCTION, &FromDeviceCounted);
    Curl().easy_setopt(handle->curl, CURLOPT_READDATA, &file);
    Curl().easy_setopt(handle->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
    const Outcome sent = handle->Perform();
    // Each data connection resumes the newest TLS session that the server gave. Over TLS 1.3 a server that keeps its
    // sessions lets each be resumed once, and the one that an upload's data connection brings comes after the upload
    // and is seldom read: the next data connection would offer a spent session, which a server that requires
    // resumption refuses. A new connection brings fresh sessions.
    if (handle->secured)
        Close();
    if (!sent)
        return sent;
    const qint64 size = file.sent.bytes;
    const auto incomplete = [&](const QString& what) { return Outcome{.fault = Fault::Incomplete, .message = what}; };
    // A data connection that ends early can look like the end of the file to the server: what it kept is asked for,
    // so that a short copy is never taken for the file.
    if (Outcome asked = handle->Prepare(FtpUrl(server, path, false), "ftp,ftps", &server); !asked)
        return asked;
    Curl().easy_setopt(handle->curl, CURLOPT_NOBODY, 1L);
    if (Outcome answered = handle->Perform(); !answered)
        return answered;
    curl_off_t given = -1;
    if (Curl().easy_getinfo(handle->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &given) != CURLE_OK)
        given = -1;
    if (given >= 0 && given != size)
        return incomplete(Format("The server kept %d of the %d bytes of %s", qint64(given), size, path));
    if (given >= 0 && confirm == Confirm::Size)
        return {};
    // A server that hides the size, or gives the one sent whatever it kept, is believed only by what it sends back.
    ReadBack first{.room = size}, again{.room = size};
    ReadBack* back = &first;
    Outcome read = handle->ReadCopy(FtpUrl(server, path, false), server, first);
    const auto told = [&] { return read.fault == Fault::NotFound || handle->code == CURLE_ABORTED_BY_CALLBACK; };
    // A read that the server refused or cut says nothing of the copy: it is tried once more over a new connection.
    if (!read && !first.exceeded && !told()) {
        Close();
        back = &again;
        read = handle->ReadCopy(FtpUrl(server, path, false), server, again);
    }
    if (back->exceeded)
        return incomplete(Format("The copy of %s that the server kept is longer than the %d bytes sent", path, size));
    if (!read && told())
        return read;
    if (!read)
        return {.fault = Fault::Unchecked,
                .message =
                    Format("The copy of %s on the server could not be read back to check it (%s)", path, read.message)};
    if (back->kept.bytes != size || back->kept.hash.result() != file.sent.hash.result())
        return incomplete(
            back->kept.bytes < size
                ? Format("Only %d of the %d bytes of %s came back from the server", back->kept.bytes, size, path)
                : Format("The copy of %s that the server kept differs from the file sent", path));
    return {};
}

Transfer::Outcome Transfer::FtpStamp(const ServerLogin& server, const QString& path, qint64& written, qint64& size)
{
    written = size = -1;
    if (Outcome refused = handle->Prepare(FtpUrl(server, path, false), "ftp,ftps", &server); !refused)
        return refused;
    Curl().easy_setopt(handle->curl, CURLOPT_NOBODY, 1L);
    Curl().easy_setopt(handle->curl, CURLOPT_FILETIME, 1L);
    Outcome outcome = handle->Perform();
    if (!outcome)
        return outcome;
    curl_off_t time = -1, length = -1;
    if (Curl().easy_getinfo(handle->curl, CURLINFO_FILETIME_T, &time) == CURLE_OK)
        written = time;
    if (Curl().easy_getinfo(handle->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        size = length;
    return outcome;
}

Transfer::Outcome Transfer::FtpCommands(const ServerLogin& server, const QString& folder, const QStringList& commands)
{
    Options options;
    if (Outcome refused = handle->Prepare(FtpUrl(server, folder, true), "ftp,ftps", &server); !refused)
        return refused;
    QList<QByteArray> lines;
    for (const QString& command : commands)
        lines << command.toUtf8();
    Curl().easy_setopt(handle->curl, CURLOPT_NOBODY, 1L);
    // After the change to the folder, which a kept connection may have left elsewhere.
    Curl().easy_setopt(handle->curl, CURLOPT_POSTQUOTE, options.List(lines));
    return handle->Perform();
}

Transfer::Outcome Transfer::HttpsGet(const QString& address, QByteArray& body, qsizetype limit, qint64 limitMs)
{
    if (!address.startsWith("https://", Qt::CaseInsensitive))
        return {.fault = Fault::Failed, .message = Format("Not a secure address: %s", address)};
    if (Outcome refused = handle->Prepare(QUrl(address).toEncoded(), "https", nullptr); !refused)
        return refused;
    std::pair<QByteArray, qsizetype> answer{{}, limit};
    if (limitMs > 0)
        Curl().easy_setopt(handle->curl, CURLOPT_TIMEOUT_MS, long(limitMs));
    Curl().easy_setopt(handle->curl, CURLOPT_FAILONERROR, 1L);
    Curl().easy_setopt(handle->curl, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(handle->curl, CURLOPT_MAXREDIRS, 3L);
    Curl().easy_setopt(handle->curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Curl().easy_setopt(handle->curl, CURLOPT_WRITEFUNCTION, &ToBuffer);
    Curl().easy_setopt(handle->curl, CURLOPT_WRITEDATA, &answer);
    Outcome outcome = handle->Perform();
    body = outcome ? answer.first : QByteArray();
    return outcome;
}
