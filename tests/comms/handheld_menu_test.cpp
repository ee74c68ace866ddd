/*
 * Drives the running program through its menus to reach the handheld transfer and its manual, and
 * checks the notice about an unfinished Sync. That notice hangs on a mark file in the program
 * folder, which must be gone once the leader has answered.
 */
#include "tests/support/pack.h"

#include <QProcess>

namespace {

using HandheldMenu = Pack;

TEST_F(HandheldMenu, TheFileMenuOpensTheTransferAndHelpGivesTheHandheldManual)
{
    Launch().Menu("File", "Transfer Data to LN-Roamer...").Expect("Transfer Data to LN-Roamer").Press("Close");
    leader.Menu("Help", "View LN-Roamer User's Manual...");
    ASSERT_EQ(Opened().size(), 1);
    const QString pdf = Opened()[0].toLocalFile();
    EXPECT_TRUE(FileContent(pdf).startsWith("%PDF"));
    // The dash sends the text to standard output; without pdftotext installed the test fails at
    // the wait.
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString pages = text.readAllStandardOutput();
    EXPECT_TRUE(pages.contains("LN-Roamer User's Manual"));
    EXPECT_TRUE(pages.contains("Erase Handheld Database"));
    EXPECT_FALSE(pages.contains("Backup Data Files"));
}

TEST_F(HandheldMenu, TheStartAfterASyncThatWasCutShortSaysSoOnce)
{
    // As a Sync that was killed while it wrote the handheld's changes leaves the program folder.
    PutFile("home/HandheldSync.pending", "20261229");
    Launch().Answer("The last Sync with the handheld did not finish", "OK").Expect("Lanternova");
    // The main window must come up with no notice before it.
    Restart().Expect("Lanternova");
    EXPECT_FALSE(QFile::exists(Path("home/HandheldSync.pending")));
}

} // namespace
