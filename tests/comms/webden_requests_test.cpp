#include "tests/comms/webden_leaders.h"

#include <QFile>

namespace {

// What a step costs the site, from the server's own log of every command it took.
class WebdenRequests : public WebdenSteps {
protected:
    struct Counted {
        int listings = 0;
        int recordReads = 0;
        int logons = 0;
        int commands = 0;
    };
    Counted CountedSince(const std::function<void()>& step)
    {
        QFile::remove(Path("ftp-every-command.log"));
        step();
        if (qEnvironmentVariableIsSet("WEBDEN_SHOW_COMMANDS"))
            std::cout << FileContent("ftp-every-command.log").toStdString();
        Counted counted;
        for (const QString& command : QString(FileContent("ftp-every-command.log")).split('\n', Qt::SkipEmptyParts)) {
            ++counted.commands;
            const QString verb = command.section(' ', 0, 0);
            counted.listings += verb == "LIST" || verb == "NLST" || verb == "MLSD";
            counted.recordReads += command == QString("RETR ") + WebdenStatusFile;
            counted.logons += verb == "USER";
        }
        return counted;
    }
};

// An opening for update reads the site once, its listing and its lock record, and then only what the lock's own steps
// check: the record again once the lock's folder is taken, before its write is put in place and after it. The earlier
// builds' opening listed the folder nine times and read the record five times.
TEST_F(WebdenRequests, AnOpeningReadsTheSiteOnceBeforeTheLock)
{
    Serve({"--log-every-command"});
    AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    BecomeLeader("Bob Baloo", "bob@pack.test");
    const Counted opening = CountedSince([this] { OpensForUpdate(); });
    EXPECT_LE(opening.listings, 5);
    EXPECT_LE(opening.recordReads, 4);
    // The lock record's upload over TLS keeps its connection for the read-back (see Transfer::FtpPut).
    EXPECT_EQ(opening.logons, 1);
    EXPECT_LE(opening.commands, 61);
}

// The exit reads the record as it begins, once more before its commit is written, and as the lock is freed; it lists
// the folder before the upload and where each step that renames checks what it renames.
TEST_F(WebdenRequests, AnExitReadsTheRecordWhereItsStepsCheckIt)
{
    Serve({"--log-every-command"});
    AddScout("Smith", "Tom");
    Initialize();
    const Counted exit = CountedSince([this] { AnnExitsAndFreesTheSite(); });
    EXPECT_LE(exit.recordReads, 3);
    EXPECT_LE(exit.listings, 7);
    // Its four uploads over TLS (the archives, the commit and the freed lock) keep the one connection: each data
    // connection resumes the session that the last one brought (see Transfer::FtpPut). The earlier builds logged on
    // four times in 105 commands.
    EXPECT_EQ(exit.logons, 1);
    EXPECT_LE(exit.commands, 94);
}

} // namespace
