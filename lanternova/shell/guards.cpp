/*
 * Decides, between a command's gate and its handler, whether the command goes on. Each guard
 * returns true to continue, after checking rights, locked fields or a password, or after showing a
 * notice. Some notices can stop the command, and others are only shown. The guards for reports
 * share two helpers that differ in the fields they ask for.
 */
#include "lanternova/shell/guards.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/comms/mail/email_schedule.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/data/rules/protected_fields.h"

#include <QGuiApplication>

namespace {

bool MayReportToCouncil(const QString& reportName)
{
    // CheckProtectedFields answers true to refuse, hence the negation. The notice comes after it,
    // so a user who is refused does not see it, and it cannot change the result.
    return !CheckProtectedFields(
               {ProtectedField::SSN, ProtectedField::DOB, ProtectedField::DriversLicense, ProtectedField::SpecialNeeds},
               "Social Security Number\nDate of Birth\nDrivers License\nSpecial Needs Description", reportName) &&
           NoteScoutNET();
}

bool MaySeeEveryField(const QString& reportName)
{
    // The check covers whatever ProtectedFields holds, but the names are typed out: a field added
    // there needs its line here too.
    return !CheckProtectedFields(
        {ProtectedFields.begin(), ProtectedFields.end()},
        "Social Security Number\nDate of Birth\nDrivers License\nMedical Other\nSpecial Needs Description\nRemarks",
        reportName);
}

} // namespace

bool MayAddScouts()
{
    return CheckAddDeleteMembers(MemberChange::Scouts);
}

bool MayAddAdults()
{
    return CheckAddDeleteMembers(MemberChange::Adults);
}

bool MayImport()
{
    return CheckAddDeleteMembers(MemberChange::Import);
}

bool MayImportAfterWarning()
{
    // The right is checked first, so the warning appears only to a user who may import.
    return MayImport() && ShowFYINotice(Notice::ImportingData, true);
}

bool KnowsAdministratorPassword()
{
    // Another user is asked even for the default password, or he could give himself every right.
    const StoredPassword& password = DBAccess.AccessPassword[DB_ACCESS::Administrator];
    // The question is skipped only for an administrator whose password is still the default. Once
    // it has been changed, the administrator is asked too.
    return (DBAccess.IsAdministrator() && password.Plain() == DefaultAdministratorPassword()) ||
           CheckPassword(password.encoded, "Please enter the administrator password.");
}

bool LocateLetterkite()
{
    // A reference into the preferences: each folder accepted below is in them at once, and so is
    // the default filled in here, even if the user then gives up.
    auto& stored = Preferences.mail.outboxFolder;
    if (stored.IsEmpty())
        stored = JoinPath(FileDir[DataSet::Program], "Letterkite");
    bool ask = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    // The exchange yields the Ctrl state once and then false. With Ctrl held the first pass asks
    // even if index.mailer is found; after that only the file decides, so a wrong folder brings
    // the question back.
    while (std::exchange(ask, false) || !FileExists(stored, "index.mailer")) {
        Message("Unable to locate Letterkite program. Please specify the correct location where you installed the "
                "Letterkite on your system.");
        // A copy, so that a cancelled prompt leaves the stored folder alone.
        QString folder = stored;
        if (!GetPath(folder, "Letterkite Schedule Management",
                     "Please enter the location of the Letterkite Scheduler on your system."))
            return false;
        stored = folder;
    }
    return true;
}

bool FindOutbox()
{
    return OfferNewOutbox() && LocateLetterkite();
}

bool AcceptsActivityDeletion()
{
    return ShowFYINotice(Notice::DeleteActivities, true);
}

bool AcceptsDisclaimer()
{
    return ShowFYINotice(Notice::PermissionFormDisclaimer, true);
}

bool NoteFundraiserPricing()
{
    // The answer is ignored: this notice informs and does not stop the command.
    ShowFYINotice(Notice::FundraiserPricing);
    return true;
}

bool NoteScoutNET()
{
    ShowFYINotice(Notice::ScoutNETInterface);
    return true;
}

bool MayGraduate()
{
    return MaySeeEveryField("Eagle Application Assistance");
}

bool MayTransfer()
{
    // Archived data are refused before the field check, so the user is not asked about fields for
    // a transfer that cannot take place.
    if (FileSet != DataSet::Archive)
        return MaySeeEveryField("Member Transfer");
    Message("This option not available when working with Archived data. Scouts/adults must be retrieved back into the "
            "active unit before they can be transferred. After transferring, you should re-archive these members.");
    return false;
}

bool MayPlanTour()
{
    // The notice is shown only once the field check has passed, and here its answer counts.
    return !CheckProtectedFields({ProtectedField::DriversLicense}, "Drivers License", "Tour Permit Assistance") &&
           ShowFYINotice(Notice::TourPermitAssistance, true);
}

bool MayRecharter()
{
    return MayReportToCouncil("Annual Recharter");
}

bool MayEnroll()
{
    return MayReportToCouncil("Additional Enrollment");
}
