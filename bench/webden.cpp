#include "kvl/services/webden.h"
#include "bench/running.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_settings.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/records/preferences.h"
#include "tests/services/test_servers.h"

#include <QProcess>

#include <functional>
#include <stdexcept>

// File > Exit and the opening of the full pack from its Webden site, over TLS on 127.0.0.1, against the tests' FTP
// server and Debian's vsftpd.

namespace {

// The pack on a site of its own, put there by its settings dialog; its leader holds the lock.
class WebdenBench {
public:
    WebdenBench(Running& leader, const QString& kind)
        : leader(leader),
          keys(MakeTestAuthority(Scratch("keys"))),
          user(kind == "ftp" ? "leader" : "anonymous"),
          site(Folder(Scratch(kind + "-site"))),
          server(kind, keys, site)
    {
        if (!StoreSetting("Keys/TrustedCertificates", keys.authority))
            throw std::runtime_error("the settings file cannot be written");
        leader->Open<CWebdenSettings>().Tick("Activate Lanternova Webden");
        leader->Fill("Server:", "ftp://127.0.0.1").Fill("Port:", QString::number(server.Port()));
        leader->Fill("User ID:", user).Fill("Password:", "secret").Fill("Web Data Path:", "\\pack57\\");
        leader->Fill("Your Name:", "Ann Akela").Fill("Your Email:", "ann@pack.test");
        leader->Press("Initialize Database").Answer("Continue anyway?", "Yes");
        leader->Answer("Do you wish to continue?", "Yes").Answer("Webden database successfully initialized");
        if (!Exit())
            throw std::runtime_error("the pack did not reach its Webden site");
    }

    // The next benchmark's program starts without the site.
    ~WebdenBench()
    {
        Preferences.webden = {};
        std::ignore = Preferences.Write();
    }
    Q_DISABLE_COPY_MOVE(WebdenBench)

    bool Open()
    {
        bool opened = false;
        leader->Start([&] { opened = OpenWebdenDatabase(false); });
        return opened && WebdenDownloaded;
    }
    bool Exit()
    {
        bool closed = false;
        leader->Start([&] { closed = CloseWebdenDatabase(); });
        return closed && Preferences.webden.notUploaded == 0;
    }

    // The command line's options for the site, and the address of a file on it.
    QStringList Login() const { return {"-s", "-S", "--ssl-reqd", "--cacert", keys.authority, "-u", user + ":secret"}; }
    QString Address(const QString& name = {}) const
    {
        return QString("ftp://127.0.0.1:%1/pack57/%2").arg(server.Port()).arg(name);
    }
    QString SiteFile(const QString& name) const { return site + "/pack57/" + name; }
    ServerLogin Server() const
    {
        return {.host = "127.0.0.1", .port = server.Port(), .user = user, .password = "secret", .tlsRequired = true};
    }

private:
    // The site's folder for the pack is there before the server starts, which gives it to the server's own user.
    static QString Folder(const QString& site)
    {
        QDir(site).removeRecursively();
        QDir().mkpath(site + "/pack57");
        return site;
    }

    Running& leader;
    TestAuthority keys;
    QString user;
    QString site;
    TestServer server;
};

void WebdenExit(State& state, const char* kind)
{
    Running leader;
    WebdenBench site(leader, kind);
    if (!site.Open())
        return state.SkipWithError("the pack did not open from its site");
    Measure(
        state,
        [&] {
            if (!site.Exit())
                throw std::runtime_error("the exit did not upload the pack");
        },
        [&] {
            if (!site.Open())
                throw std::runtime_error("the pack did not open from its site");
        });
    site.Exit();
}
// Processor time of the whole process: the transfers' steps and the keys may run on threads of their own.
BENCHMARK_CAPTURE(WebdenExit, Ftp, "ftp")->Apply(Configure)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(WebdenExit, Vsftpd, "vsftpd")->Apply(Configure)->MeasureProcessCPUTime();

void WebdenOpening(State& state, const char* kind)
{
    Running leader;
    WebdenBench site(leader, kind);
    Measure(
        state,
        [&] {
            if (!site.Open())
                throw std::runtime_error("the pack did not open from its site");
        },
        [&] {
            if (!site.Exit())
                throw std::runtime_error("the exit did not upload the pack");
        });
}
BENCHMARK_CAPTURE(WebdenOpening, Ftp, "ftp")->Apply(Configure)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(WebdenOpening, Vsftpd, "vsftpd")->Apply(Configure)->MeasureProcessCPUTime();

// The yardstick of both: the curl command line doing the same requests, each of the program's connections a process
// whose requests are joined by --next, uploading the files that the exit made.
class CommandLine {
public:
    explicit CommandLine(const WebdenBench& site) : site(site)
    {
        QDir().mkpath(Scratch("curl"));
        for (const char* name : {"LN4Data.bak", "LN4Archive.bak", WebdenStatusFile})
            QFile::copy(site.SiteFile(name), Sent(name));
    }

