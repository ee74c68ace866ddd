#include "lanternova/data/dialogs/open_database.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/platform/settings.h"
#include "kvl/services/check_update.h"
#include "kvl/services/outbox.h"
#include "lanternova/data/dialogs/password_dialogs.h"
#include "lanternova/data/dialogs/restore_database.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/index_rebuild.h"
#include "lanternova/data/store/member_removal.h"
#include "lanternova/data/store/open_set.h"
#include "lanternova/data/store/restore_swap.h"
#include "lanternova/data/upward_calls.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopedValueRollback>

#include <memory>
#include <optional>

namespace {

constexpr int PasswordTries = 3;

// The slow part of opening. Its window, and the wait cursor before it, appear only where that takes long enough to
// be seen: on most packs the whole of it is over in a few hundredths of a second, in which neither could be told
// from a flicker, and making them took a fifth as long as reading the members.
class COpenProgress {
    struct Window : QProgressDialog {
        using QProgressDialog::forceShow;
        using QProgressDialog::QProgressDialog;
    };

public:
    void Run()
    {
        const HeldFileReads reads; // every member's records are read
        const HeldFolderListings listings;
        const int members = ScoutIndex.count + AdultIndex.count + POCIndex.count;
        std::optional<WaitCursor> wait;
        std::unique_ptr<Window> window;
        int done = 0;
        const auto step = [&, waiting = QDeadlineTimer(ShowWaitAfterMs),
                           patience = QDeadlineTimer(ShowProgressAfterMs)] {
            ++done;
            if (!wait && waiting.hasExpired())
                wait.emplace();
            // The bar is only made, and moved, while it can be seen.
            if (!(window && window->isVisible()) && !patience.hasExpired())
                return;
            if (!window)
                window = Made(members);
            window->forceShow();
            window->setValue(done);
        };
        RebuildScoutIndex(step);
        // The adults and POCs that are read for their indexes lose their links to deleted members on the way.
        RebuildAdultIndex(step, [](ADULT_DATA& adult) { return ForgetDeletedIn(adult); });
        RebuildPOCIndex(step, [](POC_DATA& poc) { return ForgetDeletedIn(poc); });
        DeleteOrphanMemberFiles();
        ForgetDeletedMembers(ForgetIn::HouseholdsAndGroups);
    }

private:
    static constexpr int ShowWaitAfterMs = 100;
    static constexpr int ShowProgressAfterMs = 1500;

    static std::unique_ptr<Window> Made(int members)
    {
        auto window = std::make_unique<Window>("Opening data tables...", QString(), 0, members, FrontWindow());
        window->setWindowTitle(RunningProgram().productName);
        window->setWindowModality(Qt::ApplicationModal);
        // Left to its own timer it would come up over the message about a damaged file, and block its buttons.
        window->setMinimumDuration(std::numeric_limits<int>::max());
        window->setValue(0);
        return window;
    }
};

// A folder that is not there at all has been moved, renamed or unplugged, and is not searched for unasked.
bool MayLookForData()
{
    const QString named = FileDir[DataSet::Active];
    if (named.isEmpty() || QFileInfo(named).isDir()) {
        CheckVersion(named, DataSet::Active, MissingFiles::ReportAtStartup);
        return true;
    }
    if (YesNo(Format("The data folder %s does not exist. It may have been moved or renamed, or it may be on a drive "
                     "that is not connected.\n\nWould you like Lanternova to look for your data files?",
                     named),
              "Active Data Files"))
        return true;
    Message("You will only have access to the 'File>Restore' and 'File>Repair' menu items.");
    DataFilesDamaged = true;
    return false;
}

bool LocateData()
{
    ConfigFile(false);
    // An interrupted restore is dealt with first, or the search could take its files for the pack's.
    if (!CompleteRestore() || CheckVersion(FileDir[DataSet::Active], DataSet::Active) || !MayLookForData())
        return true;
    if (!UpdateDataLocation("UnitInfo"))
        return false;
    if (!DataFilesDamaged)
        FileDir[DataSet::Archive] = BuildArchivePath(GetArchiveNumber(FileDir[DataSet::Archive]));
    return true;
}

// Ctrl held at the start offers to turn the check for a newer version off. The check itself waits until the main
// window is ready, and runs beside it.
void OfferToStopUpdateChecks()
{
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier) &&
        YesNo("Do you wish to disable auto-checking for newer program version?", "Disable Auto-Update"))
        Preferences.checkForUpdates = 0;
}

