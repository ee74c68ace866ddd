#include "kvl/services/transfer_handle.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "kvl/platform/worker.h"
#include "kvl/services/server_certificate.h"

#include <QFile>
#include <QFileInfo>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

using namespace TransferStreams;

namespace {

constexpr long ConnectSeconds = 60;
constexpr long StalledSeconds = 60;
// Slower than this for StalledSeconds is stalled: a server that trickles a byte a second ends within a minute too.
constexpr long StalledBytesPerSecond = 100;
constexpr int PaintIntervalMs = 50;
// The wait for a fresh TLS session at an upload's end: some times the handshake that resumed the last one, within
// these.
constexpr qint64 FreshSessionHandshakes = 10;
constexpr qint64 FreshSessionLeastMs = 250;
constexpr qint64 FreshSessionMostMs = 3000;
// A transfer that keeps no window painted sleeps until the network, one of its own timers or Wake rouses it.
constexpr int QuietWaitMs = 60'000;
// The wait while the library names nothing to wait for, or a socket of its own has news that it did not ask for.
constexpr int AskAgainMs = 1;
// The library's words of a failure may hold the server's: they are shown as data.
constexpr qsizetype MostMessage = 300;

} // namespace

int Transfer::QuietStartMs = 300;

CurlLibrary::CurlLibrary() : LateLibrary(CURL_SONAME)
{
    if (*this && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        Refuse(Format("Unable to start the network library %s", CURL_SONAME));
}

const CurlLibrary& Curl()
{
    static const CurlLibrary library;
    return library;
}

int Transfer::Handle::NoteSecured(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto& handle = *static_cast<Handle*>(self);
    const curl_tlssessioninfo* session = nullptr;
    if (Curl().easy_getinfo(handle.curl, CURLINFO_TLS_SSL_PTR, &session) == CURLE_OK && session && session->internals)
        handle.secured = true;
    return handle.stop ? 1 : 0; // the library's own waits for a reply ask here, once a second
}

curl_socket_t Transfer::Handle::OpenSocket(void* self, curlsocktype, curl_sockaddr* address)
{
    const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
    if (socket != CURL_SOCKET_BAD) {
        static_cast<Handle*>(self)->sockets.push_back({socket});
        static_cast<Handle*>(self)->sessions.newest = socket;
    }
    return socket;
}

int Transfer::Handle::NoteSocket(void* self, curl_socket_t socket, curlsocktype kind)
{
    // An active-mode data connection, which the server made.
    if (kind == CURLSOCKTYPE_ACCEPT)
        static_cast<Handle*>(self)->sessions.newest = socket;
    return CURL_SOCKOPT_OK;
}

namespace {

// A socket closed while something that the server sent lies unread in it (a TLS 1.3 server's session tickets, which
// a busy server sends late) is reset, and the reset throws away what of an upload the system still held to send: the
// server keeps a short copy, or none. So the upload's end goes after its last bytes, and the socket is closed once the
// server has closed its own end, has stalled, or the transfer is stopped.
void EndInTurn(curl_socket_t socket, const std::atomic<bool>& stop)
{
    if (::shutdown(socket, SHUT_WR) != 0)
        return;
    const QDeadlineTimer stalled(StalledSeconds * 1000);
    char unread[4096];
    while (!stop && !stalled.hasExpired()) {
        pollfd one{.fd = socket, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&one, 1, int(std::clamp<qint64>(stalled.remainingTime(), 0, PaintIntervalMs)));
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0)
            continue;
        const ssize_t read = ::recv(socket, unread, sizeof unread, MSG_DONTWAIT);
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return;
    }
}

} // namespace

int Transfer::Handle::CloseSocket(void* self, curl_socket_t socket)
{
    auto& handle = *static_cast<Handle*>(self);
    std::erase_if(handle.sockets, [&](const Socket& one) { return one.socket == socket; });
    if (handle.upload && handle.upload->sent.bytes == handle.upload->device->size())
        EndInTurn(socket, handle.stop);
    return ::close(socket);
}

