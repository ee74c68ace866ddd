#include "lanternova/shell/main_frame.h"

#include "kvl/services/mail_client.h"
#include "lanternova/comms/handheld/handheld_import.h"
#include "lanternova/comms/webden/webden_steps.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/loading_pages.h"
#include "kvl/platform/process_heap.h"
#include "kvl/platform/worker.h"
#include "lanternova/data/dialogs/backup_database.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/dialogs/setup.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/conversion_mark.h"
#include "lanternova/data/store/open_set.h"
#include "lanternova/data/store/transfer_files.h"
#include "lanternova/shell/application.h"
#include "lanternova/shell/help_commands.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenuBar>
#include <QProcess>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <future>

namespace {

constexpr int LongestWaitForPaint = 500; // a window that starts minimised is never painted
constexpr int OfferRetryMs = 500;
// The look for an update begins this long after the window is ready.
constexpr int UpdateCheckDelayMs = 2000;

QSize ToolbarIconSize()
{
    return Preferences.largeToolbar ? QSize(42, 42) : QSize(26, 26);
}

// The toolbar's, and the window's at the sizes that Qt gives the X server for a drawing.
std::vector<std::pair<QString, QSize>> StartIcons()
{
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    std::vector<std::pair<QString, QSize>> wanted;
    for (const int side : {16, 32, 64, 128})
        wanted.emplace_back("lanternova", QSize(side, side) * ratio);
    for (const char* icon : ToolbarButtons) {
        if (icon)
            wanted.emplace_back(icon, ToolbarIconSize() * ratio);
    }
    return wanted;
}

// The converter on the data folder. It leaves its hand-over files in its working folder, which must be this
// program's.
bool StartConverter()
{
    return QProcess::startDetached(ConverterPath(), {FileDir[DataSet::Active]}, ProgramFolder());
}

// "no adults", "1 adult", "2 adults"
QString Counted(int count, const QString& kind)
{
    if (count <= 0)
        return "no " + kind + 's';
    return Format("%d %s%s", count, kind, count == 1 ? "" : "s");
}

// A conversion that was cut short left only part of the older data in the pack, which is not to be taken for the
// whole: it is offered again until one finishes or the leader keeps the pack as it is, and a leader who declines
// hears what he has.
bool OfferUnfinishedConversion(const UnfinishedConversion& conversion)
{
    if (YesNo("The conversion of your data from your previous version did not finish: it was stopped before it had "
              "converted everything, so this pack holds only part of your data.\n\n" +
                  OlderFilesOf(conversion) +
                  " Do you want to convert them again now? The conversion starts again from the beginning, and "
                  "replaces what this pack holds.",
              "Conversion Not Finished", false))
        return StartConverter();
    if (YesNo(Format("This pack holds only what the stopped conversion had written: %s and %s. The rest of the data "
                     "of your previous version is not in it.\n\nDo you want Lanternova to offer the conversion again "
                     "the next time it starts? If you answer No, the pack is kept as it is, and the conversion is not "
                     "offered again.",
                     Counted(ScoutIndex.count, "scout"), Counted(AdultIndex.count, "adult")),
              "Conversion Not Finished") ||
        ClearConversionMark())
        return false;
    Error(Format("Unable to delete file: %s\n\nThe conversion will be offered again the next time Lanternova starts.",
                 ConversionMarkPath()),
          "Conversion Not Finished");
    return false;
}

// True when the converter has been started on the data folder, which this program must then leave alone.
bool OfferConversion()
{
    if (!QFileInfo(ConverterPath()).isExecutable())
        return false;
    if (const std::optional<UnfinishedConversion> unfinished = FindUnfinishedConversion())
        return OfferUnfinishedConversion(*unfinished);
    if (!IsDatabaseEmpty() ||
        !YesNo("It appears that you are starting with an empty database.\n\nDo you have an existing set of data files "
               "from a previous version (Lanternova 2006, Lanternova TS, or Lanternova 2000) that you would like to "
               "convert at this time?\n\nNOTE: If you are not the administrator or if another leader in your unit has "
               "already converted the files to the new formats, you should skip this step.",
               "Convert Data From Previous Version", false))
        return false;
    return StartConverter();
}

// Whether a command is offered, and its caption, as they are now.
void ShowAsNow(const Command& command, QAction& action)
{
    if (command.shown)
        action.setVisible(command.shown());
    if (command.currentCaption)
        action.setText(command.currentCaption());
}

// The work files of a backup, an export or an archive, and what a write that was cut short left beside them.
void EraseWorkFiles()
{
    EraseFiles(FileDir[DataSet::Program], "*.tmp");
    EraseFiles(FileDir[DataSet::Program], "*.tmp.~new");
}

// What the exit writes, in a leader's words, by the files' names.
QString UnsavedParts(const QStringList& paths)
{
    static const std::pair<const char*, const char*> Parts[] = {
        {"Preferences", "your preferences"},
        {"ScoutIndex", "the list of scouts"},
        {"ParentIndex", "the list of households"},
        {"AdultIndex", "the list of adults"},
        {"POCIndex", "the list of points of contact"},
        {"UnitInfo", "the pack's general information, dens and field labels"},
        {"RecharterInfo", "the recharter details"},
        {"DBAccess", "the passwords and the date of the last backup"},
        {"TourPermit", "the tour permit"},
        {"UserList", "the pack's own lists: training courses, positions, awards, activity types, contact categories"},
    };
    QStringList parts;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).completeBaseName();
        const auto part = std::ranges::find_if(
            Parts, [&](const auto& known) { return name.compare(known.first, Qt::CaseInsensitive) == 0; });
        parts << "- " + (part == std::end(Parts) ? name : QString(part->second));
    }
    return parts.join('\n');
}

