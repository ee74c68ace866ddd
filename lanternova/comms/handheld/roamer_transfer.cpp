/*
 * Runs the dialog that syncs, downloads to or erases the handheld. Each action first saves the
 * settings, because the later steps read Preferences and not the fields. It then queues the
 * conduit's switching on, runs Transfer and queues the switching off. Transfer checks the input,
 * exports the data, waits in a second dialog until the handheld is done and, for a sync, imports
 * what came back. The conduit calls run in the background, so queuing them holds nothing up.
 */
#include "lanternova/comms/handheld/roamer_transfer.h"

#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/comms/handheld/handheld_database.h"
#include "lanternova/comms/handheld/handheld_export.h"
#include "lanternova/comms/handheld/handheld_import.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

#include <deque>

namespace {

constexpr char ConduitName[] = "Lanternova Roamer";

// The conduit tool's calls run one after another in the order given: the HotSync Manager must restart only once the
// conduit is switched, and switching it back must not overtake that. Nobody waits for them or reads their results.
// Those still waiting when the program closes run then, each given a few seconds; one that takes longer runs on.
class ConduitCalls {
public:
    // Starts the call at once when nothing runs; otherwise it waits its turn. A Palm download
    // queues four calls: enable, restart, disable, restart. The queue is created on the first call
    // and connects to the application object, which must exist by then.
    static void Add(const QString& tool, const QStringList& arguments)
    {
        static ConduitCalls calls;
        calls.waiting.push_back({tool, arguments});
        if (!calls.running)
            calls.StartNext();
    }

private:
    ConduitCalls()
    {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] { Finish(); });
    }
    void StartNext()
    {
        // Cleared before the queue is looked at, so an empty queue leaves the object idle and the
        // next Add starts it again.
        running = nullptr;
        if (waiting.empty())
            return;
        // The call is moved out before pop_front destroys the entry that held it.
        auto [tool, arguments] = std::move(waiting.front());
        waiting.pop_front();
        auto* process = new QProcess; // never destroyed while it runs, which would stop the tool
        process->setProgram(tool);
        process->setArguments(arguments);
        // The tool's output goes straight to this program's own channels, so none piles up unread
        // in the process object.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, [this, process] { Next(process); });
        // A tool that fails to start never emits finished, so without this the queue would stall.
        // Other errors are left alone, because a crash is followed by finished and would otherwise
        // be handled twice.
        QObject::connect(process, &QProcess::errorOccurred, [this, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                Next(process);
        });
        // Set before start(), which may report a failure before it returns; Next must then find
        // this process as the running one.
        running = process;
        process->start();
    }
    void Next(QProcess* ended)
    {
        // Cut off first, so no further signal of this process can bring it here again. It is
        // deleted later because this runs inside one of its own signals.
        ended->disconnect();
        ended->deleteLater();
        if (ended == running)
            StartNext();
    }
    void Finish()
    {
        // Works the queue off while the program closes. With four calls that all reach the limit,
        // this holds the exit up for about 4 x 5 = 20 seconds.
        while (running) {
            QProcess* process = running;
            // Waiting delivers the process's signals, so Next may already have started the
            // following call. The second test catches a tool that failed to start: the wait gives
            // false, yet running has moved on.
            if (process->waitForFinished(CallSeconds * 1000) || process != running)
                continue;
            // Given up on, but neither stopped nor deleted. Without its connections, a late end
            // cannot advance the queue a second time.
            process->disconnect();
            StartNext();
        }
    }

    static constexpr int CallSeconds = 5;
    std::deque<std::pair<QString, QStringList>> waiting;
    // Null means that nothing runs; Add relies on this to decide whether to start a call.
    QProcess* running = nullptr;
};

// The spin arrows beside the day count: a day a click, held down it repeats, within the count's range.
QWidget* SpinArrows(CEditBox* edit, int low, int high)
{
    auto* arrows = new QWidget;
    auto* column = new QVBoxLayout(arrows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto& [arrow, step, name] :
         {std::tuple{Qt::UpArrow, 1, "More days"}, std::tuple{Qt::DownArrow, -1, "Fewer days"}}) {
        auto* button = new QToolButton;
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(18, 12);
        button->setAccessibleName(name);
        // The clamp also pulls a typed value into range: with 30 to 365, a click up from 400 gives
        // 365 and a click down from 10 gives 30. The lambda keeps the bare pointer, so the edit
        // box must live as long as the arrows can be clicked.
        QObject::connect(button, &QToolButton::clicked, button,
                         [edit, step, low, high] { edit->SetValue(std::clamp(edit->GetValue() + step, low, high)); });
        column->addWidget(button);
    }
    return arrows;
}