size_t Transfer::Handle::ReadUpload(char* data, size_t size, size_t count, void* self)
{
    auto& handle = *static_cast<Handle*>(self);
    const size_t read = FromDeviceCounted(data, size, count, handle.upload);
    // The library asks no more once it has the size given.
    if (read == 0 || handle.upload->sent.bytes == handle.upload->device->size())
        handle.AwaitFreshSession();
    return read;
}

void Transfer::Handle::AwaitFreshSession()
{
    if (sessions.awaiting < 0 || !sendsFreshSessions)
        return;
    const QDeadlineTimer due(
        std::clamp(sessions.handshakeMs * FreshSessionHandshakes, FreshSessionLeastMs, FreshSessionMostMs));
    while (!stop && !(!painting && cancelled && cancelled())) {
        pollfd one{.fd = sessions.awaiting, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&one, 1, int(std::clamp<qint64>(due.remainingTime(), 0, PaintIntervalMs)));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return;
        if (due.hasExpired()) {
            sendsFreshSessions = false;
            return;
        }
    }
}

void Transfer::Handle::Wait(int longest)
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
    int events = 0;
    ++counts.waits;
    Curl().multi_poll(multi, others.data(), unsigned(others.size()), wait, &events);
    if (events == 0 && wait > AskAgainMs && ReadyAfterWait(reading, writing, highest))
        ++counts.overslept;
    for (const curl_waitfd& other : others) {
        int unread = 0;
        if (other.revents && (::ioctl(other.fd, FIONREAD, &unread) != 0 || unread == 0))
            for (Socket& one : sockets)
                one.ended = one.ended || one.socket == other.fd;
    }
}

bool Transfer::Handle::ReadyAfterWait(const fd_set& reading, const fd_set& writing, int highest) const
{
    std::vector<pollfd> named;
    for (int socket = 0; socket <= highest && socket < FD_SETSIZE; ++socket)
        if (const short events =
                short((FD_ISSET(socket, &reading) ? POLLIN : 0) | (FD_ISSET(socket, &writing) ? POLLOUT : 0)))
            named.push_back({.fd = socket, .events = events, .revents = 0});
    if (!named.empty() && ::poll(named.data(), named.size(), 0) > 0)
        return true;
    // What came to another socket in the wait.
    return std::ranges::any_of(sockets, [](const Socket& one) {
        int unread = 0;
        return !one.ended && ::ioctl(one.socket, FIONREAD, &unread) == 0 && unread > one.unread;
    });
}

CURLcode Transfer::Handle::Steps(bool painted)
{
    painting = painted;
    const ServerCertificateCatch checked;
    int running = 1;
    while (running) {
        if (stop || (!painted && cancelled && cancelled())) {
            Curl().multi_remove_handle(multi, curl);
            caught = checked.Caught();
            return CURLE_ABORTED_BY_CALLBACK;
        }
        inStep = true;
        const CURLMcode stepped = Curl().multi_perform(multi, &running);
        inStep = false;
        if (stepped != CURLM_OK)
            break;
        if (running)
            Wait(QuietWaitMs);
    }
    CURLcode code = CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* message = Curl().multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
            code = message->data.result;
    Curl().multi_remove_handle(multi, curl);
    caught = checked.Caught();
    return code;
}

