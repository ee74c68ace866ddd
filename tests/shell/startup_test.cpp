/*
 * Follows the program from launch to exit: first setup, window placement, damaged or moved data,
 * passwords, notices and creating files anew. Tests prepare globals and files, launch, and answer
 * the messages in the order in which they come up. What one run passes to the next lies in the
 * home folder, so many tests launch repeatedly, or compare file bytes and folder listings after
 * the process has ended.
 */
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/dialogs/create_data_files.h"
#include "lanternova/data/records/recharter_info.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"
#include "tests/support/window_survey.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScreen>

#include <random>

namespace {

using testing::ElementsAre;

class Startup : public Pack {
protected:
    // Ends the process first, so that files it removes on its way out are not listed. Hidden
    // entries are left out, since the filter does not ask for them, and a folder that does not
    // exist gives an empty list just as an empty one does.
    QStringList FilesLeft()
    {
        EndProcess();
        return QDir(Path("home")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    void SetAdministratorPassword(const QString& password)
    {
        DBAccess.SetPassword(DB_ACCESS::Administrator, password);
        ASSERT_TRUE(DBAccess.Write());
    }
};

TEST_F(Startup, TheFirstRunAsksOneQuestion)
{
    // Without its home folder the program finds neither settings nor data, and so begins with the
    // setup.
    EraseFolder(Path("home"));
    Launch().Expect("Lanternova Setup").Press("OK").Answer("Pack Number required").Press("Cancel");
    EXPECT_FALSE(Running());
    EXPECT_THAT(FilesLeft(), ElementsAre());

    EXPECT_TRUE(Launch().Shows("a whole number from 1 to 9999"));
    // The nearest numbers outside each end of the range, 0 and 10000, must both be refused.
    for (const char* outside : {"0", "10000"})
        leader.Fill("Pack Number:", outside).Press("OK").Answer("Pack Number must be between 1 and 9999");
    // The field drops what is no digit, so 5x7 becomes pack 57, as the main window confirms below.
    leader.Fill("Pack Number:", "5x7").Press("OK").Expect("Tip of the Day");
    EXPECT_TRUE(leader.Shows("Welcome"));
    EXPECT_TRUE(leader.Close().Expect("Lanternova").Shows("Pack 57"));
    EXPECT_EQ(static_cast<QMainWindow*>(leader.Front())->menuBar()->actions().size(), 9);

    // A leftover temporary file must be gone after the exit; the listing below has no report.tmp.
    PutFile("home/report.tmp", "left over");
    // Cancel at the backup question calls off the exit itself, whereas No only skips the backup.
    leader.Menu("File", "Exit").Answer("Backup database?", "Cancel");
    EXPECT_TRUE(Running());
    leader.Close().Answer("Backup database?", "No");
    EXPECT_FALSE(Running());
    EXPECT_THAT(FilesLeft(), ElementsAre("background.html", "config.kvl", "Data", "Preferences.kvl", "settings.ini",
                                         "User Defined"));
    EXPECT_TRUE(Launch().Expect("Tip of the Day").Shows("Default Settings"));
}

TEST_F(Startup, TheWindowComesBackAsItWasLeft)
{
    const QRect left(40, 30, 520, 410);
    QWidget* window = Launch().Expect("Lanternova").Front();
    EXPECT_TRUE(window->isMaximized());
    // The maximized state has to go first, so that the geometry set next is that of a normal
    // window.
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(left);
    Exit();
    window = Launch().Expect("Lanternova").Front();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), left);
    // The state is kept as well as the rectangle, so a third launch must come up maximized again.
    window->setWindowState(Qt::WindowMaximized);
    Exit();
    EXPECT_TRUE(Launch().Expect("Lanternova").Front()->isMaximized());
}

TEST_F(Startup, TheUnitsNameStandsOverThePictureInASmallWindow)
{
    QWidget* window = Launch().Expect("Lanternova").Front();
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(40, 30, 520, 410);
    // Lets the new size reach the layout before anything is measured or grabbed.
    QApplication::processEvents();
    QLabel* caption = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
        caption = label->text().startsWith("Pack ") ? label : caption;
    ASSERT_NE(caption, nullptr);
    QWidget* view = caption->parentWidget();
    const QImage shown = view->grab().toImage();
    const int row = view->height() / 2;
    int picture = 0;
    // Walks along the middle row from the left edge until a pixel differs from the background,
    // which gives the picture's left edge. If no pixel differs, the walk ends at the full width
    // and the check on half the width fails.
    while (picture < shown.width() && shown.pixel(picture, row) == shown.pixel(0, row))
        ++picture;
    EXPECT_LT(picture, view->width() / 2);
    // The caption has to begin where the picture does, give or take 2 pixels.
    EXPECT_NEAR(caption->x(), picture, 2);
}

// The picture is drawn on a thread of its own while the window is shown, at the size that the window comes back at;
// the first paint shows it. It must be the one that a paint draws itself, as it does once the window has another size.
TEST_F(Startup, ThePictureDrawnAsTheWindowIsShownIsTheOneAPaintDraws)
{
    const QRect left(40, 30, 520, 410);
    // This first run only stores the size; the picture under test is the one drawn ahead for the
    // second launch, at that stored size.
    QWidget* window = Launch().Expect("Lanternova").Front();
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(left);
    Exit();
    window = Launch().Expect("Lanternova").Front();
    ASSERT_EQ(window->geometry(), left);
    QLabel* caption = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
        caption = label->text().startsWith("Pack ") ? label : caption;
    QWidget* view = caption->parentWidget();
    // Both images are brought to one format, so that the comparison is about colours and not about
    // how pixels are stored.
    const auto picture = [view] { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // What the first paint put on the screen, from the picture drawn ahead, is what a paint draws.
    const QPoint at = view->mapTo(window, QPoint());
    // Taken from the screen, because view->grab() would have the view paint again and would not
    // show what the first paint left there.
    const QImage drawnAhead = window->screen()
                                  ->grabWindow(window->winId(), at.x(), at.y(), view->width(), view->height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture(), drawnAhead);
    // A picture of another size cannot serve the resized view, so going away and back makes a
    // paint draw its own. The size check in between proves that the resize took effect; without it
    // the last comparison could pass on the old picture.
    window->resize(left.size() + QSize(60, 40));
    QApplication::processEvents();
    EXPECT_NE(picture().size(), drawnAhead.size());
    window->resize(left.size());
    QApplication::processEvents();
    EXPECT_EQ(picture(), drawnAhead);
}

TEST_F(Startup, AFirstRunOnAFullDiskLeavesNothingHalfMade)
{
    EraseFolder(Path("home"));
    Launch().Fill("Pack Number:", "57");
    {
        // The disk is full only within this block, so the message is answered and the folder
        // listed under normal conditions.
        const FullDisk full(50'000);
        leader.Press("OK");
    }
    leader.Answer("Unable to create the pack's data files");
    // Files made before the space ran out must be taken away again, so that the next launch is a
    // first run once more.
    EXPECT_THAT(FilesLeft(), ElementsAre());
}

TEST_F(Startup, AMissingFileMeansTheReducedModeAndCostsNothing)
{
    AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = 3; }});
    const QString photo = PutFile("home/Data/Photo/Scout000.jpg", "picture");
    SetAdministratorPassword("secret");
    // Kept to show later that a run in reduced mode does not rewrite an index that is still good.
    const QByteArray index = FileContent("home/Data/ScoutIndex.ln4");
    // Only the unit's own file is lost; the scout, his photo and the access record are all still
    // there.
    QFile::remove(Path("home/Data/UnitInfo.ln4"));

