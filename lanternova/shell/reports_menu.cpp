/*
 * Builds the Reports menu as a tree of Command values, with one function for each submenu and
 * ReportsMenu to join them. An entry ties a caption to a Gate, to the function that runs the
 * report and, for most entries, to a line of help text; a few chain a further condition with Guard
 * or OnlyLDS. The Run functions are handed over without being called, so building the menu starts
 * no report. The functions share no state, and each call makes its submenu anew from the literals
 * written here.
 */
#include "lanternova/shell/command_table.h"

#include "lanternova/exchange/recharter/recharter.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/adults/adult_reports.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/custom/custom_reports.h"
#include "lanternova/reports/forms/forms.h"
#include "lanternova/reports/fundraisers/fundraiser_reports.h"
#include "lanternova/reports/general/general_reports.h"
#include "lanternova/reports/labels/label_reports.h"
#include "lanternova/reports/members/member_reports.h"
#include "lanternova/shell/guards.h"

// clang-format off
namespace {

// Every entry carries Gate::NotInArchive, as the fundraiser reports do, whereas the adult and
// advancement reports use Gate::Sound. Give a new activity report the same gate, so that it is
// available under the same conditions as its neighbours.
Command ActivityReports()
{
    // The ampersand marks a caption's access key, which should be unique within its submenu. That
    // explains the odd positions: "Activities By &Type" has T, so the tour permit takes O, and
    // "&Individual Participation" has I, so the single activity report takes N. Check the whole
    // list before you add or rename an entry. The tour permit is also the one entry here with a
    // Guard on top of its gate.
    return Submenu("&Activities", {
        Command("Activities By &Type...", Gate::NotInArchive, RunActivitiesByType,
                "Lists activity details for a specific type, including scout/adult attendance matrix"),
        Command("Activity &List...", Gate::NotInArchive, RunActivityList,
                "List of activities selected by type and date"),
        Command("&Attendance Matrix...", Gate::NotInArchive, RunAttendanceMatrix,
                "Spreadsheet report showing scout/adult attendance at selected activities"),
        Command("I&ndividual Activity...", Gate::NotInArchive, RunIndividualActivity,
                "Single activity report includes all details and attendance information on selected activity"),
        Command("&Individual Participation...", Gate::NotInArchive, RunIndividualParticipation,
                "Individual scout/adult report showing all activities attended and activity totals"),
        Command("&Participation Summary...", Gate::NotInArchive, RunParticipationSummary,
                "Scout/adult participation summary report including activity 'amount' totals or attendance percentages"),
        Command("T&our Permit Assistance", Gate::NotInArchive, RunTourPermit,
                "Create a detailed attachment for the BSA Tour permit").Guard(MayPlanTour),
        Command("&Unit Activity Totals", Gate::NotInArchive, RunActivityTotals,
                "Lists total activity attendance for each member of the unit"),
        Command("Unit &Calendar", Gate::NotInArchive, RunUnitCalendar,
                "List or calendar style report displaying unit activities"),
    });
}

// All the entries use Gate::Sound and none has a Guard. The empty entry sets the personal data
// report apart from the lists and worksheets below it.
Command AdultReports()
{
    // The help text may be left out, as for RunTrainingStatus, whose entry ends with the function.
    // Three captions begin with the word Training and are told apart by their access keys: L for
    // the list, M for the matrix and T for the status details.
    return Submenu("A&dult Members", {
        Command("&Individual Personal Data...", Gate::Sound, RunAdultPersonalData,
                "Lists all personal information for selected adult(s)"),
        {},
        Command("General Purpose &Worksheet...", Gate::Sound, RunAdultWorksheet,
                "Custom report with user selectable column headers"),
        Command("&Have/Need Awards/Training...", Gate::Sound, RunAdultsHavingNeeding,
                "List of adults who have/need a selected award/training course"),
        Command("Leader &Phone List...", Gate::Sound, RunLeaderPhoneList,
                "Lists phone and other contact information on all adults"),
        Command("Leader &Roster...", Gate::Sound, RunLeaderRoster,
                "Roster of adult leaders"),
        Command("Training &List...", Gate::Sound, RunAdultTrainingList,
                "List of training courses for each adult"),
        Command("Training &Matrix", Gate::Sound, RunAdultTrainingMatrix,
                "Spreadsheet showing completion status of adult training courses"),
        Command("&Training Status Details...", Gate::Sound, RunTrainingStatus),
        Command("&User Defined Fields/Remarks...", Gate::Sound, RunAdultUserFields,
                "Report containing personal data remarks and user defined fields"),
    });
}

// Three empty entries divide this list into four groups. The last group holds only the Faith in
// God report, the one entry in the whole menu that is marked OnlyLDS. Keep that mark if you move
// the entry, since its gate is the same Gate::Sound that its neighbours have and does not single
// it out.
Command AdvancementReports()
{
    // Four entries deal with Webelos activity badges and have similar names:
    // RunActivityBadgeMatrix, RunActivityBadgesInProgress, RunActivityBadgeProgressMatrix and,
    // further down, RunActivityBadgeDetails. Their access keys are A, G, M and W. When you change
    // one, go by the function, because the captions are easily mixed up. The Guard with
    // NoteScoutNET belongs to the pack and den awards entry alone.
    return Submenu("Awards/Ad&vancement", {
        Command("Advancement &Summary...", Gate::Sound, RunAdvancementSummary,
                "Summary of advancement for a specific time period"),
        Command("&Badge Progress Report...", Gate::Sound, RunBadgeProgress,
                "Spreadsheet showing completion status for a particular badge"),
        Command("&Cub/Webelos Advancement Record...", Gate::Sound, RunAdvancementRecord,
                "Cub/Webelos advancement record for selected scout(s)"),
        Command("&Tiger Advancement Record...", Gate::Sound, RunTigerRecord,
                "Tiger advancement record for selected scout(s)"),
        Command("Webelos &Activity Badge Matrix...", Gate::Sound, RunActivityBadgeMatrix),
        Command("Webelos Activity Badges in Pro&gress...", Gate::Sound, RunActivityBadgesInProgress,
                "Shows status of Activity Badge(s) in progress, grouped by scout or badge"),
        Command("Webelos Activity Badge Progress &Matrix...", Gate::Sound, RunActivityBadgeProgressMatrix,
                "Spreadsheet report listing each scout(s) completion status toward a specific Activity Badge"),
        {},
        Command("Tiger/Cub/Webelos &Den Record...", Gate::Sound, RunDenRecord,
                "Den-level summary of scout advancement"),
        Command("&Pack/Den Awards w/ 4403...", Gate::Sound, RunPackDenAwards,
                "Everything needed to conduct your Awards Banquet, including awards list, awards summary and unit advancement report").Guard(NoteScoutNET),
        Command("Scouts Ha&ving/Needing...", Gate::Sound, RunScoutsHavingNeeding,
                "List of scouts who have/need a selected award/training course"),
        {},
        Command("Academic/Sports Awards Details...", Gate::Sound, RunAcademicSportsDetails,
                "Belt loops and pins of selected scout(s), with the requirements still open or complete"),
        Command("Wolf/Bear &Elective Details...", Gate::Sound, RunElectiveDetails,
                "Wolf and Bear elective credits and parts of selected scout(s)"),
        Command("&Rank Award Details...", Gate::Sound, RunRankAwardDetails,
                "Rank requirements of selected scout(s), with the sub-requirements still open or complete"),
        Command("&Webelos Activity Badge Details...", Gate::Sound, RunActivityBadgeDetails,
                "Activity badges of selected scout(s), with the requirements still open or complete"),
        {},
        Command("&Faith in God Details...", Gate::Sound, RunFaithInGodDetails,
                "Faith In God dates and requirements of selected scout(s)").OnlyLDS(),
    });
}

// All three entries need Gate::NotInArchive, like the activity reports.
Command FundraiserReports()
{
    // The first entry reports on selected scouts, and the two after the empty entry on one
    // selected fundraiser. A new report belongs on the side that matches what its user has to
    // select.
    return Submenu("&Fundraiser", {
        Command("&Individual Sales...", Gate::NotInArchive, RunIndividualSales,
                "Detailed fundraiser sales/payment information for selected scout(s)"),
        {},
        Command("&Payment Summary...", Gate::NotInArchive, RunPaymentSummary,
                "Matrix showing all payment information for selected fundraiser, including account balances still outstanding"),
        Command("Sales &Matrix...", Gate::NotInArchive, RunSalesMatrix,
                "Matrix showing all sales for selected fundraiser"),
    });
}

// Five of the six entries use Gate::Sound. The labels for points of contact use Gate::NotInArchive
// instead, the gate that the reports in POCReports and the blank POC form also have.
Command LabelReports()
{
    // RunCustomLabels serves two entries, and its argument tells them apart: false for Custom
    // Labels, true for Return Address. The lambdas fix that argument now and make the call only
    // when the command runs; writing RunCustomLabels(true) without a lambda would call it while
    // the menu is being built. They capture nothing, so they hold no reference that could go
    // stale. RunAdultLabels is wrapped in the same way, to be called without arguments.
    return Submenu("Labels/Envelopes", {
        Command("A&dults...", Gate::Sound, [] { RunAdultLabels(); },
                "Mailing labels for selected adults"),
        Command("Custom &Fields...", Gate::Sound, RunFieldLabels),
        Command("&Custom Labels...", Gate::Sound, [] { RunCustomLabels(false); },
                "Custom mailing labels allowing you to enter up to 5 lines of information to print on each label"),
        Command("&Points Of Contact...", Gate::NotInArchive, RunPOCLabels,
                "Mailing labels for selected POCs"),
        Command("&Return Address...", Gate::Sound, [] { RunCustomLabels(true); },
                "Mailing labels with unit's return address"),
        Command("&Scouts...", Gate::Sound, RunScoutLabels,
                "Mailing labels for selected scouts"),
    });
}

// Both reports carry Gate::NotInArchive. The rule is not the same for everything about points of
// contact: the category list in OtherReports has Gate::Sound.
Command POCReports()
{
    // The caption "&Individual Personal Data..." also stands in AdultReports and GeneralReports,
    // each time with another function. A caption alone therefore does not identify a command; it
    // takes the submenu as well.
    return Submenu("&Points Of Contact", {
        Command("&Individual Personal Data...", Gate::NotInArchive, RunPOCPersonalData,
                "Lists all personal information for selected POC(s)"),
        {},
        Command("POC &List...", Gate::NotInArchive, RunPOCList,
                "Lists selected POCs filtered by specific category or skills/interests"),
    });
}

// The one submenu here that holds another. Submenu returns a Command just as the plain entries are
// Commands, so Council Recharter can stand in the list between two reports.
Command GeneralReports()
{
    // The two council entries combine Gate::NotInArchive with Gate::NotForDens, and each has its
    // own Guard, MayRecharter or MayEnroll. Access keys count separately for each submenu, so R
    // and A inside Council Recharter do not clash with the R of the pack roster or the A of the
    // awards list outside it. Within this long list most obvious letters are in use: the phone
    // list has P, so the photo directory takes H, and the physical exams, with both gone, take Y.
    return Submenu("&Scout/Unit General", {
        Command("&Individual Personal Data...", Gate::Sound, RunScoutPersonalData,
                "Lists all personal information for selected scout(s)"),
        Command("&User Defined Fields/Remarks...", Gate::Sound, RunScoutUserFields,
                "Report containing personal data remarks and user defined fields"),
        {},
        Command("&Birthday List...", Gate::Sound, RunBirthdayList,
                "Birthday list for scout/adults"),
        Submenu("&Council Recharter", {
            Command("Annual &Recharter...", Gate::NotInArchive | Gate::NotForDens, RunAnnualRecharter,
                    "Annual unit recharter report for council (ScoutNET)").Guard(MayRecharter),
            Command("&Additional Enrollment...", Gate::NotInArchive | Gate::NotForDens, RunAdditionalEnrollment,
                    "Submit new scout/adult members to council (ScoutNET)").Guard(MayEnroll),
        }),
        Command("&Den Roster...", Gate::Sound, RunDenRoster,
                "Scout roster, grouped by den"),
        Command("&Email List...", Gate::Sound, RunEmailList,
                "List of all scout, parent and adult email addresses"),
        Command("General Purpose Matri&x...", Gate::Sound, RunGeneralMatrix,
                "Multi-use data collection spreadsheet with user-defined columns"),
        Command("General Purpose &Worksheet...", Gate::Sound, RunGeneralWorksheet,
                "Custom report with user selectable column headers"),
        Command("&Medical/Special Needs...", Gate::Sound, RunMedicalList,
                "Lists medical information/emergency contact for selected scouts/adults"),
        Command("Pack/Den &Phone List...", Gate::Sound, RunPhoneList,
                "Lists phone and other contact information on all scouts/parents"),
        Command("Pack/Den Unit &Awards List...", Gate::Sound, RunUnitAwardsList,
                "List of awards earned by the unit and selected dens"),
        Command("P&hoto Directory...", Gate::Sound, RunPhotoDirectory,
                "Photo directory of scouts and adults in the unit"),
        Command("Pack &Roster...", Gate::Sound, RunPackRoster,
                "Roster of scouts/adults"),
        Command("Ph&ysical Exam Status...", Gate::Sound, RunPhysicalExams,
                "List of scouts/adults and status of Class 1, 2, 3 physicals"),
        Command("&Service Years...", Gate::Sound, RunServiceYears,
                "List of scouts/adults and highest service star as of specified date"),
        Command("Unit &General Information", Gate::Sound, RunUnitGeneralInfo,
                "Lists all unit general information"),
        Command("Unit &Vehicles...", Gate::Sound, RunUnitVehicles,
                "Lists all vehicle information for selected scouts/adults"),
    });
}

// The two captions match entries in LabelReports, but the functions differ: RunCustomAdults and
// RunCustomScouts here, RunAdultLabels and RunScoutLabels there.
Command CustomReports()
{
    return Submenu("C&ustom", {
        Command("A&dults...", Gate::Sound, RunCustomAdults,
                "List style report for adults including user selected data fields"),
        Command("&Scouts...", Gate::Sound, RunCustomScouts,
                "List style report for scoults including user selected data fields"),
    });
}

// Several of these forms have a counterpart that prints a member's data. The Cub/Webelos and Tiger
// captions are even the same as in AdvancementReports; here they run the functions whose names end
// in Form. Take care not to swap them, for the compiler may well accept either one.
Command Forms()
{
    // Permission Forms is the one entry with a Guard, AcceptsDisclaimer. The POC form has
    // Gate::NotInArchive and the others Gate::Sound, so the gate follows the kind of member and
    // not the fact that the form is blank.
    return Submenu("Fo&rms", {
        Command("A&dult Personal Data", Gate::Sound, RunAdultDataForm,
                "Blank adult personal data collection form"),
        Command("&Cub/Webelos Advancement Record...", Gate::Sound, RunAdvancementRecordForm,
                "Blank Cub/Webelos scout individual advancement form"),
        Command("&POC Personal Data", Gate::NotInArchive, RunPOCDataForm,
                "Blank POC personal data collection form"),
        Command("Permission &Forms...", Gate::Sound, RunPermissionForm,
                "Permission slips for an outing, blank or for selected scouts").Guard(AcceptsDisclaimer),
        Command("&Scout Personal Data", Gate::Sound, RunScoutDataForm,
                "Blank scout personal data collection form"),
        Command("&Tiger Advancement Record...", Gate::Sound, RunTigerRecordForm,
                "Blank Tiger scout individual advancement form"),
    });
}

// These entries list definitions and groups and not the records of single members. All of them use
// Gate::Sound and no Guard.
Command OtherReports()
{
    // "Member Group List..." has no ampersand and so no marked access key. A, C and S are taken by
    // the other three entries.
    return Submenu("O&ther", {
        Command("&Adult System Definitions...", Gate::Sound, RunAdultDefinitions,
                "List of adult special awards, training courses and leadership positions defined in the system"),
        Command("Member Group List...", Gate::Sound, RunMemberGroupsList,
                "List of grouped members for selected group(s)"),
        Command("POC &Category List", Gate::Sound, RunPOCCategoryList,
                "Lists all POC categories"),
        Command("&Scout Special Awards", Gate::Sound, RunScoutSpecialAwardsList,
                "List of scout special awards, training courses and leadership positions defined in the system"),
    });
}

} // namespace

// A braced list is evaluated from left to right, and the entries keep that order: seven submenus
// by subject, an empty entry, then the custom reports, the forms and the rest. A new submenu needs
// both its own function above and a call in this list, or it will not appear.
Command ReportsMenu()
{
    // The access keys of the submenus are set in their own functions but must be unique together,
    // at this level. Activities has A, so the adults take D, and the awards, with A and D both
    // gone, take V. Labels/Envelopes has no marked letter. Look at all ten captions before you
    // change one of them.
    return Submenu("&Reports", {
        ActivityReports(), AdultReports(), AdvancementReports(), FundraiserReports(),
        LabelReports(), POCReports(), GeneralReports(),
        {},
        CustomReports(), Forms(), OtherReports(),
    });
}
// clang-format on