    // One connection: its requests in turn.
    CommandLine& Connection(const std::vector<QStringList>& requests)
    {
        QStringList arguments;
        for (const QStringList& request : requests)
            arguments << (arguments.isEmpty() ? QStringList() : QStringList{"--next"}) << site.Login() << request;
        connections.push_back(arguments);
        return *this;
    }
    QStringList OpenFolder() const { return {"-I", site.Address(), "-o", "/dev/null"}; }
    QStringList List() const { return {"-l", site.Address(), "-o", "/dev/null"}; }
    QStringList Get(const QString& name) const { return {site.Address(name), "-o", Scratch("curl/got")}; }
    QStringList Put(const QString& name) const { return {"-T", Sent(name), site.Address(name + ".new")}; }
    QStringList Size(const QString& name) const { return {"-I", site.Address(name + ".new"), "-o", "/dev/null"}; }
    QStringList Check(const QString& name) const { return Get(name + ".new"); }
    // The copy takes the file's name, the file stepping aside.
    QStringList Rename(const QString& name) const
    {
        QStringList request{"-I", site.Address(), "-o", "/dev/null"};
        for (const QString& command : {"*DELE " + name + ".old", "RNFR " + name, "RNTO " + name + ".old",
                                       "RNFR " + name + ".new", "RNTO " + name, "DELE " + name + ".old"})
            request << "-Q"
                    << "-" + command;
        return request;
    }