// False when the user wants to stay.
bool SaveBeforeExit(bool offerBackup)
{
    if (DataFilesDamaged)
        return true;
    Preferences.workingFolder = WorkingDir;
    // A full disk harms nothing here: each file that had no room is still there as it was last saved.
    for (FullDiskNotes full;; full.Clear()) {
        bool saved = false;
        {
            const WaitCursor wait;
            saved = SaveDatabase();
        }
        // After another failure the user has been offered the way out, and has chosen to stay.
        if (DataFilesDamaged || (!saved && full.Unwritten().isEmpty()))
            return false;
        if (saved)
            break;
        if (!YesNo(Format("The disk is full, so Lanternova could not save these as it closed:\n\n%s\n\nEvery entry "
                          "that you made with OK is on the disk, and your pack is sound: these stay as they were when "
                          "they were last saved.\n\nMake room on the disk, then press Yes to try again. No closes "
                          "Lanternova without them.",
                          UnsavedParts(full.Unwritten())),
                   "Disk Full", false))
            return true; // and without the backup, which would begin by saving these again
    }
    if (!Preferences.promptForBackup || !offerBackup)
        return true;
    const Answer answer = YesNoCancel("Backup database?", "Exit Program");
    if (answer == Answer::Yes)
        CBackupDatabase().DoModal();
    return answer != Answer::Cancel;
}

} // namespace