// The Pocket PC tool's hand-over: the two folders here, then the companion's folder on the handheld.
bool WriteSyncInfo(const QString& location)
{
    // Leading spaces and closing backslashes go, since one backslash is added again below: "
    // \Storage\\" is written as "\Storage\".
    QString handheld = location;
    while (handheld.startsWith(' '))
        handheld.remove(0, 1);
    while (handheld.endsWith('\\'))
        handheld.chop(1);
    const QString here = QDir::toNativeSeparators(HandheldFolder());
    // The file must be in place before the sync dialog opens, because its absence is what the
    // dialog takes as the end of the sync.
    QFile file(HandheldFolder() + "/SyncInfo.txt");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = (here + "\\In\\\r\n" + here + "\\Out\\\r\n" + handheld + "\\\r\n").toUtf8();
    // A short write or a failed flush counts as failure, so the tool is not started on half a
    // hand-over.
    return file.write(text) == text.size() && file.flush();
}

// The modal wait between export and import. For Palm the user's button ends it with Accepted; for
// Pocket PC there is only Cancel, and a timer accepts once the tool is done.
class CRoamerSync : public FormDialog {
public:
    CRoamerSync(HandheldKind kind, const QString& folder) : FormDialog("LN-Roamer Sync"), kind(kind), folder(folder)
    {
        NeverAskToSave();
        if (kind == HandheldKind::Palm) {
            SetContent(Stack{Label("Lanternova will now add LN-Roamer to your conduit list for synchronization. "
                                   "Please wait for your HotSync Manager to restart and then sync your handheld.")
                                 .Wrap(50),
                             Label("HotSync\u00ae is a registered trademark of Palm Inc.")});
            SetButtons("Click Here When HotSync is Complete", {});
        } else {
            SetContent(Label("Executing Lanternova Sync. Please wait for synchronization to finish.").Wrap(50));
            SetButtons({}, "Cancel");
        }
    }

private:
    void OnShown() override
    {
        // Nothing is started or watched for Palm here, as the HotSync runs outside this program.
        if (kind == HandheldKind::Palm)
            return;
        // The tool runs on its own; its removal of the hand-over file is the only sign that it is done.
        if (!QProcess::startDetached(folder + "/SyncPPC.exe", {}, folder)) {
            Message("Unable to begin Pocket PC sync.");
            return done(Rejected);
        }
        // Looks once a second, the first time a second after the start. The timer stops before the
        // dialog closes, so the end is reported once.
        connect(&timer, &QTimer::timeout, this, [this] {
            if (!FileExists(folder, "SyncInfo.txt"))
                timer.stop(), done(Accepted);
        });
        timer.start(1000);
    }
    // Ends only the waiting: the tool was started detached and is not stopped from here. The
    // caller gets Rejected and imports nothing.
    void OnCancel() override
    {
        timer.stop();
        done(Rejected);
    }

    HandheldKind kind;
    QString folder;
    QTimer timer;
};

} // namespace

int RunRoamerSync(HandheldKind kind, const QString& folder)
{
    return CRoamerSync(kind, folder).DoModal();
}

CRoamerTransfer::CRoamerTransfer() : FormDialog("Transfer Data to LN-Roamer", "03.09")
{
    days.Called("Days");
    // The folder on the handheld matters for Pocket PC alone, so the field is locked for Palm.
    kind.Follow([this](int chosen) { location.SetEnabled(chosen == int(HandheldKind::PocketPC)); });
    const auto road = [](const QString& caption, std::function<void()> action, const QString& text) {
        return Row{Button(caption, std::move(action)).MinChars(20), Gap(6), Label(text).Wrap(70)};
    };
    SetContent(Stack{
        road(
            "Sync", [this] { OnSync(); },
            "This option will sync the data from your handheld with the data from Lanternova. During this process, "
            "Lanternova will validate each scout's advancement records to help ensure compliance with BSA rules. If "
            "Lanternova detects any problems with the data, you may be required to perform another sync operation "
            "with your handheld to download the validated data."),
        Gap(6),
        road(
            "Download to Handheld", [this] { OnDownload(); },
            "This option will download Lanternova data to your handheld. It is useful for performing a one-way "
            "transfer of data from Lanternova to replace the data in your handheld.\n\nNOTE: If you have made "
            "changes in your handheld, you should choose the 'Sync' option to merge these changes with the "
            "Lanternova database."),
        Gap(6),
        road(
            "Erase Handheld Database", [this] { OnErase(); },
            "This option will allow you to erase all of the files on your handheld. It will not remove any data "
            "from your desktop system. It can be used to remove damaged data from your handheld so that you can "
            "replace the damaged files during the next Sync/Download operation."),
        Gap(6),
        Row{Group("Settings", Stack{kind.Across(), location.MinChars(30)}),
            Group("Activities to Transfer", Row{days.MinChars(4), SpinArrows(days.Get(), 30, 365), Label("days")})},
    });
    SetButtons({}, "Close");
}