    bool Run() const
    {
        for (const QStringList& arguments : connections) {
            QProcess curl;
            curl.start("curl", arguments);
            if (!curl.waitForFinished(60'000) || curl.exitCode() != 0)
                return false;
        }
        return true;
    }

private:
    static QString Sent(const QString& name) { return Scratch("curl/" + name); }

    const WebdenBench& site;
    std::vector<QStringList> connections;
};

// The exit's requests: it looks at the lock, lists the folder, uploads each file as ".new" on a connection of its own
// and reads it back, and renames the copies in.
CommandLine ExitRequests(const WebdenBench& site)
{
    CommandLine line(site);
    const QString data = "LN4Data.bak", archive = "LN4Archive.bak", status = WebdenStatusFile;
    return line.Connection({line.OpenFolder(), line.List(), line.Get(status), line.List(), line.List(), line.Put(data)})
        .Connection({line.Size(data), line.Check(data), line.Put(archive)})
        .Connection({line.Size(archive), line.Check(archive), line.List(), line.Rename(data), line.Rename(archive),
                     line.Get(status), line.Put(status)})
        .Connection({line.Size(status), line.Check(status), line.List(), line.Rename(status)});
}

// The opening's: it looks at the lock, downloads the files and takes the lock.
CommandLine OpeningRequests(const WebdenBench& site)
{
    CommandLine line(site);
    const QString status = WebdenStatusFile;
    return line
        .Connection({line.OpenFolder(), line.List(), line.List(), line.Get(status), line.List(), line.List(),
                     line.Get("LN4Data.bak"), line.Get("LN4Archive.bak"), line.List(), line.Get(status),
                     line.Put(status)})
        .Connection({line.Size(status), line.Check(status), line.List(), line.Rename(status)});
}

// A yardstick's requests, made as often as the benchmark asks, on a site of their own.
template <class Requests>
void MakeRequests(State& state, const char* kind, Requests (*requestsOf)(const WebdenBench&))
{
    Running leader;
    WebdenBench site(leader, kind);
    const Requests requests = requestsOf(site);
    for (auto _ : state)
        if (!requests.Run())
            return state.SkipWithError("a request failed");
}

void CurlWebden(State& state, const char* kind, bool exit)
{
    MakeRequests(state, kind, exit ? &ExitRequests : &OpeningRequests);
}
BENCHMARK_CAPTURE(CurlWebden, ExitFtp, "ftp", true)->Apply(Configure);
BENCHMARK_CAPTURE(CurlWebden, ExitVsftpd, "vsftpd", true)->Apply(Configure);
BENCHMARK_CAPTURE(CurlWebden, OpeningFtp, "ftp", false)->Apply(Configure);
BENCHMARK_CAPTURE(CurlWebden, OpeningVsftpd, "vsftpd", false)->Apply(Configure);

// The same requests made by the program's own transfers alone, one Transfer for each of the command line's connections:
// the network's part of the exit and the opening without the command line's sleeps, which on vsftpd outweigh it.
class OwnTransfers {
public:
    explicit OwnTransfers(const WebdenBench& site) : site(site), login(site.Server())
    {
        QDir().mkpath(Scratch("own"));
        for (const char* name : {"LN4Data.bak", "LN4Archive.bak", WebdenStatusFile}) {
            QFile::remove(Sent(name));
            QFile::copy(site.SiteFile(name), Sent(name));
        }
    }

    // Each request keeps its own copy of the login: the set of requests is handed back by value.
    using Request = std::function<Transfer::Outcome(Transfer&)>;
    OwnTransfers& Connection(const std::vector<Request>& requests)
    {
        connections.push_back(requests);
        return *this;
    }
    Request OpenFolder() const
    {
        return [login = login](Transfer& transfer) { return transfer.FtpOpenFolder(login, "pack57"); };
    }
    Request List() const
    {
        return [login = login](Transfer& transfer) {
            QStringList names;
            return transfer.FtpList(login, "pack57", names);
        };
    }
    Request Get(const QString& name) const
    {
        return [login = login, name](Transfer& transfer) {
            return transfer.FtpGet(login, "pack57/" + name, Scratch("own/got"), qint64(1) << 30);
        };
    }
    // The upload as ".new", its size asked and its copy read back, as the command line's three requests.
    Request Put(const QString& name) const
    {
        return [login = login, name](Transfer& transfer) {
            return transfer.FtpPut(login, "pack57/" + name + ".new", Sent(name));
        };
    }
    Request Rename(const QString& name) const
    {
        return [login = login, name](Transfer& transfer) {
            return transfer.FtpCommands(login, "pack57",
                                        {"*DELE " + name + ".old", "RNFR " + name, "RNTO " + name + ".old",
                                         "RNFR " + name + ".new", "RNTO " + name, "DELE " + name + ".old"});
        };
    }

    bool Run() const
    {
        for (const std::vector<Request>& requests : connections) {
            Transfer transfer;
            for (const Request& request : requests)
                if (!request(transfer))
                    return false;
        }
        return true;
    }

private:
    static QString Sent(const QString& name) { return Scratch("own/" + name); }

    const WebdenBench& site;
    ServerLogin login;
    std::vector<std::vector<Request>> connections;
};

OwnTransfers OwnExitRequests(const WebdenBench& site)
{
    OwnTransfers own(site);
    const QString data = "LN4Data.bak", archive = "LN4Archive.bak", status = WebdenStatusFile;
    return own
        .Connection({own.OpenFolder(), own.List(), own.Get(status), own.List(), own.List(), own.Put(data),
                     own.Put(archive), own.List(), own.Rename(data), own.Rename(archive), own.Get(status),
                     own.Put(status)})
        .Connection({own.List(), own.Rename(status)});
}

OwnTransfers OwnOpeningRequests(const WebdenBench& site)
{
    OwnTransfers own(site);
    const QString status = WebdenStatusFile;
    return own
        .Connection({own.OpenFolder(), own.List(), own.List(), own.Get(status), own.List(), own.List(),
                     own.Get("LN4Data.bak"), own.Get("LN4Archive.bak"), own.List(), own.Get(status), own.Put(status)})
        .Connection({own.List(), own.Rename(status)});
}

void OwnWebden(State& state, const char* kind, bool exit)
{
    MakeRequests(state, kind, exit ? &OwnExitRequests : &OwnOpeningRequests);
}
// A step of an evening on the site, as the program makes it with its status window: a listing and a download of the
// lock record over the connection kept.
void WebdenStep(State& state, const char* kind)
{
    Running leader;
    WebdenBench site(leader, kind);
    Transfer transfer;
    transfer.SetKeepPainted([] {});
    QStringList names;
    for (auto _ : state)
        if (!transfer.FtpList(site.Server(), "pack57", names) ||
            !transfer.FtpGet(site.Server(), QString("pack57/") + WebdenStatusFile, Scratch("step"), 1 << 20))
            return state.SkipWithError("a step failed");
}
BENCHMARK_CAPTURE(WebdenStep, Ftp, "ftp")->Apply(Configure);
BENCHMARK_CAPTURE(WebdenStep, Vsftpd, "vsftpd")->Apply(Configure);

BENCHMARK_CAPTURE(OwnWebden, ExitFtp, "ftp", true)->Apply(Configure);
BENCHMARK_CAPTURE(OwnWebden, ExitVsftpd, "vsftpd", true)->Apply(Configure);
BENCHMARK_CAPTURE(OwnWebden, OpeningFtp, "ftp", false)->Apply(Configure);
BENCHMARK_CAPTURE(OwnWebden, OpeningVsftpd, "vsftpd", false)->Apply(Configure);

} // namespace