bool CMainFrame::Start(bool runSetup)
{
    if (!ClaimInstance())
        return false;
    SetUpFileSets();
    // A killed run may have left a backup half in place, its work files, and a decrypted copy of one.
    CompleteBackup();
    EraseWorkFiles();
    EraseTempDecryptFolder();
    const bool firstRun = NeedsFirstSetup();
    if (firstRun && !RunFirstSetup())
        return false;
    ProgramStarting = true;
    Preferences.Read();
    // Qt lists the fonts as the window is first laid out, and the window's and the toolbar's icons are drawn as it is
    // first shown: made beside the building of the menus and the toolbar, they are there by then.
    std::promise<void> fontsListed;
    std::future<void> listed = fontsListed.get_future();
    Worker<std::vector<DrawnIcon>> icons = StartWork([&fontsListed, icons = IconsToDraw(StartIcons())]() mutable {
        QFontDatabase::families();
        fontsListed.set_value();
        DrawIcons(icons);
        return std::move(icons);
    });
    ConnectUpwardCalls(*this);

    view = new CLN4View;
    setCentralWidget(view);
    MakeActions(CommandTable());
    AddMenus(CommandTable());
    CreateToolbar();
    listed.wait();
    statusBar();
    Refresh();
    KeepDrawnIcons(icons.Get());
    // Laid out at the size that it comes back at, the view's picture is drawn while the window is being shown.
    PlaceFrame();
    layout()->activate();
    // The building of the window is over, and every plug-in is loaded: what it read goes before the showing and the
    // first paint add their own. Qt's drawing library stays for the drawing ahead.
    LetGoOfLoadingPages(BeforePaintLibraries);
    // The drawing's pages go as soon as it is painted, before the rest of the window is: its toolbar's and menus'
    // paint then comes on top of less.
    view->drawingDone = [] {
        LetGoOfLoadingPages(LaterLibraries);
        LetGoOfReadOnlyData(DrawingTables);
    };
    view->drawnAhead = [] {
        LetGoOfLibraries(DrawingLibrary);
        LetGoOfReadOnlyData(DrawingTables);
    };
    view->DrawAhead();
    ActivateFrame();
    opening.setSingleShot(true);
    opening.callOnTimeout([this, again = runSetup && !firstRun] { OpenAtStartup(again); });
    opening.start(LongestWaitForPaint);
    return true;
}

// The actions of the commands with a shortcut or a toolbar button are made at the start: a shortcut works wherever
// the window is active, before its menu is first filled. The other commands' actions are made with their menus.
void CMainFrame::MakeActions(const std::vector<Command>& commands)
{
    for (const Command& command : commands) {
        if (!command.items.empty())
            MakeActions(command.items);
        else if (command.caption && (*command.shortcut || command.icon))
            ActionFor(command);
    }
}

QAction* CMainFrame::ActionFor(const Command& command)
{
    if (const auto made = std::ranges::find(actions, &command, &decltype(actions)::value_type::first);
        made != actions.end())
        return made->second;
    auto* action = new QAction(command.caption, this);
    action->setEnabled(bool(command.run));
    action->setStatusTip(command.prompt);
    action->setShortcut(QKeySequence(command.shortcut));
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, [this, &command] { Run(command); });
    if (*command.shortcut)
        addAction(action);
    actions.emplace_back(&command, action);
    ShowAsNow(command, *action);
    return action;
}

// A menu of the menu bar is filled, with its submenus, as the leader first points at its title or opens it, before
// the menu bar measures it to place it: the start pays nothing for the menus that are never opened.
void CMainFrame::AddMenus(const std::vector<Command>& menus)
{
    for (const Command& command : menus) {
        QMenu* menu = menuBar()->addMenu(command.caption);
        const auto fill = [this, menu, &command] {
            if (menu->isEmpty())
                FillMenu(menu, command.items);
        };
        connect(menu->menuAction(), &QAction::hovered, menu, fill);
        connect(menu, &QMenu::aboutToShow, menu, fill);
    }
}

void CMainFrame::FillMenu(QMenu* menu, const std::vector<Command>& commands)
{
    for (const Command& command : commands) {
        if (!command.items.empty())
            FillMenu(menu->addMenu(command.caption), command.items);
        else if (!command.caption)
            menu->addSeparator();
        else
            menu->addAction(ActionFor(command));
    }
}

void CMainFrame::CreateToolbar()
{
    toolbar = addToolBar("Toolbar");
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char* icon : ToolbarButtons) {
        if (!icon)
            toolbar->addSeparator();
        for (const auto& [command, action] : actions) {
            if (!icon || qstrcmp(command->icon, icon) != 0)
                continue;
            action->setIcon(ShippedIcon(icon));
            action->setIconText(command->toolCaption);
            action->setToolTip(PlainCaption(command->caption).remove("..."));
            toolbar->addAction(action);
            toolbar->widgetForAction(action)->setMinimumWidth(66);
        }
    }
}