// Must run before SwitchConduit and Transfer, which take the kind of handheld and the folder from
// Preferences. Clearing the changed mark tells the form that nothing is left to save.
void CRoamerTransfer::SaveSettings()
{
    Store();
    SetChanged(false);
}

// Closing keeps the settings too, although the dialog's result is Rejected.
void CRoamerTransfer::OnCancel()
{
    SaveSettings();
    done(Rejected);
}

void CRoamerTransfer::OnSync()
{
    SaveSettings();
    // The two switches stay paired even when Transfer gives up early, so the conduit does not
    // remain enabled after a refused or cancelled sync.
    SwitchConduit(true);
    Transfer(Step::Sync);
    SwitchConduit(false);
}

void CRoamerTransfer::OnDownload()
{
    SaveSettings();
    SwitchConduit(true);
    Transfer(Step::Download);
    SwitchConduit(false);
}

void CRoamerTransfer::OnErase()
{
    // Asked before anything is saved or switched, so a No leaves everything as it was.
    if (!YesNo("Are you sure you wish to remove all of the unit data from your handheld?", "Erase Handheld Database",
               false))
        return;
    SaveSettings();
    SwitchConduit(true);
    Transfer(Step::Erase);
    SwitchConduit(false);
}

void CRoamerTransfer::SwitchConduit(bool enable) const
{
    if (Preferences.handheld.kind != HandheldKind::Palm)
        return;
    const QString tool = HandheldFolder() + "/UCConfigCmd.EXE";
    // The restart is queued behind the switch, and follows the switching off as well as the
    // switching on.
    ConduitCalls::Add(tool, {enable ? "/ENABLE" : "/DISABLE", ConduitName});
    ConduitCalls::Add(tool, {"/HSRESTART"});
}

void CRoamerTransfer::Transfer(Step step)
{
    const bool sync = step == Step::Sync;
    const bool erase = step == Step::Erase;
    if (!days.Valid())
        return;
    const bool pocketPC = Preferences.handheld.kind == HandheldKind::PocketPC;
    if (pocketPC && location.IsEmpty()) {
        MissingField("LN-Roamer Location");
        location.Focus();
        return;
    }
    if (sync && !YesNo("Synchronizing data files is a very complicated procedure.\n\nIt is STRONGLY RECOMMENDED that "
                       "you back up your existing database before proceeding. In the event that an error occurs "
                       "during the merge, you will then be able to restore an uncorrupted copy of your existing "
                       "data.\n\nHave you completed this backup procedure?\n\nYes.\tI have already made a backup of "
                       "my database and am ready to continue.\nNo.\tI would like to exit this procedure so that I "
                       "may backup my files now.",
                       "Synchronizing Data Files"))
        return;
    {
        // The block ends the wait cursor before the sync dialog opens. The folder is made first
        // because the hand-over file is written into it.
        const WaitCursor wait;
        MakeDirectory(HandheldFolder());
        if (pocketPC && !WriteSyncInfo(Preferences.handheld.folder.Text())) {
            Message("Unable to begin Pocket PC sync.");
            return;
        }
        // A failed export ends the transfer before the handheld is touched.
        if (!ExportHandheldData(erase))
            return;
    }
    // Unless the wait ends with Accepted, nothing is imported and the pending notice stays
    // pending.
    if (RunRoamerSync(Preferences.handheld.kind, HandheldFolder()) != Accepted)
        return;
    if (erase)
        return Success("Handheld data sucessfully removed", "Info");
    if (sync) {
        // Only a sync whose check corrected records offers a download. That download runs as a
        // nested Transfer, with its own checks, export and wait, while the conduit's switching off
        // is not yet queued.
        if (ImportHandheldData(true) &&
            YesNo("Lanternova has finished loading the new data entries from your handheld. New merit badges have "
                  "been placed under the appropriate ranks and automatic crediting operations have been completed. "
                  "If you want to transfer these changes back to your handheld, you will need to perform a "
                  "'Download' operation.\n\nDo you want to download the new data at this time?",
                  "Download Handheld"))
            Transfer(Step::Download);
    } else if (pocketPC)
        Success("Download complete", "Info");
    // Reset and written before the question, so the notice appears once whatever the answer, and
    // the Transfer inside OnSync finds 0 and does not ask again.
    if (std::exchange(Preferences.handheldNoticePending, 0) != 0) {
        Preferences.Write();
        if (OKCancel("If this is your first time downloading your data to Roamer in Lanternova 2008, you should now "
                     "syncronize your data to ensure that the new advancement requirements lists have been updated.",
                     "Update Advancement Requirements"))
            OnSync();
    }
}