// The program date reminder, and the outbox of scheduled mail made whole.
void CheckProgramAndOutbox()
{
    QString reminder = Preferences.programDateReminder;
    if (CheckProgramDate(reminder, Setting("Addresses/Updates")))
        Preferences.programDateReminder = reminder;
    const auto& outbox = Preferences.mail.outboxFolder;
    RepairEmailDataFile(outbox.IsEmpty() ? JoinPath(FileDir[DataSet::Program], "Letterkite") : outbox.Text());
}

// False when an installation for a den leader did not get its den's files.
bool CheckDenInstallation()
{
    const QString marker = DefaultTargetPath("DenSystem.txt");
    if (!QFile::exists(marker))
        return true;
    Message("Since you have installed as a Den Leader, you must restore a set of downloaded den data files before you "
            "will be able to use Lanternova.\n\nIMPORTANT: If your pack is upgrading from an earlier version, the Pack "
            "Leader must convert the entire database, including your den data, and then give you a set of downloaded "
            "den files. You cannot restore den files from a backup made with an earlier version of the software.");
    if (CRestoreDatabase().DoModal() != QDialog::Accepted) {
        Message("Please ask your Pack Leader to provide you with a set of downloaded data files for your den.");
        return false;
    }
    QFile::remove(marker);
    return true;
}

// True when it is known who may use the data.
bool ReadRecordFiles()
{
    // The access record comes first, since after one failure no other file is read.
    const bool accessKnown = DBAccess.Read();
    if (!accessKnown)
        DBAccess.Init();
    UnitInfo.Read() && AdultIndex.Read() && ScoutIndex.Read() && ParentIndex.Read() && POCIndex.Read() &&
        Activity.Read() && RecharterInfo.Read() && TourPermit.Read() && UserList.Read();
    return accessKnown;
}

bool ReadRecords()
{
    const bool accessKnown = ReadRecordFiles();
    if (accessKnown && DBAccess.AccessPassword[DB_ACCESS::Administrator].IsEmpty()) {
        DBAccess.SetPassword(DB_ACCESS::Administrator, DefaultAdministratorPassword());
        DBAccess.Write();
    }
    return accessKnown;
}

bool AskAccessPassword()
{
    for (int tries = 0; tries < PasswordTries; ++tries) {
        QString typed;
        if (!GetText(typed, StoredPassword::Limit, "DB Access Password", "Please enter your password.", true))
            return false;
        if (!Preferences.accessPassword.Set(typed))
            Preferences.accessPassword = {};
        if (DBAccess.ValidatePassword()) {
            Preferences.Write();
            return true;
        }
    }
    return false;
}

// A pack whose access record matches no password may have a damaged one, which only a backup mends. The program then
// runs as for damaged files, with Restore and Repair, and the backup asks for a password of its own.
bool OfferRestoreWithoutAccess()
{
    if (!YesNo("None of the passwords of this database matches. If you are sure of your password, the database access "
               "file may be damaged, and you can restore your data files from a backup, with a password of that "
               "backup.\n\nWould you like to go on with only File>Restore Data Files and File>Repair Database "
               "available?",
               "DB Access Password", false))
        return false;
    DataFilesDamaged = true;
    ProgramStarting = false;
    if (Upward.refreshView)
        Upward.refreshView();
    return true;
}

void ShowCharterNotices()
{
    if (DBAccess.IsDenRestricted() || DataFilesDamaged)
        return;
    const CDate8 expiration = UnitInfo.charterExpiration;
    if (expiration.IsDate() && CDate8::Today() > expiration &&
        YesNo(Format("Your Charter Expiration Date (%s) has passed. This can be updated on the 'Unit>General "
                     "Information' dialog.\n\nWould you like to update this information now?",
                     expiration.Display()),
              "Charter Expiration Date") &&
        Upward.editGeneralInfo)
        Upward.editGeneralInfo();

    const int years = CDate8(UnitInfo.originalCharterDate).ComputeYears(CDate8::Today());
    const int jubilee = years / 25 - 1;
    if (years % 25 == 0 && InRange(jubilee, UnitInfo.anniversaryShown) && !UnitInfo.anniversaryShown[jubilee]) {
        Message(Format("Congratulations on your %s's %dth anniversary!", UnitInfo.TypeName(), years));
        UnitInfo.anniversaryShown[jubilee] = 1;
        UnitInfo.Write();
    }
}

