#pragma once

#include <QElapsedTimer>

struct ssl_st;
struct ssl_session_st;

// The TLS sessions that a transfer's connections resume and bring. An FTP data connection resumes the newest session
// that the network library keeps, and a server that requires it refuses a data connection that does not. Over TLS 1.3
// a server that keeps its sessions lets each be resumed once, and sends a fresh one after the handshake, which the
// library takes only when it reads the connection: an upload's data connection, which it only writes, ends with the
// fresh session unread unless the upload waits for it.
struct TlsSessions {
    // The newest session kept has been resumed over TLS 1.3, and no fresh one came since: the next data connection
    // would offer a spent session.
    bool spent = false;
    // The socket of the connection made last, which the transfer notes: OpenSSL is not told it.
    int newest = -1;
    // The socket of this request's connection that resumed a session over TLS 1.3 and has brought no fresh one yet;
    // -1 when there is none.
    int awaiting = -1;
    // How long that connection's handshake took, from the first message to the last.
    qint64 handshakeMs = 0;
    // The connection whose handshake runs, and since when.
    const ssl_st* handshaking = nullptr;
    QElapsedTimer handshake;
    // The library's own keeper of a fresh session, which it is handed on to.
    int (*keep)(ssl_st*, ssl_session_st*) = nullptr;
};

// Given each new secure connection's context (OpenSSL's SSL_CTX), before the connection is made: from then on its
// handshakes and fresh sessions are noted in the sessions given. Without OpenSSL's functions nothing is noted.
void WatchTlsSessions(void* sslContext, TlsSessions* sessions);
