/*
 * Drives the password dialog through a simulated leader and checks what it refuses, what it masks
 * and which rights each profile then has. The calls chain on one leader object, so each step
 * starts from the window and focus that the step before left. Results are read from the dialog,
 * from the printed report, from live globals such as DBAccess, and from the stored file.
 */
#include "tests/support/pack.h"
#include "tests/support/report_pages.h"
#include "tests/support/window_survey.h"

namespace {

using testing::Contains;

// Each den holds one scout, so a profile tied to one den can be told from one that sees the whole
// pack.
class DatabaseManagement : public Pack {
protected:
    DatabaseManagement()
    {
        // Dens count from 0 here but from 1 on screen: den 1 is offered as "Den 2-Bear Owls".
        DefineDen(0, DenLevel::Wolf, "Foxes");
        DefineDen(1, DenLevel::Bear, "Owls");
        AddScout("Smith", "Tom", {.den = 0, .fill = [] { ScoutData.ssn = "123-45-6789"; }});
        AddScout("Jones", "Ben", {.den = 1});
    }

    Leader& Manage() { return leader.Menu("File", "Database Management/Passwords..."); }
    Leader& LogIn(const QString& password)
    {
        return leader.Menu("File", "Data Access Password...").Fill("Data Access Password:", password).Press("OK");
    }
};

TEST_F(DatabaseManagement, RefusesWhatWouldOpenOrLockThePack)
{
    // A refusal leaves the dialog open with the focus on the offending password, so each call
    // carries on from the entries that the last one left.
    const auto refused = [&](const QString& message, const QString& focus) {
        EXPECT_EQ(leader.Press("OK").Answer(message).Focused(), focus + " Password");
    };
    Launch();
    // Taken before any edit, for the byte comparison after Exit at the end.
    const QByteArray stored = FileContent("home/Data/DBAccess.ln4");
    EXPECT_FALSE(Manage().Enabled("Administrator Den") || leader.Enabled("Administrator SSN"));
    // Ticking a right for a profile that has no password is enough to be refused.
    leader.Tick("Profile 2 DOB");
    refused("Satellites must contain a name", "Profile 2");
    // A character that the field cannot hold is refused as it is typed, and named beneath the field.
    EXPECT_EQ(leader.Fill("Profile 2 Password", "who?").Value("Profile 2 Password"), "***");
    EXPECT_THAT(ShownNotes(),
                testing::ElementsAre("This password cannot hold ?. It can hold letters A to Z without accents, "
                                     "digits, blanks and the characters / - & #."));
    // Blanks around a password do not make it different: " baloo " clashes with "baloo". The clash
    // is found with page 1 showing, yet the focus must land on Profile 31, which was filled in on
    // page 2.
    leader.Fill("Profile 2 Password", "baloo").Press("Page #2").Fill("Profile 31 Password", " baloo ").Press("Page #1");
    refused("You cannot use the same password for more than one profile.", "Profile 31");
    leader.Fill("Profile 31 Password", "");
    refused("you must also change the default administrator password", "Administrator");
    // An emptied administrator password gets the same refusal as the untouched default.
    leader.Fill("Administrator Password", "");
    refused("you must also change the default administrator password", "Administrator");

    // The entries would now pass, so this shows that neither printing nor cancelling writes them
    // to the file.
    leader.Fill("Administrator Password", "akela").Press("Print...").Press("Close");
    leader.Press("Cancel").Answer("Save changes?", "No");
    Exit();
    EXPECT_EQ(FileContent("home/Data/DBAccess.ln4"), stored);
}

TEST_F(DatabaseManagement, PasswordsShowOnlyWhereTheLeaderGoes)
{
    Launch();
    Manage().Fill("Profile 1 Password", "reader");
    // The field that has the focus shows plain text.
    EXPECT_EQ(leader.Value("Profile 1 Password"), "reader") << "looked up where the leader stands";
    leader.Press("Cancel").Answer("Save changes?", "No");
    Manage();
    EXPECT_EQ(leader.Focused(), "Administrator Password");
    EXPECT_EQ(leader.Value("Administrator Password"), "*****") << "the first edit's focus shows nothing";
    // Filling Profile 1 moves the focus away, so "akela" is masked again.
    leader.Fill("Administrator Password", "akela").Fill("Profile 1 Password", "reader");
    EXPECT_EQ(leader.Value("Administrator Password"), "*****");
    leader.Press("Cancel").Answer("Save changes?", "No");
}

TEST_F(DatabaseManagement, ProfilesGetTheirRights)
{
    Launch();
    // Profile 3 gets a tick but no password. OK accepts this, and the tick is gone after the
    // restart.
    Manage().Fill("Administrator Password", "akela").Tick("Profile 3 Read Only");
    leader.Fill("Profile 1 Password", "reader").Tick("Profile 1 Read Only").Tick("Profile 1 DOB").Press("Page #2");
    leader.Fill("Profile 16 Password", "owls").Choose("Profile 16 Den", "Den 2-Bear Owls");
    EXPECT_EQ(leader.Value("Profile 16 Password"), "****");
    leader.Press("OK").Answer("Admin Password Changed", "Yes");
    // The report prints passwords in clear, with one X for each right: six for the administrator,
    // two for Profile 1.
    for (const char* line :
         {"Administrator:   akela | All Dens | X | X | X | X | X | X", "Profile 1:   reader | All Dens | X | X",
          "Profile 16:   owls | Den 2-Bear Owls", "Encryption Password: | (no encryption password specified)"})
        EXPECT_THAT(ReportLines(), Contains(line));
    leader.Press("Close");
    Restart().Expect("Lanternova");
    EXPECT_TRUE(DBAccess.IsAdministrator() && !DBAccess.AccessReadOnly[3]);

    // A read-only profile cannot open the den definitions at all, but it can open and type into
    // General Information, where the changes are then discarded.
    LogIn("reader").Menu("Unit", "Define Dens...").Answer("not available on a read-only system");
    leader.Menu("Unit", "General Information...").Fill("District Name:", "Elsewhere").Press("Cancel");
    leader.Answer("Changes will be discarded").Menu("Scouts", "Scout Management...").DoubleClick("Smith,   Tom");
    // Profile 1 was ticked for DOB and not for SSN, so the eleven characters of the number come
    // back as eleven asterisks.
    EXPECT_EQ(leader.Value("SSN:"), "***********");
    leader.CloseAll();

    // Profile 16 is tied to den 1, where Jones is; Smith is in den 0.
    LogIn("owls").Menu("Scouts", "Scout Management...");
    EXPECT_TRUE(leader.Shows("Jones") && !leader.Shows("Smith"));
    leader.CloseAll();

    // A den that is gone must not widen the profile to the whole pack.
    DefineDen(1, DenLevel::None);
    // The session still belongs to Profile 16, so the administrator password is typed before the
    // dialog opens.
    Manage().Type("akela").Press("OK").Press("Page #2").Tick("Profile 16 SSN");
    EXPECT_EQ(leader.Value("Profile 16 Den"), "");
    leader.Press("OK");
    // The den shows as blank, but saving keeps the stored number 1.
    EXPECT_EQ(Stored<DB_ACCESS>().AccessDen[16], 1);
    EXPECT_FALSE(UnitInfo.LockSSN);
}

} // namespace