    // The default password, which the preferences still hold, does not become the administrator's.
    Launch().Answer("Unable to Open File").AnswerFatalError().Answer("does not currently match");
    leader.Fill("Data Access Password:", "secret").Press("OK").Expect("Lanternova");
    EXPECT_TRUE(DataFilesDamaged && DBAccess.IsAdministrator());
    Exit();
    // With part of the data unread, the program cannot tell which photos are still in use, so it
    // must delete none.
    EXPECT_TRUE(QFile::exists(photo));
    EXPECT_EQ(FileContent("home/Data/ScoutIndex.ln4"), index);
}

TEST_F(Startup, NothingCoversAMessageThatIsReadSlowly)
{
    AddScout("Smith", "Tom");
    PutFile("home/Data/ScoutData.ln4", "short");
    // Leaves the message standing for 1.8 seconds before it is answered. A window that the start
    // brought up late would by then lie over it, and the answer would not find its message in
    // front. The clock starts when the lambda is made, after Launch() has returned.
    Launch().WaitUntil([reading = QDeadlineTimer(1800)] { return reading.hasExpired(); });
    leader.Answer("Unable to Read File").AnswerFatalError().Expect("Lanternova");
}

// Over in a blink, the opening makes no window for its progress, which could never be seen.
TEST_F(Startup, AQuickOpeningMakesNoProgressWindow)
{
    AddScout("Smith", "Tom");
    // Installed on the application object, the filter sees events before their receivers do and
    // counts those meant for a progress dialog. Returning false passes each event on, so the start
    // runs as it would without the filter.
    struct ProgressWindows : QObject {
        int events = 0;
        bool eventFilter(QObject* receiver, QEvent*) override
        {
            events += qobject_cast<QProgressDialog*>(receiver) != nullptr;
            return false;
        }
    } windows;
    qApp->installEventFilter(&windows);
    EXPECT_TRUE(Launch().Shows("Pack 123"));
    qApp->removeEventFilter(&windows);
    EXPECT_EQ(windows.events, 0);
}

