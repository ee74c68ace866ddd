#pragma once

// The network library, and the state of a transfer's handle that the requests of transfer.cpp set up and run.

#include "kvl/platform/late_library.h"
#include "kvl/services/tls_sessions.h"
#include "kvl/services/transfer.h"
#include "kvl/services/transfer_streams.h"

#include <QDeadlineTimer>

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <vector>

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

    CurlLibrary();
};

// Opened once, at the first call.
const CurlLibrary& Curl();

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

inline QString WithoutLineBreaks(QString text)
{
    return text.replace('\n', ' ').trimmed();
}

struct Transfer::Handle {
    CURL* curl = Curl() ? Curl().easy_init() : nullptr;
    CURLM* multi = Curl() ? Curl().multi_init() : nullptr; // which keeps the connection between requests
    std::function<void()> keepPainted;
    std::function<bool()> cancelled;
    QDeadlineTimer due{0};
    char error[CURL_ERROR_SIZE]{};
    Transfer::Counts counts;
    // Where the login may go in the clear: the server that, so far, offered no TLS at all ("host:port").
    QString plainServer;
    QString requestServer; // of this request, when its login allows the clear
    // What the server said of TLS in this request: that it offers it (STARTTLS in its greeting, or an AUTH TLS that it
    // understood), and whether TLS then began.
    bool tlsAsked = false; // this request asks for TLS, and watches what the server says of it
    bool tlsOffered = false;
    bool tlsAdvertised = false; // offered before it was asked for, as STARTTLS in a mail server's greeting
    bool tlsBegun = false;
    bool awaitingAuth = false;
    bool awaitingTls = false; // STARTTLS or AUTH has been sent, and not yet answered
    QByteArray tlsAnswer;     // the answer to it
    bool secured = false;     // the last request's connection went over TLS
    // The server's last answer to a raw FTP command, such as "550 Directory not empty.", as it said it.
    QByteArray lastReply;
    static size_t NoteReply(char* data, size_t size, size_t count, void* self);
    CURLcode code = CURLE_OK; // of the last request

    ~Handle()
    {
        if (curl)
            Curl().easy_cleanup(curl);
        if (multi)
            Curl().multi_cleanup(multi);
    }

    // Whether the connection has a TLS session can be asked only while the request runs.
    static int NoteSecured(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    // Every socket that the library opens for this handle's connections: what it held unread at the last wait, and
    // whether it woke a wait with nothing to read (its end, or a fault).
    struct Socket {
        curl_socket_t socket;
        int unread = 0;
        bool ended = false;
    };
    std::vector<Socket> sockets;

    static curl_socket_t OpenSocket(void* self, curlsocktype, curl_sockaddr* address);

    static int CloseSocket(void* self, curl_socket_t socket);
    static int NoteSocket(void* self, curl_socket_t socket, curlsocktype kind);
    // While an FTP upload runs: its file. Once the library has taken all of it, the connection that carried it is
    // closed only after the server has closed its end.
    TransferStreams::SentFile* upload = nullptr;
    // The upload's file, read for the library. At its end, a data connection that resumed a TLS 1.3 session waits for
    // the fresh one that the server sends after the handshake, which the library then reads as it closes the
    // connection: the next data connection has a session to resume. A server that sent none in the time is not waited
    // for again.
    static size_t ReadUpload(char* data, size_t size, size_t count, void* self);
    void AwaitFreshSession();
    TlsSessions sessions;
    bool sendsFreshSessions = true;

    // Until the network, the library's own timer or Wake rouses the transfer, and at most longest ms. The library
    // names the sockets that its next step waits for, but not always all of them: right after an FTP server's
    // passive-mode answer it names none, and while a TLS data connection is being made it names only that one, though
    // the answer that lets the server finish it comes on the control connection. So its other sockets wake the wait
    // too; one that holds something unread, which the library has not yet had the chance to read, makes the wait
    // short, and what the library leaves unread once it had that chance wakes nothing until more comes.
    void Wait(int longest);
    // Whether, as a wait that ran to its end ends, a socket is ready for what the library waited for, or another has
    // received more in the wait.
    bool ReadyAfterWait(const fd_set& reading, const fd_set& writing, int highest) const;

    // The transfer runs in steps, so that the windows are painted meanwhile.
    CURLcode Run();
    // The library's steps until the request ends or is stopped. painted: Run keeps the windows painted and asks
    // whether to stop, meanwhile, on its own thread.
    CURLcode Steps(bool painted);
    bool painting = false; // of the steps that run
    // The steps on a thread of their own, while this one keeps the windows painted and asks whether to stop.
    CURLcode StepsBeside();
    std::atomic<bool> stop = false;   // asked by the thread that paints
    std::atomic<bool> inStep = false; // the library is inside one of its steps
    std::mutex ended;
    std::condition_variable endedOrWoken;
    bool done = false; // under ended
    QByteArray caught; // the certificates that the last request's check saw

    // The common options of every request; a fault when the network library or the trusted certificates cannot be
    // had.
    Outcome Prepare(const QByteArray& url, const char* protocols, const ServerLogin* login);

    // The system's authorities, and those of the setting's file beside them. Where the system's can be found one by
    // one in their folder, the setting's file takes the place of their bundle: the library keeps what it read of a
    // file for the next connection, and an FTP session makes one for each transfer.
    bool TrustCertificates(QString& problem);

    // The server's certificate is noted as it is checked, so that a refusal can say why, and the sessions that the
    // connection resumes and brings.
    static CURLcode WatchCertificates(CURL*, void* sslContext, void* self);

    // Server's lines and the client's commands, while the login allows the clear.
    static int WatchTls(CURL*, curl_infotype kind, char* data, size_t size, void* self);

    Outcome Perform();

    // The copy of an upload, read into its digest. Whatever size the server gave, the copy is read to the end of its
    // data connection, so that the server's last word tells a whole copy from a connection refused or cut.
    Outcome ReadCopy(const QByteArray& url, const ServerLogin& server, TransferStreams::ReadBack& back);

    QByteArray caBundle;
};
