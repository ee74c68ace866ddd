/*
 * Sets up a user or a preference in a pack without members and calls the rule functions directly,
 * comparing their verdicts. Messages that a refusal raises are queued beforehand with
 * leader.WillAnswer, in the order in which they come up. The notice is a dialog that has to be
 * worked while the call waits, so it runs inside leader.Start.
 */
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/data/rules/protected_fields.h"
#include "tests/support/empty_pack.h"

namespace {

using AccessRules = EmptyPack;

TEST_F(AccessRules, ADenLeaderSavesOnlyHisOwnDen)
{
    DefineDen(0, DenLevel::Wolf);
    const int own = AddScout("Smith", "Tom", {.den = 0});
    const int other = AddScout("Brown", "Al");
    BecomeDenUser(0);
    EXPECT_TRUE(ConfirmSaveScoutData(own, false) && CheckDenAccess(0, true) &&
                CheckAddDeleteMembers(MemberChange::Scouts));
    EXPECT_FALSE(ConfirmSaveScoutData(other, true));

    // Both sides of the || below run, because the first returns false, so the second text belongs
    // to den 1.
    leader.WillAnswer("not allowed to update pack level data").WillAnswer("associated with their specific den");
    EXPECT_FALSE(ConfirmSavePackData(true) || CheckDenAccess(1, true));
    leader.WillAnswer("authorization to add or delete members").WillAnswer("Members may only be imported");
    EXPECT_FALSE(CheckAddDeleteMembers(MemberChange::Adults) || CheckAddDeleteMembers(MemberChange::Import));

    BecomeReadOnlyUser();
    leader.WillAnswer("System Locked");
    EXPECT_FALSE(ConfirmSaveScoutData(own, true));
}

TEST_F(AccessRules, ALockedFieldIsMaskedBlankedAndKept)
{
    const QString ssn = "123-45-6789";
    Preferences.hide.birthDate = 1;
    EXPECT_EQ(DisplayProtectedField(ProtectedField::DOB, "03/05/09"), "********");
    EXPECT_EQ(DisplayProtectedField(ProtectedField::DOB, "03/05/09", Audience::Export), "03/05/09");

    // The preference for this field is switched off next, so the mask can come only from the
    // user's own lock.
    BecomeUser({.locked = {ProtectedField::SSN}});
    Preferences.hide.ssn = 0;
    EXPECT_EQ(DisplayProtectedField(ProtectedField::SSN, ssn), "***********");
    // A field hidden by preference still exports in full, but a locked one exports as empty text.
    EXPECT_EQ(DisplayProtectedField(ProtectedField::SSN, ssn, Audience::Export), "");
    ScoutData.ssn = ssn;
    // Storing the blank that a locked user was given must not erase the number.
    SetProtectedField(ProtectedField::SSN, ScoutData.ssn, "");
    EXPECT_EQ(ScoutData.ssn, ssn);

    EXPECT_FALSE(CheckProtectedFields({ProtectedField::DOB}, "Date of Birth", "Birthday List"));
    leader.WillAnswer("The Annual Recharter Report includes");
    EXPECT_TRUE(CheckProtectedFields({ProtectedField::DOB, ProtectedField::SSN}, "Both", "Annual Recharter"));
}

TEST_F(AccessRules, ANoticeThatWasTurnedOffLetsTheCommandThrough)
{
    bool goesOn = true;
    leader.Start([&] { goesOn = ShowFYINotice(Notice::ImportingData, true); });
    // The unticked box is remembered although Cancel ends the dialog, so the second call returns
    // true without one.
    leader.Expect("Importing Data").Tick("Display this dialog in the future", false).Press("Cancel");
    EXPECT_FALSE(goesOn);
    EXPECT_TRUE(ShowFYINotice(Notice::ImportingData, true));
}

} // namespace