TEST_F(Startup, AnAdvancementFileOfNoiseIsDamageNotANewerVersion)
{
    const int tom = AddScout("Smith", "Tom");
    // Repairs the database through the menu. A record that looks newer brings one more message,
    // which has to be answered before the usual ones. The process is ended afterwards, so that the
    // next launch depends only on the repaired files.
    const auto repair = [&](bool newer) {
        leader.Menu("File", "Repair Database...").Press("Proceed");
        if (newer)
            leader.Answer("does not recognize: they are damaged, or were written by a newer version");
        leader.Answer("Your database was damaged").Expect("Damage Summary").Press("Close");
        EXPECT_FALSE(DataFilesDamaged);
        EndProcess();
    };
    // A record of a layout that a later edition could have: the update is what helps.
    Advancement.version = 2;
    ASSERT_TRUE(Advancement.Write(tom));
    Launch().Answer("install the latest update patch").Expect("Lanternova");
    EXPECT_TRUE(DataFilesDamaged);
    repair(true);

    // The noise is exactly as long as the real file, so the damage cannot be told from the length
    // and has to be found in the content.
    QByteArray noise(FileContent("home/Data/Advancement.ln4").size(), 0);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::ranges::generate(noise, [&] { return char(random()); });
    PutFile("home/Data/Advancement.ln4", noise);
    // No word of a newer version, which would send the leader after an update that does not exist.
    Launch().Answer("Unable to Read File").AnswerFatalError().Expect("Lanternova");
    EXPECT_TRUE(DataFilesDamaged);
    repair(false);
    EXPECT_TRUE(Launch().Shows("Pack 123"));
    EXPECT_FALSE(DataFilesDamaged);
}

TEST_F(Startup, AnUnreadableAccessRecordGrantsNothing)
{
    PutFile("home/Data/DBAccess.ln4", "short");
    Launch().Answer("Unable to Read File").AnswerFatalError();
    // With the access record unreadable there is nothing that a password could match, so any entry
    // has to be refused.
    leader.Menu("File", "Data Access Password...").Fill("Data Access Password:", "mine").Press("OK");
    leader.Answer("does not currently match").Press("Cancel");
    EXPECT_FALSE(DBAccess.CanUpdate());
    Exit();
    // The exit must not replace the unreadable file with the empty record held in memory.
    EXPECT_EQ(FileContent("home/Data/DBAccess.ln4"), "short");
}

