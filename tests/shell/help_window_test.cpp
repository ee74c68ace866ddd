/*
 * Checks the program's own help window and the notices shown when the desktop cannot open
 * something. The Help tests open windows by menu, press F1 and compare the title of the page
 * shown, which Topic reads from the help window's browser. The driver works on the program's
 * windows until Beside turns it to the help window, and Beside(nullptr) turns it back. The last
 * test needs no pack and puts a script in the place of the desktop's opener.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/widgets/help_window.h"
#include "lanternova/data/dialogs/select_den.h"
#include "tests/support/pack.h"

#include <QTest>
#include <QTextBrowser>

namespace {

class Help : public Pack {
protected:
    // Needs a help window that exists, so the tests assert that before the first call.
    QString Topic() const { return HelpWindow()->findChild<QTextBrowser*>()->documentTitle(); }
};

TEST_F(Help, ShowsInItsOwnWindowWhenTheDesktopHasNoPrograms)
{
    // A desktop without a browser, an editor or a mail program.
    SetDesktopStandIn({});
    // Emptied before the launch, so that neither programs nor desktop entries can be found once
    // the program runs.
    qputenv("PATH", "");
    qputenv("XDG_DATA_DIRS", "");
    AddScout("Smith", "Tom");
    Launch().Menu("Scouts", "Scout Management...").Press("Personal Data").Key(Qt::Key_F1);
    ASSERT_TRUE(HelpWindow() && HelpWindow()->isVisible());
    EXPECT_EQ(Topic(), "Scout Management");
    leader.Beside(HelpWindow()).Expect("Scout Management - Lanternova Help");
    // The first page shown has no history behind it.
    EXPECT_FALSE(leader.Enabled("Back"));

    // Through the window system, which holds back what goes to a window that the modal editor blocks.
    leader.Start([] {
        // Tab moves to the first link on the page and Return follows it. The keys go to the
        // window's handle, not to the widget, because events sent straight to a widget would get
        // past the modal block being tested.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return})
            QTest::keyClick(HelpWindow()->windowHandle(), key);
    });
    EXPECT_EQ(Topic(), "Filters");
    leader.Press("Back");
    EXPECT_EQ(Topic(), "Scout Management");
    leader.Press("Forward").Press("Contents");
    EXPECT_EQ(Topic(), "Contents");

    // Still beside the editor, which goes on working.
    leader.Beside(nullptr).Fill("First:", "Thomas");
    leader.Press("Help");
    EXPECT_EQ(Topic(), "Scout Management");
    // Asking for help again must reuse the window that is open, not add a second one.
    EXPECT_EQ(qApp->topLevelWidgets().count(HelpWindow()), 1);
    leader.Beside(HelpWindow()).Press("Open in Browser");
    // The failure is reported some time after the press, so the notice is waited for. It must name
    // what could not be opened.
    leader.WaitUntil([&] { return leader.Title() == "Info"; }).Answer("Scout Management.html");
    leader.Press("Close");
    // After closing, the window may be gone or merely hidden; both are accepted.
    EXPECT_FALSE(HelpWindow() && HelpWindow()->isVisible());

    leader.Dismiss().Dismiss();
    leader.Menu("File", "Notepad...");
    leader.WaitUntil([&] { return leader.Title() == "Info"; }).Answer(Path("home/notes.txt"));
    leader.Menu("Help", "License Agreement...");
    EXPECT_EQ(Topic(), "License");
}

TEST_F(Help, F1OpensThePageOfEachSmallWindow)
{
    DefineDen(0, DenLevel::Wolf);
    AddScout("Smith", "Tom", {.den = 0});
    // No two rows expect the same page, so a page left from the round before cannot pass for the
    // right one.
    const std::vector<std::pair<QStringList, QString>> windows{
        {{"Activities", "Activity Calendar..."}, "Activity Calendar"},
        {{"File", "Open Archive Files..."}, "Open Archive"},
        {{"Scouts", "Retrieve From Archive..."}, "Select Archive"},
        {{"Scouts", "Receive Scouts From Another Pack..."}, "Select Transfer Folder"},
        {{"Scouts", "Promote To Next Grade..."}, "Promote Grade"},
        {{"Unit", "Den Awards..."}, "Choosing a Den"},
        {{"File", "Export", "SOAR..."}, "SOAR Export"},
        {{"File", "Email Data Files..."}, "Email Data Files"},
    };
    Launch();
    for (const auto& [menu, page] : windows) {
        leader.MenuPath(menu).Key(Qt::Key_F1);
        ASSERT_TRUE(HelpWindow() && HelpWindow()->isVisible()) << menu.join(" > ").toStdString();
        EXPECT_EQ(Topic(), page) << menu.join(" > ").toStdString();
        leader.Dismiss();
    }
}

// Windows that open on the way through another: F1 opens the page that tells how to do the job there.
TEST_F(Help, F1OpensThePageOfEachWindowOnTheWay)
{
    DefineDen(0, DenLevel::Wolf);
    AddScout("Smith", "Tom", {.den = 0});
    // The help window is closed after each check, so that finding it visible next time shows that
    // F1 opened it. The assertion leaves only this lambda, and the test goes on with the next
    // window.
    const auto openTheHelp = [&](const QString& window, const QString& page) {
        leader.Expect(window).Key(Qt::Key_F1);
        ASSERT_TRUE(HelpWindow() && HelpWindow()->isVisible()) << window.toStdString();
        EXPECT_EQ(Topic(), page) << window.toStdString();
        HelpWindow()->close();
    };
    Launch().Menu("Help", "Tip Of The Day...");
    openTheHelp("Tip of the Day", "Contents");
    leader.Press("Close");

    // The den was defined as Wolf, so choosing another level and pressing OK brings up the
    // question about the change.
    leader.Menu("Unit", "Define Dens...").Choose("Level 1", "Webelos").Press("OK");
    openTheHelp("Den Level Changed", "Define Dens");
    leader.Press("Cancel");

    // Started through the driver because the call does not return until its window is closed, and
    // the test must go on meanwhile.
    leader.Start([] { SelectDen(true); });
    openTheHelp("Den Assignment", "Choosing a Member's Den");
    leader.Press("Cancel");

    leader.Menu("Scouts", "Scout Management...").Press("Personal Data").Press("Photo...");
    openTheHelp("Scout - Tom Smith", "Photos");
    leader.Press("Cancel").Dismiss();

    // The same last name as Tom's makes the program offer him as a sibling.
    leader.Press("Add New").Enter("Last:", "Smith");
    openTheHelp("Select Sibling", "Scout Management");
    leader.Press("Cancel").Dismiss().Dismiss();

    // A notice or a box without a page of its own opens the page of the window that it came from.
    leader.Menu("File", "Import", "ASCII Delimited...");
    openTheHelp("System Message - Importing Data", "Import Data");
    leader.Press("OK").Expect("Import Data - ASCII Delimited").Choose("Select area:", "Scout Data");
    leader.Press("Continue...").PickFile(PutFile("import.txt", "Lee,Cy\r\n"));
    openTheHelp("Info", "Import Data");
    leader.Answer("Import complete").Press("Close");
    leader.Menu("Help", "About...");
    openTheHelp("About Lanternova", "Contents");
    // This notice comes from the test itself and not from a window with a help page, so F1 falls
    // back to the contents.
    leader.Press("OK").Start([] { ::Message("Before the main window"); });
    openTheHelp("Info", "Contents");
    leader.Answer("Before the main window");
}

// Built on Scratch and not on Pack, as opening an address needs no pack data.
class Desktop : public Scratch {};

// The desktop's opener is there, but it finds nothing that opens an address; it only says so by its exit status.
TEST_F(Desktop, AnOpenerThatFindsNoProgramIsReported)
{
    SetDesktopStandIn({});
    const QString opener = PutFile("bin/xdg-open", "#!/bin/sh\nexit 3\n");
    // The script must be executable to be started at all. It names its shell by full path, so it
    // still runs when PATH holds only this folder.
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(Path("bin")));
    // True means only that the opener was started. Its exit status comes later, so the failure
    // shows as a notice that has to be waited for, giving the address with its scheme added.
    leader.Start([] { EXPECT_TRUE(OpenWebsite("www.pack57.org")); });
    leader.WaitUntil([&] { return leader.Title() == "Info"; }).Answer("http://www.pack57.org");
}

} // namespace
