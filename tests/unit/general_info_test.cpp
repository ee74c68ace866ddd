/*
 * Tests the windows for the pack's general information and for the awards of pack and dens: what
 * they ask about, and when an edit reaches the stored record. Missing data brings a question,
 * where Yes leads back to the window and No saves what is there. Tests that are not about the
 * expiration date fill it in beforehand where they need to save, since without it OK is refused.
 */
#include "lanternova/unit/general_info.h"

#include "kvl/foundation/files/photos.h"
#include "lanternova/unit/unit_awards.h"
#include "tests/support/empty_pack.h"

using testing::ElementsAre;

using GeneralInfo = EmptyPack;

TEST_F(GeneralInfo, MissingDataIsAQuestionNotARefusal)
{
    leader.Open<CPackGeneralInfo>(true);
    EXPECT_EQ(leader.Focused(), "Expiration:");
    // The expiration date is the one field here that must be given; for the others there is a
    // question.
    leader.Press("OK").Answer("Charter Expiration required");
    leader.Fill("Expiration:", "12/31/27").Fill("District Name:", "Monticello").Fill("Charter Organization:", "PTA");
    // Saving by way of Cancel asks the same question as OK. Yes puts the cursor in the field that
    // is missing, and the record still has no district.
    leader.Press("Cancel").Answer("Save changes?", "Yes").Answer("Charter Address", "Yes");
    EXPECT_EQ(leader.Front()->focusWidget(), leader.Find("Charter Address"));
    EXPECT_EQ(Stored<UNIT_INFO>().district, "");

    leader.Press("OK").Answer("Missing Data", "No");
    Reread();
    EXPECT_EQ(UnitInfo.charterExpiration, "20271231");
    EXPECT_EQ(UnitInfo.district, "Monticello");
}

TEST_F(GeneralInfo, EditsDroppedAfterTheQuestionLeaveNoTrace)
{
    leader.Open<CPackGeneralInfo>().Fill("Expiration:", "12/31/27").Press("OK").Answer("Missing Data", "Yes");
    leader.Press("Cancel").Answer("Save changes?", "No");
    // The record in memory must be untouched too, not just the stored one.
    EXPECT_EQ(UnitInfo.charterExpiration, "");
}

TEST_F(GeneralInfo, TheCenturyIsAskedOnlyWhenItCouldBeEither)
{
    UnitInfo.charterExpiration = "20271231";
    const struct {
        // A null typed leaves the field alone, and a null choice means that no question is
        // expected. The order matters: the last case opens the window on the 1925 that the case
        // before it stored, and must keep it without asking again.
        const char *typed, *choice, *stored;
    } cases[] = {
        {"2/8/55", nullptr, "19550208"},
        {"2/8/2015", nullptr, "20150208"},
        {"2/8/25", "02/08/1925", "19250208"},
        {nullptr, nullptr, "19250208"},
    };
    for (const auto& [typed, choice, stored] : cases) {
        leader.Open<CPackGeneralInfo>();
        if (typed)
            leader.Fill("Original Charter Date:", typed);
        leader.Press("OK");
        if (choice)
            leader.Expect("Confirm Date").Press(choice).Press("OK");
        leader.Answer("Missing Data", "No");
        EXPECT_EQ(Stored<UNIT_INFO>().originalCharterDate, stored);
    }
}

TEST_F(GeneralInfo, OnlyWebAddressesAreOpenedAndOnlyPackUsersSave)
{
    BecomeDenUser(0);
    leader.Open<CPackGeneralInfo>().Fill("Website Address", "file:///bin/sh").Press("Website:").Answer("Unable");
    leader.Fill("Website Address", "pack123.example").Press("Website:");
    EXPECT_THAT(Opened(), ElementsAre(QUrl("http://pack123.example")));
    EXPECT_FALSE(leader.Enabled("Locked"));
}

TEST_F(GeneralInfo, TheOldPhotoGoesOnlyOnceTheNewOneIsStored)
{
    // PutFile gives the path, and the empty file is then overwritten with a real picture, which
    // also serves as the source of the new photo.
    const QString old = PutFile("home/Data/Photo/Unit000.bmp", "");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(old) && QImage(old).save(Path("logo.jpg")));
    UnitInfo.photoKind = BmpPhoto;
    UnitInfo.charterExpiration = "20271231";
    leader.Open<CPackGeneralInfo>().Press("Unit Photo...").Press("Browse").PickFile(Path("logo.jpg")).Press("OK");
    // Yes leads back to the window, so the record still points to the old photo and the file must
    // still exist.
    leader.Press("OK").Answer("Missing Data", "Yes");
    EXPECT_TRUE(QFile::exists(old));

    leader.Press("OK").Answer("Missing Data", "No");
    // The path is built from the stored kind of photo, so record and file are checked together.
    EXPECT_TRUE(QFile::exists(GetPhotoPath(Stored<UNIT_INFO>().photoKind, "Unit", 0)));
    EXPECT_FALSE(QFile::exists(old));
}

using UnitAwards = EmptyPack;

TEST_F(UnitAwards, AreStoredInOrderWithTheirCenturies)
{
    // Slot 7 leaves a gap in front, which saving must close: the award ends up in slot 2, and its
    // year stays 1930.
    UnitInfo.packAwardNames[7] = "Veteran Unit";
    UnitInfo.packAwardDates[7] = "19300601";
    leader.Open<CUnitAwards>(WholePack).Fill("Award:", "Quality Unit").Press("OK").Answer("Date required");
    // With an award typed in, OK adds it and leaves the window open, so the test goes on in it.
    leader.Fill("Date:", "12/31/27").Press("OK");
    leader.Fill("Award:", "quality unit").Press("Add").Answer("Duplicate - Add anyway?", "No");
    leader.Fill("Award:", "Quality").Fill("Date:", "1/1/26").Press("Add");
    // A C in place of a date is stored as "Complete".
    leader.DoubleClick("Quality").Expect("Enter Date").Fill("Quality", "C").Press("OK").Press("OK");

    Reread();
    EXPECT_THAT(std::span(UnitInfo.packAwardNames).first(4),
                ElementsAre("Quality", "Quality Unit", "Veteran Unit", ""));
    EXPECT_THAT(std::span(UnitInfo.packAwardDates).first(4), ElementsAre("Complete", "20271231", "19300601", ""));
    EXPECT_EQ(UnitInfo.packAwardNames[7], "");
}

TEST_F(UnitAwards, EachDenHasItsOwn)
{
    DefineDen(1, DenLevel::Wolf);
    DefineDen(9, DenLevel::Bear);
    // A pack user first chooses a den, while the den user below comes straight to his own. Den 9
    // is titled Den 10.
    leader.Start(EditDenAwards).Choose(DenDisplayName(9)).Press("Select").Expect("Den 10-Bear Awards");
    leader.Fill("Award:", "Summertime").Fill("Date:", "9/1/26").Press("Add").Press("OK");
    EXPECT_EQ(Stored<UNIT_INFO>().denAwardNames[9][0], "Summertime");

    BecomeDenUser(1);
    leader.Start(EditDenAwards).Expect("Den 2-Wolf Awards");
    // Empty, because the award given above belongs to den 9 alone.
    EXPECT_THAT(leader.Entries("Awards"), ElementsAre());
}