TEST_F(Startup, DataThatWasMovedIsFoundAgain)
{
    AddScout("Smith", "Tom");
    // The folder is renamed behind the program's back, so config.kvl still names Data.
    QDir().rename(Path("home/Data"), Path("home/Moved"));
    // Declining to look for the folder still starts the program, but as damaged and with little
    // more than the restore command.
    Launch().Answer("home/Data does not exist", "No").Answer("only have access to the 'File>Restore'");
    EXPECT_TRUE(Running() && DataFilesDamaged);
    leader.Close();
    Launch().Answer("home/Data does not exist", "Yes").Answer("Save new location?", "Yes");
    EXPECT_FALSE(DataFilesDamaged);
    // The archive lay inside the data folder, so its path has to follow the move although nobody
    // was asked about it.
    EXPECT_EQ(FileDir[DataSet::Archive], Path("home/Moved/Archive 1"));
    EXPECT_TRUE(FileContent("home/config.kvl").startsWith("Moved\n"));
    // A restart without questions shows that the new location was stored and not just used.
    EXPECT_TRUE(Restart().Shows("Pack 123"));
    EXPECT_EQ(ScoutIndex.count, 1);
}

TEST_F(Startup, ACopiedProgramFolderOpensItsOwnData)
{
    AddScout("Smith", "Tom");
    UnitInfo.charterExpiration = "20270228";
    ASSERT_TRUE(UnitInfo.Write());
    Launch().Expect("Lanternova");
    Exit();
    // The folders are stored relative to the home folder. That is what lets a copy open its own
    // data: with full paths it would go on changing the original's.
    EXPECT_EQ(FileContent("home/config.kvl"), "Data\nData/Archive 1\n");
    const FileSnapshot original = SnapshotOf(Path("home"));
    PutBack(original, Path("copy"));
    // From here on the program takes the copy for its home, while the original stays as it was for
    // the comparison at the end.
    qputenv("LANTERNOVA_HOME", QFile::encodeName(Path("copy")));
    Launch().Menu("Unit", "General Information...").Fill("District Name:", "Copied").Press("OK");
    leader.Answer("required for the ScoutNET interface", "No");
    EXPECT_EQ(FileDir[DataSet::Active], Path("copy/Data"));
    EXPECT_EQ(FileDir[DataSet::Archive], Path("copy/Data/Archive 1"));
    EXPECT_TRUE(Restart().Shows("Pack 123"));
    // The change is read back after a restart, so it was written to the copy.
    EXPECT_EQ(UnitInfo.district, "Copied");
    EXPECT_EQ(ScoutIndex.count, 1);
    Exit();
    // The instance lock is no data, and stands for this process.
    EXPECT_THAT(Differences(original, SnapshotOf(Path("home"))), ElementsAre("Lanternova.lock"));
}

TEST_F(Startup, ThreeWrongPasswordsEndTheProgram)
{
    Preferences.promptForPassword = 1;
    ASSERT_TRUE(Preferences.Write());
    // Kept to show that wrong guesses leave the stored preferences, and with them the remembered
    // password, as they were.
    const QByteArray preferences = FileContent("home/Preferences.kvl");
    Launch();
    // The first two refusals bring the prompt back, as Expect requires on the next round; after
    // the third the program has ended.
    for (const char* guess : {"a", "b,", "c"})
        leader.Expect("DB Access Password").Type(guess).Press("OK").Answer("does not currently match");
    EXPECT_FALSE(Running());
    EXPECT_EQ(FileContent("home/Preferences.kvl"), preferences);
    // The count of wrong guesses does not outlast the run, so the right password opens the pack at
    // the next launch.
    EXPECT_TRUE(Launch().Type("tulip").Press("OK").Shows("Pack 123"));
}

