/*
 * Builds the tree of menu commands that the main window turns into menus, toolbar buttons and
 * shortcuts. Each menu has its own builder, which returns one Command by value with its entries
 * nested inside it, and CommandTable gathers the menus once and hands out the same table from then
 * on. An entry pairs a caption with a Gate, the conditions under which it may be used, and with
 * the action to run; chained calls add a key, a toolbar button or a Guard. Building the table
 * opens no dialog: the actions are stored and run when a command is chosen.
 */
#include "lanternova/members/member_management.h"
#include "lanternova/members/poc_categories.h"
#include "lanternova/shell/command_table.h"

#include "lanternova/advancement/activities/activity_calendar.h"
#include "lanternova/advancement/activities/activity_management.h"
#include "lanternova/advancement/activities/define_activity_types.h"
#include "lanternova/advancement/activities/delete_activities.h"
#include "lanternova/advancement/activities/generate_schedule.h"
#include "lanternova/advancement/fundraisers/edit_fundraiser.h"
#include "lanternova/advancement/fundraisers/sales_and_payments.h"
#include "lanternova/advancement/group_credit/group_credit.h"
#include "lanternova/advancement/ranks/individual_advancement.h"
#include "lanternova/common/group_members.h"
#include "lanternova/comms/handheld/roamer_transfer.h"
#include "lanternova/comms/mail/email_database.h"
#include "lanternova/comms/mail/email_schedule.h"
#include "lanternova/comms/mail/send_email.h"
#include "lanternova/comms/webden/webden_reconnect.h"
#include "lanternova/comms/webden/webden_settings.h"
#include "lanternova/data/dialogs/backup_database.h"
#include "lanternova/data/dialogs/create_archive.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/dialogs/restore_database.h"
#include "lanternova/data/dialogs/retrieve_members.h"
#include "lanternova/data/dialogs/transfer_members.h"
#include "lanternova/data/upward_calls.h"
#include "lanternova/exchange/delimited/export_data.h"
#include "lanternova/exchange/delimited/import_data.h"
#include "lanternova/exchange/other_programs/coinroster.h"
#include "lanternova/exchange/other_programs/council_roster_import.h"
#include "lanternova/exchange/other_programs/district_files.h"
#include "lanternova/exchange/other_programs/graduation.h"
#include "lanternova/exchange/other_programs/soar_export.h"
#include "lanternova/exchange/other_programs/ward_import.h"
#include "lanternova/members/define_leadership.h"
#include "lanternova/members/define_training.h"
#include "lanternova/members/promote_grade.h"
#include "lanternova/shell/about_dialog.h"
#include "lanternova/shell/archive_commands.h"
#include "lanternova/shell/file_commands.h"
#include "lanternova/shell/guards.h"
#include "lanternova/shell/help_commands.h"
#include "lanternova/shell/preferences_dialog.h"
#include "lanternova/unit/database_management.h"
#include "lanternova/unit/define_dens.h"
#include "lanternova/unit/define_list.h"
#include "lanternova/unit/den_assignments.h"
#include "lanternova/unit/general_info.h"
#include "lanternova/unit/unit_awards.h"