CURLcode Transfer::Handle::Run()
{
    secured = false;
    stop = false;
    caught.clear();
    sessions.awaiting = -1;
    // Once cancelled, a step sends nothing more: each of its later commands, a try again of one included, ends as it
    // starts instead of when it first waits.
    if (cancelled && cancelled())
        return CURLE_ABORTED_BY_CALLBACK;
    Curl().easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    Curl().easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
    Curl().easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &CloseSocket);
    Curl().easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
    Curl().easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, &NoteSocket);
    Curl().easy_setopt(curl, CURLOPT_SOCKOPTDATA, this);
    if (Curl().multi_add_handle(multi, curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    const CURLcode code = keepPainted ? StepsBeside() : Steps(false);
    // A command cut short by Cancel leaves the server's answer to come: the connection is dropped, so that nothing
    // waits for that answer, the QUIT of its closing on the window thread included.
    if (code == CURLE_ABORTED_BY_CALLBACK)
        for (const Socket& one : sockets)
            ::shutdown(one.socket, SHUT_RDWR);
    return code;
}

CURLcode Transfer::Handle::StepsBeside()
{
    // The library waits in its own steps too (for an FTP server's last reply, up to a minute): the steps run on a
    // thread of their own, and this one keeps the windows painted and asks whether to stop.
    due.setRemainingTime(QuietStartMs);
    CURLcode code = CURLE_FAILED_INIT;
    std::unique_lock lock(ended);
    done = false;
    Worker<void> steps = StartWork([&] {
        const CURLcode stepped = Steps(true);
        const std::scoped_lock told(ended);
        code = stepped;
        done = true;
        endedOrWoken.notify_all();
    });
    while (!done) {
        endedOrWoken.wait_for(lock,
                              std::chrono::milliseconds(std::clamp<qint64>(due.remainingTime(), 1, PaintIntervalMs)));
        if (done)
            break;
        lock.unlock();
        if (!stop && cancelled && cancelled()) {
            stop = true;
            Curl().multi_wakeup(multi);
        }
        if (due.hasExpired()) {
            ++counts.paints;
            counts.paintsInStep += inStep ? 1 : 0;
            keepPainted();
            due.setRemainingTime(PaintIntervalMs);
        }
        lock.lock();
    }
    lock.unlock();
    steps.Get();
    return code;
}

Transfer::Outcome Transfer::Handle::Prepare(const QByteArray& url, const char* protocols, const ServerLogin* login)
{
    if (!curl || !multi)
        return {.fault = Fault::Failed,
                .message = Curl() ? QString("Unable to start a transfer of the network library") : Curl().Problem()};
    Curl().easy_reset(curl);
    error[0] = 0;
    requestServer.clear();
    tlsAsked = false;
    Curl().easy_setopt(curl, CURLOPT_URL, url.constData());
    Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, StalledBytesPerSecond);
    Curl().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, StalledSeconds);
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    Curl().easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &WatchCertificates);
    Curl().easy_setopt(curl, CURLOPT_SSL_CTX_DATA, this);
    if (QString problem; !TrustCertificates(problem))
        return {.fault = Fault::TrustedCertificates, .message = problem};
    if (login) {
        if (!login->user.isEmpty()) {
            Curl().easy_setopt(curl, CURLOPT_USERNAME, login->user.toUtf8().constData());
            Curl().easy_setopt(curl, CURLOPT_PASSWORD, login->password.toUtf8().constData());
        }
        // A login that may go in the clear still asks for TLS first: only a server that offers none at all gets it
        // (see Perform), never one that offers TLS and then refuses it or breaks off.
        requestServer = login->tlsRequired ? QString() : Format("%s:%d", login->host.trimmed(), login->port);
        const bool plain = !requestServer.isEmpty() && requestServer == plainServer;
        Curl().easy_setopt(curl, CURLOPT_USE_SSL, plain ? CURLUSESSL_NONE : CURLUSESSL_ALL);
        // Whether the login may go in the clear or not, what the server says of TLS tells a server that offers none
        // from a secure connection that failed.
        tlsAsked = !plain;
        if (tlsAsked) {
            Curl().easy_setopt(curl, CURLOPT_VERBOSE, 1L);
            Curl().easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &WatchTls);
            Curl().easy_setopt(curl, CURLOPT_DEBUGDATA, this);
        }
        Curl().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        Curl().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &NoteSecured);
        Curl().easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        if (!login->passive)
            Curl().easy_setopt(curl, CURLOPT_FTPPORT, "-");
    }
    return {};
}

bool Transfer::Handle::TrustCertificates(QString& problem)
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

CURLcode Transfer::Handle::WatchCertificates(CURL*, void* sslContext, void* self)
{
    WatchServerCertificates(sslContext);
    WatchTlsSessions(sslContext, &static_cast<Handle*>(self)->sessions);
    return CURLE_OK;
}

