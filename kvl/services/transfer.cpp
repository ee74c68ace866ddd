#include "kvl/services/transfer.h"

#include "kvl/services/transfer_handle.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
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
    handle->endedOrWoken.notify_all();
}

bool Transfer::Secured() const
{
    return handle->secured;
}

const Transfer::Counts& Transfer::Counted() const
{
    return handle->counts;
}

void Transfer::Close()
{
    auto fresh = std::make_unique<Handle>();
    fresh->counts = handle->counts;
    fresh->sendsFreshSessions = handle->sendsFreshSessions;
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
    // Room for the names of a folder that holds some hundred thousand other files too.
    std::pair<QByteArray, qsizetype> listing{{}, 1 << 26};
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
    handle->lastReply.clear();
    Curl().easy_setopt(handle->curl, CURLOPT_HEADERFUNCTION, &Handle::NoteReply);
    Curl().easy_setopt(handle->curl, CURLOPT_HEADERDATA, handle.get());
    Outcome outcome = handle->Perform();
    // A server may refuse the file only after the command that readies its data connection, where libcurl waits for
    // a passive address (ProFTPD's "550 ...: Permission denied"): a refusal all the same, not a failed connection.
    if (!outcome && outcome.fault != Fault::NotFound && handle->lastReply.startsWith("550 "))
        outcome.fault = Fault::NotFound;
    // A file that the server will not send is told in the server's own words, which say why.
    if (outcome.fault == Fault::NotFound && !handle->lastReply.isEmpty())
        outcome.message = Format("the server answered \"%s\"", OutsideText(QString::fromUtf8(handle->lastReply)));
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
    Curl().easy_setopt(handle->curl, CURLOPT_READFUNCTION, &Handle::ReadUpload);
    Curl().easy_setopt(handle->curl, CURLOPT_READDATA, handle.get());
    Curl().easy_setopt(handle->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
    handle->upload = &file;
    const Outcome sent = handle->Perform();
    handle->upload = nullptr;
    // Each data connection resumes the newest TLS session that the server gave, and over TLS 1.3 may spend it. Where
    // the upload's own connection brought no fresh one, the next data connection would offer a spent session, which a
    // server that requires resumption refuses: a new connection brings fresh sessions.
    if (handle->secured && handle->sessions.spent)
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
    handle->lastReply.clear();
    Curl().easy_setopt(handle->curl, CURLOPT_HEADERFUNCTION, &Handle::NoteReply);
    Curl().easy_setopt(handle->curl, CURLOPT_HEADERDATA, handle.get());
    Outcome outcome = handle->Perform();
    // A command that the server refused is told in the server's own words, which say why.
    if (!outcome && handle->code == CURLE_QUOTE_ERROR && !handle->lastReply.isEmpty())
        outcome.message = Format("the server answered \"%s\"", OutsideText(QString::fromUtf8(handle->lastReply)));
    return outcome;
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