TEST_F(Startup, AnotherPasswordBringsItsDenAndItsLocks)
{
    // Dens are counted from 0 in the data and from 1 on the screen, so den 0 appears below as Den
    // 1.
    DefineDen(0, DenLevel::Wolf);
    BecomeUser({.den = 0, .locked = {ProtectedField::SSN}});
    // The program starts as the administrator, so that the den and the lock can only come from the
    // password entered later.
    BecomeAdministrator();
    // What the field cannot hold is refused as it is typed, and named beneath it.
    const QString holds = "It can hold letters A to Z without accents, digits, blanks and the characters / - & #.";
    Launch().Menu("File", "Data Access Password...").Fill("Data Access Password:", "user,1");
    // Of the six characters typed the comma is refused, which leaves five. In the next entry the
    // accented letter goes, and four of five remain.
    EXPECT_EQ(leader.Value("Data Access Password:"), "*****");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre("This password cannot hold ,. " + holds));
    leader.Fill("Data Access Password:", "Jos\u00e91");
    EXPECT_EQ(leader.Value("Data Access Password:"), "****");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre("This password cannot hold \u00e9. " + holds));
    leader.Fill("Data Access Password:", "user1").Press("OK");
    EXPECT_TRUE(leader.Shows("(Den 1-Wolf)"));
    EXPECT_TRUE(UnitInfo.LockSSN && Preferences.hide.ssn);

    leader.Menu("File", "Data Access Password...").Fill("Data Access Password:", "wrong").Press("OK");
    // A wrong password followed by Cancel leaves the present user logged on, which the restart
    // confirms.
    leader.Answer("does not currently match").Press("Cancel");
    EXPECT_TRUE(Restart().Shows("(Den 1-Wolf)"));
}

TEST_F(Startup, CharterNotices)
{
    UnitInfo.charterExpiration = "20260831";
    // 1976 and 50 years make 2026, the year in which the charter also runs out, so one start has
    // both notices to give.
    UnitInfo.originalCharterDate = "19760101";
    ASSERT_TRUE(UnitInfo.Write());
    Launch().Answer("Expiration Date (08/31/26) has passed", "No").Answer("your Pack's 50th anniversary");
    // The expiration is announced again at each start while it stands, but the anniversary only
    // once: the main window follows directly here.
    Restart().Answer("has passed", "No").Expect("Lanternova");
}

TEST_F(Startup, SetupAgainIsForTheAdministrator)
{
    AddScout("Smith", "Tom");
    // Launch(true) starts the setup again. Answering No keeps the data files and changes just the
    // pack number, so the scout is still counted afterwards.
    Launch(true).Answer("replace the existing data files", "No").Fill("Pack Number:", "58").Press("OK");
    EXPECT_TRUE(Restart().Shows("Pack 58"));
    EXPECT_EQ(ScoutIndex.count, 1);

    BecomeReadOnlyUser();
    Launch(true).Answer("Only the database administrator");
    BecomeAdministrator();

    // This time the files are made anew: the pack gets its new number and the scout is gone.
    Launch(true).Answer("replace the existing data files", "Yes").Press("Create").Answer("Proceed anyway?", "Yes");
    leader.Answer("File(s) successfully created.").Fill("Pack Number:", "9").Press("OK").Close();
    leader.Menu("File", "Exit").Answer("Backup database?", "No");
    EXPECT_TRUE(Launch().Close().Shows("Pack 9"));
    EXPECT_EQ(ScoutIndex.count, 0);
}

TEST_F(Startup, CreatingChosenFilesTouchesNoOthersAndAdmitsFailure)
{
    AddScout("Smith", "Tom");
    AddPOC("Pine", "Al");
    // Create without a chosen file is refused and leaves the dialog open, so the choice can follow
    // in the same chain.
    leader.Open<CCreateDataFiles>().Tick("Active").Press("Create").Answer("No Files selected.").Choose("POC Index");
    {
        const FullDisk full;
        leader.Press("Create").Answer("Proceed anyway?", "Yes");
    }
    // After the failure the dialog comes back, and the same choice succeeds now that the disk has
    // room.
    leader.Answer("Unable to Write File").AnswerFatalError().Expect("Create New Empty Data Files");
    leader.Press("Create").Answer("Proceed anyway?", "Yes").Answer("File(s) successfully created.");
    // The counts are read from the files: the scout index was not chosen and keeps its one entry,
    // while the POC index is empty.
    Reread();
    EXPECT_EQ(std::pair(ScoutIndex.count, POCIndex.count), std::pair(1, 0));
}

} // namespace