// clang-format off
namespace {

// Runs the management dialog and then sees to the Webden connection. It asks for no password
// itself: that belongs to the KnowsAdministratorPassword guard on its entry in FileMenu, so
// another caller would have to bring its own check.
void ManageDatabase()
{
    CDatabaseManagement().DoModal();
    // The dialog is a temporary and DoModal blocks, so by this line it has been closed and
    // destroyed. Its result is not looked at: the reconnection follows a cancelled dialog just as
    // it follows an accepted one.
    ReconnectWebdenForUpdate();
}

// A plain function rather than Opens<CWebdenSettings>(), because something must happen after the
// dialog closes: accepted settings can change what the main view should show.
void OpenWebdenSettings()
{
    // The order of the tests matters: the dialog runs first, and a cancel ends the condition there
    // and leaves the view alone. Upward.refreshView is a hook that may be unset, and calling it
    // empty would fail, so it is tested before the call.
    if (CWebdenSettings().DoModal() == QDialog::Accepted && Upward.refreshView)
        Upward.refreshView();
}

// Gates are flags joined with |, and the conditions add up: NotInArchive | NotForDens rules a
// command out in either case. EvenIfDamaged goes with Backup and Restore alone, the two that are
// needed when the records are broken. Repair, Notepad, the access password and Exit have
// Gate::None, so that they stay within reach whatever state the data is in. Keep it that way for
// Repair and Exit above all, or a damaged database could shut the user out of its own cure.
Command FileMenu()
{
    // The & marks the letter that picks an entry from the keyboard. Keep the letters different
    // within one menu, since Qt only moves between entries that share one instead of running them.
    // That is why Exit takes x and Data Access Password takes e. Open Archive Files switches both
    // ways, so its text comes from the function given to Caption and not just from the fixed
    // string.
    return Submenu("&File", {
        Command("&Backup Data Files...", Gate::NotInArchive | Gate::EvenIfDamaged, Opens<CBackupDatabase>(),
                "Make a safe copy of the pack's records").Tool("backup", "Backup"),
        Command("&Open Archive Files...", Gate::NotForDens, OpenArchiveFiles,
                "Switch between the active pack and an archive of former members").Caption(OpenArchiveCaption),
        Command("&Restore Data Files...", Gate::NotInArchive | Gate::EvenIfDamaged, Opens<CRestoreDatabase>(),
                "Bring the pack's records back from a backup").Tool("restore", "Restore"),
        {},
        Command("E&mail Data Files...", Gate::NotInArchive, Opens<CEmailDatabase>(),
                "Send the pack's data files to another leader"),
        Command("&Send Email Message...", Gate::Sound, Opens<CSendEmail>(),
                "Write to scouts, parents and leaders").Key("Ctrl+E").Tool("email", "Email"),
        Command("Sc&hedule Email Messages...", Gate::Sound, Opens<CEmailScheduleManagement>(),
                "Messages that the scheduled-mail program sends later").Guard(FindOutbox),
        {},
        Submenu("Export", {
            Command("&ASCII Delimited...", Gate::Sound, Opens<CExportData>()),
            Command("Quorvane (QVN)...", Gate::NotInArchive | Gate::NotForDens, Opens<CExportDistrictFiles>()),
            Command("SOAR...", Gate::NotInArchive, ExportSOAR),
        }),
        Submenu("&Import", {
            Command("&ASCII Delimited...", Gate::NotForDens, Opens<CImportData>()).Guard(MayImportAfterWarning),
            Command("From &ScoutNET...", Gate::NotInArchive | Gate::NotForDens, Opens<CImportFromScoutNET>()).Guard(MayImportAfterWarning),
            Command("From &Coinroster...", Gate::NotInArchive | Gate::NotForDens, Opens<CImportFromCoinroster>()).Guard(MayImport),
            Command("From LDS &MIS/MLS Export File...", Gate::NotInArchive, Opens<CImportFromMIS>()).Guard(MayImport).OnlyLDS(),
        }),
        Command("Transfer Data to &LN-Roamer...", Gate::NotInArchive, Opens<CRoamerTransfer>()),
        {},
        Command("&Notepad...", Gate::None, OpenNotepad,
                "Open the pack's notes in your text editor").Key("Ctrl+N").Tool("notepad", "Notepad"),
        {},
        Command("Create New &Archive...", PackSetUp, CreateNewArchive,
                "Start another archive for former members"),
        Command("Create &Coinroster Import Files...", Gate::NotInArchive | Gate::NotForDens, Opens<CCreateCoinrosterFiles>()),
        Command("Delete Empt&y Archives...", Gate::NotInArchive | Gate::NotForDens, DeleteEmptyArchives,
                "Remove the archives that hold no members"),
        {},
        Command("Data Acc&ess Password...", Gate::None, ChangeAccessPassword,
                "Enter the password that says who you are"),
        Command("&Database Management/Passwords...", Gate::NotInArchive, ManageDatabase,
                "Give other leaders passwords and rights").Guard(KnowsAdministratorPassword),
        Command("Lanternova &Webden...", Gate::NotInArchive, OpenWebdenSettings,
                "Share one database with other leaders through an FTP site"),
        {},
        Command("&Preferences...", Gate::Sound, EditPreferences,
                "Default settings, background, page settings, report fonts and hidden fields"),
        Command("Repair Da&tabase...", Gate::None, RepairDatabase,
                "Check the data files and mend any damage"),
        {},
        Command("E&xit", Gate::None, CloseMainWindow,
                "Save everything and close Lanternova"),
    });
}

// Den leaders may do everything here but define the activity types, which the whole pack shares:
// that entry alone adds NotForDens. Deletion has a Guard of its own besides its Gate.
Command ActivitiesMenu()
{
    return Submenu("&Activities", {
        Command("Activity &Management...", Gate::NotInArchive, Opens<CActivityManagement>(),
                "Add and edit activities and record attendance").Key("Ctrl+A").Tool("activities", "Activities"),
        Command("Activity &Calendar...", Gate::NotInArchive, Opens<CActivityCalendar>(),
                "See the activities month by month").Tool("calendar", "Calendar"),
        {},
        Command("Define &Types...", Gate::NotInArchive | Gate::NotForDens, Opens<CDefineActivityTypes>(),
                "Name the kinds of activity that the pack holds"),
        Command("&Delete Activities...", Gate::NotInArchive, Opens<CDeleteActivities>(),
                "Remove old activities to make room for new ones").Guard(AcceptsActivityDeletion),
        Command("Generate &Schedule...", Gate::NotInArchive, GenerateSchedule,
                "Add a series of regular activities at once"),
    });
}

// Opens<T>(...) is called while the table is built, and what it is given is kept for the dialog:
// CGroupCredit serves both awards and training, told apart by its CreditKind. RetrieveFromArchive
// and ReceiveFromAnotherPack take an argument too but are ordinary functions, so they are wrapped
// in lambdas; written as bare calls they would run during the building of the menu.
Command AdultsMenu()
{
    // Retrieving and transferring leave out NotInArchive, so they can also be chosen while an
    // archive is open, whereas receiving from another pack needs the active pack. The entries that
    // edit the pack's shared lists use PackSetUp.
    return Submenu("A&dults", {
        Submenu("A&dult Members", {
            Command("Adult &Management...", Gate::Sound, Opens<CAdultManagement>(),
                    "Add and edit the pack's adults").Key("Ctrl+D").Tool("adults", "Adults"),
            Submenu("&Group Credit", {
                Command("&Special Awards...", Gate::NotForDens | Gate::NotReadOnly, Opens<CGroupCredit>(CreditKind::AdultAwards),
                        "Credit an award to several adults"),
                Command("&Training...", Gate::NotForDens | Gate::NotReadOnly, Opens<CGroupCredit>(CreditKind::AdultTraining),
                        "Credit a training course to several adults"),
            }),
            {},
            Command("Define &Leadership...", PackSetUp, Opens<CDefineAdultLeadership>(),
                    "Edit the list of leadership positions"),
            Command("Define Special &Awards...", PackSetUp, Opens<CDefineList>(UserListKind::AdultAwards),
                    "Edit the list of awards for adults"),
            Command("Define &Training...", PackSetUp, Opens<CDefineAdultTraining>(),
                    "Edit the list of training courses"),
            {},
            Command("&Retrieve From Archive...", Gate::NotForDens, [] { RetrieveFromArchive(MemberKind::Adult); },
                    "Bring archived adults back").Guard(MayAddAdults),
            Command("R&eceive Adults From Another Pack...", Gate::NotInArchive | Gate::NotForDens,
                    [] { ReceiveFromAnotherPack(MemberKind::Adult); },
                    "Add adults from another pack's transfer file").Guard(MayAddAdults),
            Command("Tra&nsfer Adults To Another Pack...", Gate::NotForDens, Opens<CTransferMembers>(MemberKind::Adult),
                    "Write a transfer file for adults who are moving").Guard(MayTransfer),
        }),
        Submenu("&Points Of Contact", {
            Command("POC &Management...", Gate::NotInArchive, Opens<CPOCManagement>(),
                    "Add and edit people and organizations outside the pack").Key("Ctrl+P").Tool("contacts", "POCs"),
            {},
            Command("Define &Categories...", PackSetUp, Opens<CDefinePOCCategories>(),
                    "Edit the categories of points of contact"),
            Command("Define &Skills/Interests...", PackSetUp, Opens<CDefineList>(UserListKind::POCSkills),
                    "Edit the list of skills and interests"),
        }),
    });
}

// Crediting changes records, so the entries of Group Credit carry NotReadOnly. Unlike the adults'
// group credit they leave out NotForDens, so den leaders can credit their scouts. Each rank passes
// its own Rank to one dialog type; electives have a separate dialog type and are offered for
// Tiger, Wolf and Bear only.
Command AdvancementMenu()
{
    // Two enumerations name the scouts' awards: CreditKind::ScoutAwards picks what is credited to
    // members, while UserListKind::ScoutAwards picks the list of awards to edit. They are not
    // interchangeable.
    return Submenu("Ad&vancement", {
        Command("&Individual Scout...", Gate::Sound, Opens<CIndividualAdvancement>(),
                "Record what one scout has earned").Key("Ctrl+V").Tool("advancement", "Advance"),
        Submenu("Group Credit", {
            Command("Bob&cat...", Gate::NotReadOnly, Opens<CGroupCreditRank>(Rank::Bobcat)),
            Command("&Tiger...", Gate::NotReadOnly, Opens<CGroupCreditRank>(Rank::Tiger)),
            Command("W&olf...", Gate::NotReadOnly, Opens<CGroupCreditRank>(Rank::Wolf)),
            Command("&Bear...", Gate::NotReadOnly, Opens<CGroupCreditRank>(Rank::Bear)),
            Command("&Webelos...", Gate::NotReadOnly, Opens<CGroupCreditRank>(Rank::Webelos)),
            Command("Arrow of &Light...", Gate::NotReadOnly, Opens<CGroupCreditRank>(Rank::ArrowOfLight)),
            {},
            Command("Tiger &Electives...", Gate::NotReadOnly, Opens<CGroupCreditElectives>(Rank::Tiger)),
            Command("Wol&f Electives...", Gate::NotReadOnly, Opens<CGroupCreditElectives>(Rank::Wolf)),
            Command("Bea&r Electives...", Gate::NotReadOnly, Opens<CGroupCreditElectives>(Rank::Bear)),
            {},
            Command("Academic/&Sports Awards...", Gate::NotReadOnly, Opens<CGroupCreditAcademicSports>()),
            Command("Special &Awards...", Gate::NotReadOnly, Opens<CGroupCredit>(CreditKind::ScoutAwards)),
            Command("Webelos Acti&vity Badges...", Gate::NotReadOnly, Opens<CGroupCreditWAB>()),
        }),
        {},
        Command("Define Special &Awards...", PackSetUp, Opens<CDefineList>(UserListKind::ScoutAwards),
                "Edit the list of awards for scouts"),
    });
}

// Setting up a fundraiser is closed to den leaders, but recording sales and payments is open to
// them.
Command FundraisersMenu()
{
    return Submenu("Fu&ndraisers", {
        Command("&Create/Edit Fundraisers...", Gate::NotInArchive | Gate::NotForDens, CreateOrEditFundraiser,
                "Set up a fundraiser's products and prices").Guard(NoteFundraiserPricing),
        Command("&Sales and Payments...", Gate::NotInArchive, Opens<CFundraiserSelection>(),
                "Record what each member has sold and paid").Key("Ctrl+F").Tool("sales", "Sales"),
    });
}

// Shared by the Scouts and Unit menus, so that caption, gate and guard cannot drift apart. Each
// call makes a separate Command, so the table holds two entries at different addresses. Its
// letter, B, must stay free in both menus.
Command Graduate()
{
    return Command("Graduate Members to &Boy Scouts...", PackSetUp, Opens<CGraduateMembers>()).Guard(MayGraduate);
}

// Promotion takes NotReadOnly because it rewrites the scouts' grades. The archive and transfer
// entries mirror those in AdultsMenu with MemberKind::Scout and the guard for scouts; a change to
// the rules of one menu usually belongs in the other.
Command ScoutsMenu()
{
    return Submenu("&Scouts", {
        Command("Scout &Management...", Gate::Sound, Opens<CScoutManagement>(),
                "Add and edit scouts and their families").Key("Ctrl+S").Tool("scouts", "Scouts"),
        {},
        Command("Promote To Next &Grade...", Gate::NotInArchive | Gate::NotReadOnly, Opens<CPromoteGrade>(),
                "Move scouts up a school grade"),
        {},
        Command("&Retrieve From Archive...", Gate::NotForDens, [] { RetrieveFromArchive(MemberKind::Scout); },
                "Bring archived scouts back").Guard(MayAddScouts),
        Command("Rec&eive Scouts From Another Pack...", Gate::NotInArchive | Gate::NotForDens,
                [] { ReceiveFromAnotherPack(MemberKind::Scout); },
                "Add scouts from another pack's transfer file").Guard(MayAddScouts),
        Command("Tra&nsfer Scouts To Another Pack...", Gate::NotForDens, Opens<CTransferMembers>(MemberKind::Scout),
                "Write a transfer file for scouts who are moving").Guard(MayTransfer),
        Graduate(),
    });
}

// Den Awards is open to den leaders, while Pack Awards adds NotForDens and passes WholePack to its
// dialog in place of a den.
Command UnitMenu()
{
    return Submenu("&Unit", {
        Command("&General Information...", Gate::NotInArchive, Opens<CPackGeneralInfo>(),
                "The pack's charter, sponsor and meeting place"),
        Command("Define &Dens...", PackSetUp, Opens<CDefineDens>(),
                "Set up the pack's dens"),
        Command("Den &Assignments...", PackSetUp, Opens<CDenAssignments>(),
                "Put scouts into dens"),
        {},
        Command("G&roup Members...", Gate::NotInArchive, Opens<CGroupMembers>(),
                "Keep named groups of members for reports and attendance"),
        {},
        Command("D&en Awards...", Gate::NotInArchive, EditDenAwards,
                "Record the awards that a den has earned"),
        Command("&Pack Awards...", Gate::NotInArchive | Gate::NotForDens, Opens<CUnitAwards>(WholePack),
                "Record the awards that the pack has earned"),
        {},
        Graduate(),
    });
}

// Every entry has Gate::None, so help can be read with no usable database. HasFAQ is handed over
// as a function, not called here, which leaves the question of showing the FAQ entry to whoever
// reads the table.
Command HelpMenu()
{
    return Submenu("&Help", {
        Command("&Contents...", Gate::None, ShowHelpContents,
                "How to do each job").Key("F1"),
        Command("View Users &Manual...", Gate::None, ShowManual,
                "All of the help as one document"),
        Command("View LN-Roamer User's Ma&nual...", Gate::None, ShowRoamerManual),
        Command("&Frequently Asked Questions (FAQs)...", Gate::None, ShowFAQ).ShownIf(HasFAQ),
        {},
        Command("&License Agreement...", Gate::None, ShowLicense,
                "The libraries that Lanternova uses, and their licenses"),
        Command("&Tip Of The Day...", Gate::None, ShowTipOfTheDay,
                "Short tips on using Lanternova"),
        {},
        Command("&About...", Gate::None, Opens<CAboutDlg>(),
                "The program's version"),
    });
}

} // namespace
// clang-format on

const std::vector<Command>& CommandTable()
{
    // Built on the first call and kept until the program ends. The braces fix the order of the
    // menus, left to right. Letters must differ across this row too: Activities has A, so Adults
    // takes d and Advancement v; File has F, so Fundraisers takes n. No builder may call
    // CommandTable, because entering this initialization again from within itself is undefined.
    static const std::vector<Command> menus{FileMenu(),        ActivitiesMenu(),  AdultsMenu(),
                                            AdvancementMenu(), FundraisersMenu(), ReportsMenu(),
                                            ScoutsMenu(),      UnitMenu(),        HelpMenu()};
    // Returned by reference because the main window keeps const Command pointers beside its
    // actions. The vector is const and never grows, so those addresses hold; pointers into a
    // returned copy would dangle.
    return menus;
}