void CMainFrame::Refresh()
{
    const bool archive = FileSet == DataSet::Archive;
    setWindowTitle(RunningProgram().productName + (archive ? " - " + GetArchiveName(FileDir[DataSet::Archive]) : ""));
    for (const auto& [command, action] : actions)
        ShowAsNow(*command, *action);
    toolbar->setIconSize(ToolbarIconSize());
    view->Refresh();
}

void CMainFrame::Run(const Command& command)
{
    if (busy)
        return;
    command.Execute();
    Refresh();
}

void CMainFrame::OpenAtStartup(bool runSetup)
{
    // The window is painted with its picture, and Qt has loaded its plug-ins for it; the opening loads none and
    // draws nothing.
    LetGoOfLoadingPages(LaterLibraries);
    LetGoOfReadOnlyData(DrawingTables);
    const bool open = OpenDatabase(true) && (!runSetup || RunSetupAgain());
    const bool ends = !open || (!DataFilesDamaged && OfferConversion());
    busy = false;
    if (ends) {
        DataFilesDamaged = true; // so that nothing is saved
        close();
        return;
    }
    // The start is over: from here on the windows' large buffers serve the next window (process_heap.h).
    HeapForOpenProgram();
    // Earlier the file dialogs started in the program's own folder, which is no place for the user's files.
    const QString remembered = Preferences.workingFolder.Text();
    const bool own = (remembered + '/').startsWith(FileDir[DataSet::Program] + '/');
    WorkingDir = remembered.isEmpty() || own ? DocumentsFolder() : remembered;
    FileDir[DataSet::Transfer] = WorkingDir;
    // A while after the window is ready, so that the start is over, as the leader sees it, before the look begins.
    QTimer::singleShot(UpdateCheckDelayMs, this, [this] {
        if (isVisible())
            StartUpdateCheck();
    });
    if (!DataFilesDamaged)
        ReportUnfinishedSync();
    if (!DataFilesDamaged && Preferences.showTips)
        ShowTipOfTheDay();
}

// Off the main thread, so that a slow server holds nothing up.
void CMainFrame::StartUpdateCheck()
{
    if (!Preferences.checkForUpdates)
        return;
    update = std::make_unique<CCheckUpdate>(this, Preferences.updateCheckDate, Preferences.updateCheckState);
    if (!update->StartCheck([this] { OfferUpdate(); }))
        EraseFolder(CCheckUpdate::TempFolder());
    Preferences.updateCheckDate = update->LastCheck();
}

// The offer waits until the leader has closed the window that he is working in.
void CMainFrame::OfferUpdate()
{
    if (!update || !isVisible())
        return;
    if (busy || QApplication::activeModalWidget()) {
        QTimer::singleShot(OfferRetryMs, this, [this] { OfferUpdate(); });
        return;
    }
    const bool wanted = update->OfferUpdate();
    Preferences.updateCheckState = update->Declined();
    if (!wanted) {
        EraseFolder(CCheckUpdate::TempFolder());
        return;
    }
    if (YesNo("It is recommended that you make a backup of your database prior to installing any updates to the "
              "program.\n\nWould you like to backup your files now?",
              "Backup Database?"))
        CBackupDatabase().DoModal();
    update->InstallUpdate();
    Preferences.Write();
    updating = true;
    close();
    updating = isVisible() ? false : updating;
}

void CMainFrame::paintEvent(QPaintEvent*)
{
    // Only now has the window its final place, over which the start-up's questions are centred.
    if (opening.isActive())
        opening.start(0);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (busy || QApplication::activeModalWidget())
        return event->ignore();
    if (const QScopedValueRollback closing(busy, true);
        !SaveBeforeExit(!updating) || (!DataFilesDamaged && !CloseWebdenDatabase()))
        return event->ignore();
    update.reset(); // a look still under way ends here
    CloseMAPIEmail();
    EraseWorkFiles();
    EraseTempFolder();
    EraseTempDecryptFolder();
    EraseEmailWorkFolder();
}
