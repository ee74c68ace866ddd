#include "kvl/services/tls_sessions.h"

#include "kvl/platform/late_library.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

namespace {

// Opened when a secure connection is first made, as the network library that uses them is.
struct SessionLibrary : LateLibrary {
    LATE_FUNCTION(context_of, SSL_get_SSL_CTX);
    LATE_FUNCTION(set_data, SSL_CTX_set_ex_data);
    LATE_FUNCTION(get_data, SSL_CTX_get_ex_data);
    LATE_FUNCTION(set_info, SSL_CTX_set_info_callback);
    LATE_FUNCTION(get_keep, SSL_CTX_sess_get_new_cb);
    LATE_FUNCTION(set_keep, SSL_CTX_sess_set_new_cb);
    LATE_FUNCTION(version, SSL_version);
    LATE_FUNCTION(reused, SSL_session_reused);

    SessionLibrary() : LateLibrary(SSL_SONAME) {}
};

struct IndexLibrary : LateLibrary {
    LATE_FUNCTION(new_index, CRYPTO_get_ex_new_index);

    IndexLibrary() : LateLibrary(CRYPTO_SONAME) {}
};

const SessionLibrary* Library()
{
    static const SessionLibrary library;
    return library ? &library : nullptr;
}

// Where a context keeps the sessions that it notes in.
int DataIndex()
{
    static const int index = [] {
        static const IndexLibrary library;
        return library ? library.new_index(CRYPTO_EX_INDEX_SSL_CTX, 0, nullptr, nullptr, nullptr, nullptr) : -1;
    }();
    return index;
}

TlsSessions* SessionsOf(const SSL* ssl)
{
    return static_cast<TlsSessions*>(Library()->get_data(Library()->context_of(ssl), DataIndex()));
}

void NoteHandshake(const SSL* ssl, int where, int)
{
    TlsSessions* sessions = SessionsOf(ssl);
    if (!sessions)
        return;
    if (where & SSL_CB_HANDSHAKE_START) {
        sessions->handshaking = ssl;
        sessions->handshake.start();
    }
    // Only the end of the handshake that began: over TLS 1.3 what the server sends later is no handshake of its own.
    if (!(where & SSL_CB_HANDSHAKE_DONE) || ssl != sessions->handshaking)
        return;
    sessions->handshaking = nullptr;
    if (Library()->version(ssl) != TLS1_3_VERSION || !Library()->reused(ssl))
        return;
    sessions->spent = true;
    sessions->awaiting = sessions->newest;
    sessions->handshakeMs = sessions->handshake.isValid() ? sessions->handshake.elapsed() : 0;
}

int KeepFresh(SSL* ssl, SSL_SESSION* session)
{
    TlsSessions* sessions = SessionsOf(ssl);
    if (!sessions || !sessions->keep)
        return 0;
    const int kept = sessions->keep(ssl, session);
    if (kept) {
        sessions->spent = false;
        sessions->awaiting = -1;
    }
    return kept;
}

} // namespace

void WatchTlsSessions(void* sslContext, TlsSessions* sessions)
{
    auto* context = static_cast<SSL_CTX*>(sslContext);
    if (!Library() || DataIndex() < 0 || !Library()->set_data(context, DataIndex(), sessions))
        return;
    // Where the library keeps no sessions, none is resumed.
    if (const auto keep = Library()->get_keep(context); keep && keep != &KeepFresh) {
        sessions->keep = keep;
        Library()->set_keep(context, &KeepFresh);
    }
    Library()->set_info(context, &NoteHandshake);
}