void EnsureTrainingCourse(const QString& name, const QString& code)
{
    const auto free = std::ranges::find_if(UserList.trainingCodes, &FixedText<10>::IsEmpty);
    if (UserList.FindTraining(code) != NoRecord || free == UserList.trainingCodes.end())
        return;
    *free = code;
    UserList.trainingNames[free - UserList.trainingCodes.begin()] = name;
}

// What later editions added, for files that an earlier one made.
void UpdateBuiltInValues()
{
    static constexpr std::tuple<int, const char*, const char*> positions[] = {{41, "ScoutParent", "PS"},
                                                                              {42, "ScoutParent Coord", "PC"}};
    for (const auto& [position, name, code] : positions) {
        UserList.positionNames[position] = name;
        UserList.positionCodes[position] = code;
    }
    EnsureTrainingCourse("Chain Saw Safety", "S59");
    EnsureTrainingCourse("Trek Safely", "S76");
    EnsureTrainingCourse("Weather Hazards Training", "WS81");
    EnsureTrainingCourse("ScoutParents Unit Coord-Fast Start", "WCF7");
    EnsureTrainingCourse("Unit Commissioner Fast Start", "WDUC");
    EnsureTrainingCourse("This is Scouting", "WA01");
    EnsureTrainingCourse("Staffing the District Committee", "WD77");
    if (RecharterInfo.registrationFee == 1000)
        RecharterInfo.registrationFee = 1500;
}

} // namespace

bool OpenDatabase(bool atStartup)
{
    DataFilesDamaged = RepairDataFiles = false;
    UnloadedArchive.clear();
    bool bypass = false;
    if (atStartup) {
        OfferToStopUpdateChecks();
        if (!LocateData())
            return false;
        // The Webden step replaces the local files only as far as the pack's own access allows, and takes the
        // site's lock only for a leader who may update: it needs the pack as it is on this computer. A file that
        // fails here is told of by the reading after that step, which may have replaced it.
        if (!DataFilesDamaged) {
            const QScopedValueRollback quiet(RepairDataFiles, true);
            ReadRecordFiles();
        }
        EraseEmailWorkFolder();
        bypass =
            QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier) || Preferences.webden.promptDownload;
        if (Upward.openWebden && !Upward.openWebden(bypass))
            return false;
        if (!CheckDenInstallation())
            return false;
    }
    if (!DataFilesDamaged)
        CompleteRestore();
    const bool accessKnown = ReadRecords();
    const auto giveUp = [] {
        if (Upward.unlockWebden)
            Upward.unlockWebden();
    };
    if (accessKnown && !AskUntilPasswordMatches()) {
        giveUp();
        return OfferRestoreWithoutAccess();
    }
    COpenProgress().Run();

    RecharterInfo.newExpireDate = CDate8(UnitInfo.charterExpiration).AddTime(12, 0).GetDate();
    if (RecharterInfo.unitNumber.IsEmpty())
        RecharterInfo.unitNumber = UnitInfo.unitNumber;
    if (atStartup && accessKnown && Preferences.promptForPassword) {
        if (!AskAccessPassword()) {
            giveUp();
            return false;
        }
        if (!bypass && Upward.reconnectWebden)
            Upward.reconnectWebden();
    }
    UndoForcedFieldHides();
    LoadProtectedFieldLocks();
    UpdateBuiltInValues();
    CopySettingsToLibrary();
    if (atStartup) {
        ShowCharterNotices();
        CheckProgramAndOutbox();
    }

    ProgramStarting = false;
    if (Upward.refreshView)
        Upward.refreshView();
    return true;
}

void CopySettingsToLibrary()
{
    USTroop = UnitInfo.usFormats;
    IncludeAreaCode = UnitInfo.includeAreaCode;
    DefaultAreaCode = UnitInfo.defaultAreaCode;
    FormalNameOnReports = Preferences.formalNames;
}
