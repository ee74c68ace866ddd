/*
 * Drives the preferences sheet from the File menu and checks what its pages do to globals, stored
 * records and reports. Tests launch the program, fill pages by caption, answer the messages in
 * order and close with OK or Cancel. Reread(), Stored and StoredAdult look at what reached the
 * files, while plain globals show what is in effect in memory.
 */
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/text/unit_formats.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/rules/notices.h"
#include "tests/support/pack.h"

struct PreferencesSheet : Pack {
    Leader& Open() { return leader.Menu("File", "Preferences..."); }
};

TEST_F(PreferencesSheet, ANewAreaCodeReplacesOnlyTheOldOne)
{
    UnitInfo.defaultAreaCode = "434";
    ASSERT_TRUE(UnitInfo.Write());
    // One number has the default code 434 and the other 804, so a change to 540 must rewrite
    // phones[0] and leave phones[1] alone.
    const int adult = AddAdult("Clark", "Cy", [](ADULT_DATA& record) {
        record.phones = {{{PhoneType::Home, "434", "555-0100"}, {PhoneType::Work, "804", "555-0101"}}};
    });
    Launch();
    // A refusal leaves the sheet open, which is why the next lines go on without calling Open()
    // again.
    Open().Fill("Area Code:", "43").Press("OK").Answer("Area code must be 3 digits");
    leader.Tick("U.S. phone/zip format", false).Fill("Country Code:", "4a").Press("OK").Answer("must be all digits");
    leader.Tick("U.S. phone/zip format").Fill("Area Code:", "540").Press("OK").Answer("New Area Code", "Yes");

    EXPECT_EQ(DefaultAreaCode, "540");
    EXPECT_EQ(StoredAdult(adult).phones[0].areaCode, "540");
    EXPECT_EQ(StoredAdult(adult).phones[1].areaCode, "804");
}

TEST_F(PreferencesSheet, ARefusedPageKeepsTheOthersFromBeingStored)
{
    Launch();
    Open().Fill("City:", "Afton").Press("Background").Fill("Image:", "pack.png").Press("Default Settings");
    leader.Press("OK").Answer("must be a BMP, JPG, or GIF");
    // The refusal also brings the leader back to the field at fault.
    EXPECT_EQ(leader.Focused(), "Image:");
    leader.Press("Cancel").Answer("Save changes?", "No");
    // Afton was valid, yet it must not reach UnitInfo, because OK stores either every page or
    // none.
    EXPECT_EQ(UnitInfo.defaultCity, "");
}

TEST_F(PreferencesSheet, EveryPageTakesEffectAndIsKept)
{
    const int scout = AddScout("Adams", "Albert", {.fill = [] { ScoutData.name.nickname = "Al"; }});
    Launch();
    Preferences.noticeSeen[int(Notice::PaperSaver)] = 1;
    Open().Tick("Prompt for data backup on program exit").Tick("Use formal name on lists/reports");
    leader.Press("Reactivate System Messages").Answer("Reset System Messages");
    // 300 is beyond a colour component's 255, so red ends as FF in the #FF0060 expected below.
    leader.Press("Background").Choose("Color:", "Blue, Dark").Enter("Red:", "300");
    leader.Press("Page Settings").Fill("Left:", "1.25");
    leader.Press("Report Fonts").Press("Title...").Choose("Size:", "20").Press("OK");
    leader.Press("Hidden Fields").Tick("Hide Phones").Press("OK");

    // Checked before Reread(), so the index in memory must already have gone from the nickname Al
    // to the formal Albert.
    EXPECT_EQ(ScoutIndex.first[scout], "Albert");
    EXPECT_TRUE(FileContent(BackgroundFile()).contains("#FF0060"));
    Reread();
    EXPECT_TRUE(Preferences.promptForBackup && Preferences.hide.phones);
    EXPECT_FALSE(Preferences.noticeSeen[int(Notice::PaperSaver)]);
    ASSERT_TRUE(StartReport());
    // Margins are held in hundredths, 1.25 becoming 125, and font sizes in tenths, 20 becoming
    // 200.
    EXPECT_EQ(Report.Margins().left, 125);
    EXPECT_EQ(Report.fonts.size[int(FontSlot::Title)], 200);
}

TEST_F(PreferencesSheet, ARestrictedUserChangesOnlyHisOwnComputer)
{
    BecomeUser({.readOnly = true, .locked = {ProtectedField::DOB}});
    Launch();
    Open();
    for (const char* caption : {"City:", "Area Code:", "School:", "Phone type #3:", "Include area code on reports"})
        EXPECT_FALSE(leader.Enabled(caption)) << caption;
    leader.Tick("Use large toolbar buttons", false).Press("Hidden Fields");
    // A field locked for the user appears as hidden, and he cannot untick it.
    EXPECT_TRUE(leader.Ticked("Hide DOB") && !leader.Enabled("Hide DOB") && leader.Shows("NOTE:"));
    leader.Press("OK");
    EXPECT_FALSE(Stored<PREFERENCES>().largeToolbar);

    BecomeDenUser(0);
    Open().Answer("can only be set at the Pack System level");
    EXPECT_TRUE(leader.Enabled("School:") && !leader.Enabled("City:"));
}