int Transfer::Handle::WatchTls(CURL*, curl_infotype kind, char* data, size_t size, void* self)
{
    auto& handle = *static_cast<Handle*>(self);
    if (kind == CURLINFO_SSL_DATA_IN || kind == CURLINFO_SSL_DATA_OUT) {
        handle.tlsBegun = true;
        return 0;
    }
    // Only the commands and answers before TLS say anything of it; the data is passed over unread.
    if (handle.tlsBegun || (kind != CURLINFO_HEADER_OUT && kind != CURLINFO_HEADER_IN))
        return 0;
    const QByteArray said = QByteArray::fromRawData(data, qsizetype(size)).trimmed();
    const QByteArray line = said.toUpper();
    if (kind == CURLINFO_HEADER_OUT) {
        // The library asks for STARTTLS only when the greeting offered it.
        handle.tlsAdvertised = handle.tlsAdvertised || line == "STARTTLS";
        handle.tlsOffered = handle.tlsOffered || line == "STARTTLS";
        handle.awaitingAuth = line == "AUTH TLS" || line == "AUTH SSL";
        handle.tlsAnswer.clear();
        handle.awaitingTls = handle.awaitingAuth || line == "STARTTLS";
        return 0;
    }
    // The server's answer to the request for TLS, which says why it did not begin.
    if (handle.awaitingTls) {
        handle.awaitingTls = false;
        handle.tlsAnswer = said;
    }
    if (handle.awaitingAuth) {
        // Only a server that does not know the command, or that kind of security, offers none.
        handle.awaitingAuth = false;
        static const QByteArrayList unknown{"500", "501", "502", "504"};
        handle.tlsOffered = handle.tlsOffered || !unknown.contains(line.left(3));
    }
    return 0;
}

size_t Transfer::Handle::NoteReply(char* data, size_t size, size_t count, void* self)
{
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // Only the answers themselves, "550 ...", and the last line of one that runs over several.
    if (line.size() > 3 && std::isdigit(static_cast<unsigned char>(line[0])) && line[3] == ' ')
        static_cast<Handle*>(self)->lastReply = line;
    return size * count;
}

Transfer::Outcome Transfer::Handle::Perform()
{
    tlsOffered = tlsAdvertised = tlsBegun = awaitingAuth = awaitingTls = false;
    tlsAnswer.clear();
    code = Run();
    if (code == CURLE_USE_SSL_FAILED && !requestServer.isEmpty() && !tlsOffered) {
        // Nothing of the login or the request went out yet: it goes again, in the clear, to this server.
        plainServer = requestServer;
        Curl().easy_setopt(curl, CURLOPT_USE_SSL, CURLUSESSL_NONE);
        code = Run();
    }
    if (code == CURLE_OK)
        return {};
    Outcome outcome{.fault = Fault::Failed,
                    .message =
                        OutsideText(error[0] ? QString::fromUtf8(error) : Curl().easy_strerror(code), MostMessage)};
    // A server that offered TLS and then refused it, or broke off when asked for it or before it began, is a secure
    // connection that failed.
    if (tlsAsked && (tlsOffered || awaitingAuth) && !tlsBegun) {
        // Only a mail server offers it first, in its greeting; an FTP server is asked with nothing offered.
        const QString answer = OutsideText(QString::fromUtf8(tlsAnswer), MostMessage);
        QString words;
        if (tlsAdvertised)
            words = tlsAnswer.isEmpty()
                        ? QString("The server offered a secure connection, then closed the connection when asked to "
                                  "make it.")
                        : Format("The server offered a secure connection, then refused to make it: \"%s\"", answer);
        else
            words = tlsAnswer.isEmpty()
                        ? QString("The server closed the connection when asked for a secure connection.")
                        : Format("The server refused to make a secure connection: \"%s\"", answer);
        return {.fault = Fault::Handshake, .message = words};
    }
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
        outcome.detail = caught;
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

Transfer::Outcome Transfer::Handle::ReadCopy(const QByteArray& url, const ServerLogin& server,
                                             TransferStreams::ReadBack& back)
{
    if (Outcome refused = Prepare(url, "ftp,ftps", &server); !refused)
        return refused;
    Curl().easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ToDigest);
    Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &back);
    return Perform();
}
