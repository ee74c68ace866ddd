/*
 * Checks the award card settings dialog, the printed cards and the award labels against a list of
 * awards built by hand. A test adds entries to the fixture's list, starts a print function through
 * leader, answers its windows in the order they come up and then reads the report. Results pass
 * through the globals Report and Preferences and the card options, so a check has to follow the
 * step that sets them.
 */
#include "kvl/foundation/files/pictures.h"
#include "kvl/reports/engine.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/award_card_options.h"
#include "lanternova/data/rules/award_card_types.h"
#include "lanternova/reports/awards/award_cards.h"
#include "tests/support/empty_pack.h"
#include "tests/support/report_pages.h"

#include <QImageReader>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pack 57's awards night: Tom Smith of the Wolf den, and the list that the awards report would have left.
class AwardPaper : public EmptyPack {
protected:
    AwardPaper()
    {
        DefineDen(0, DenLevel::Wolf);
        // The callback fills the global ParentData. This parent and phone come out on Tom's packet
        // label; the second Tom Smith, added without them, gets no phone and a bare "Parents:".
        tom = AddScout("Smith", "Tom",
                       {.den = 0, .fill = [] {
                            ParentData.parent1.name = {.first = "John", .last = "Smith", .nickname = "John"};
                            ParentData.homePhone = {PhoneType::Home, "703", "555-0100"};
                        }});
    }

    // The record number and first name are given separately and must belong to the same scout; the
    // last name is fixed. Use the returned reference at once, since the next Add may move the
    // entries.
    AwardEntry& Add(int scout, const QString& first, AwardKind kind, const QString& award, const QString& date)
    {
        list.entries.push_back({.kind = kind,
                                .record = scout,
                                .lastName = "Smith",
                                .firstName = first,
                                .awardName = award,
                                .date = CDate8(date)});
        return list.entries.back();
    }

    static QString WolfCard() { return GetAwardCardImagePath(AwardCardType::Wolf); }

    int tom;
    AwardList list;
    AwardPrintOptions options{.packNumber = "57"};
};

} // namespace

TEST_F(AwardPaper, CardPicturesAreStoredAsBitmapsAndABadFileKeepsTheOldOne)
{
    // 2025 x 600 is three times 675 x 200, so the stored size below shows that the picture was
    // reduced in proportion.
    const QString wolf = PutFile("wolf.jpg", Picture("wolf", {2025, 600}));
    const QString broken = PutFile("broken.jpg", "JFIF, but not a picture");
    leader.Start([] { RunAwardCardSettings(nullptr); }).Expect("Award Card Settings");

    leader.Tick("Bear").Answer("Award Card Images", "Cancel");
    EXPECT_FALSE(leader.Ticked("Bear")) << "a type without a picture cannot be printed";
    leader.Tick("Bear").Answer("Award Card Images").PickFile(broken).Answer("Unable to load image file.");
    EXPECT_FALSE(leader.Ticked("Bear"));
    EXPECT_FALSE(QFile::exists(GetAwardCardImagePath(AwardCardType::Bear)));

    leader.Tick("Wolf").Answer("Award Card Images").PickFile(wolf);
    QImageReader stored(WolfCard());
    EXPECT_EQ(stored.format(), "bmp");
    EXPECT_EQ(stored.size(), QSize(675, 200));
    // In a bitmap the two bytes at offset 28 hold the colour depth, low byte first: 0x18 0x00 is
    // 24. The length is passed because the literal contains a zero byte.
    const QByteArray picture = FileContent(WolfCard());
    EXPECT_EQ(picture.mid(28, 2), QByteArray("\x18\x00", 2)) << "24 bits a pixel";

    QWidget* frame = leader.Find("Wolf picture");
    leader.ClickAt(frame, frame->rect().center()).PickFile(broken).Answer("Unable to load image file.");
    EXPECT_TRUE(leader.Ticked("Wolf"));
    EXPECT_EQ(FileContent(WolfCard()), picture);
    EXPECT_EQ(QDir(Path("home")).entryList({"*.new.*"}), QStringList());

    // Margins are typed in inches and stored in hundredths: 0.40 becomes 40, while the refused
    // 4.01 leaves the earlier 60.
    leader.Fill("Left Margin:", "4.01").Press("OK").Answer("Left Margin");
    EXPECT_EQ(CardOptions().leftMargin, 60) << "nothing is stored before every value is sound";
    leader.Fill("Left Margin:", "0.40").Press("OK");
    EXPECT_EQ(CardOptions().leftMargin, 40);
    EXPECT_EQ(CardOptions().switches[int(AwardCardType::Wolf)], 1);
    EXPECT_EQ(CardOptions().switches[int(AwardCardType::Bear)], 0);
}

TEST_F(AwardPaper, CardsStandFourAcrossAndRefuseToBeSaved)
{
    ASSERT_TRUE(ResampleImage(PutFile("wolf.jpg", Picture("wolf", {2025, 600})), WolfCard(), 675, 500));
    CardOptions().switches[int(AwardCardType::Wolf)] = 1;
    Add(tom, "Tom", AwardKind::Rank, "003Wolf", "20260315");
    Add(tom, "Tom", AwardKind::WolfArrow, "Silver Arrow Point", "20260401"); // its type is off
    for (const char* first : {"Ben", "Cal", "Dan", "Eli"})
        Add(AddScout("Smith", first, {.den = 0}), first, AwardKind::Rank, "003Wolf", "20260315");
    const PREFERENCES before = Preferences;

    leader.Start([this] {
        if (PrintAwardCards(list, options))
            PreviewReport({}, false);
    });
    leader.Expect("(Page 1 of 1)")
        .Press("Save As")
        .Answer("This option is not available for reports that contain "
                "pictures.");
    leader.Press("Close");
    // Tom was added first but comes last: the five cards print in name order, four fill the first
    // row and he starts the second. mid(10) skips the ten text lines of that first row.
    const QString text = ReportText();
    EXPECT_THAT(text.toStdString(), HasSubstr("Ben Smith | Cal Smith | Dan Smith | Eli Smith"));
    EXPECT_THAT(ReportLines().mid(10),
                ElementsAre("[card_wolf.bmp]", "Tom Smith", "earned the", "Wolf Badge", "Den 1-Wolf",
                            "Unit: 57   Date: 03/15/26", "_________________________", "(den leader)",
                            "_________________________", "(cubmaster)"));

    const std::vector<PageLine>& lines = Report.pages[0].lines;
    ASSERT_EQ(lines.size(), 15 + 2 + 15u) << "a row, the vertical spacing, a row";
    // With a page width of 800 a card would be 200 + 22 - 25 = 197 wide, and four would take 788
    // of it.
    const int width = GetPageWidth() / 4 + 22 - 25;
    ASSERT_EQ(lines[0].cells.size(), 4u);
    for (const Cell& cell : lines[0].cells)
        EXPECT_EQ(cell.layout, ArtworkBox(Hundredths(width)));
    EXPECT_LE(4 * width, GetPageWidth());
    EXPECT_EQ(Report.settings.margins.left, 60);

    // The caller puts the report settings back; nothing else of the preferences has changed.
    EXPECT_EQ(Preferences.page.margins.left, 60);
    // These four fields may change during a preview, so they are copied back from the snapshot
    // before everything else is compared byte by byte.
    Preferences.reportWindow = before.reportWindow;
    Preferences.reportZoom = before.reportZoom;
    Preferences.page = before.page;
    Preferences.fonts = before.fonts;
    EXPECT_EQ(QByteArrayView(BytesOf(Preferences)), QByteArrayView(BytesOf(before)));

    // Without its picture a ticked card type stops the print: the function returns false, so no
    // preview follows, and the type is switched off.
    QFile::remove(WolfCard());
    leader.Start([this] { EXPECT_FALSE(PrintAwardCards(list, options)); });
    leader.Answer("One or more of the images needed for the award cards could not be located.");
    EXPECT_EQ(CardOptions().switches[int(AwardCardType::Wolf)], 0);
}

TEST_F(AwardPaper, EachScoutsPacketLabelComesBeforeHisCardLabels)
{
    // A second scout with the same name shows that entries are grouped by record number and not by
    // name.
    const int otherTom = AddScout("Smith", "Tom", {.den = 0});
    Add(tom, "Tom", AwardKind::Rank, "003Wolf", "20260315");
    Add(otherTom, "Tom", AwardKind::Rank, "006Arrow Of Light", "20260315");
    Add(tom, "Tom", AwardKind::WolfArrow, "Silver Arrow Point", "20260401");
    Add(tom, "Tom", AwardKind::TigerBead, "Tiger Track Bead", "20260401"); // no card label
    Add(otherTom, "Tom", AwardKind::Compass, "Compass Emblem", "20260401");
    Add(otherTom, "Tom", AwardKind::ActivityBadge, "Communicator (C)", "20260401");
    Add(tom, "Tom", AwardKind::Rank, "002Tiger", "20250315").flags = "P"; // handed out last year
    list.councilOrder = true;
    options.packetLabels = options.cardLabels = true;

    leader.Start([this] {
        if (RunAwardPacketLabels() && PrintAwardLabels(list, options))
            PreviewReport({}, true);
    });
    leader.Expect("Labels For Award Packets/Cards");
    EXPECT_TRUE(leader.Shows("(Current labels: 3 cols x 10 rows)"));
    leader.Press("Change Label Settings...").Choose("Label:", "20 per page  (Avery 5161)").Press("Cancel");
    leader.Answer("Save changes?", "No");
    EXPECT_TRUE(leader.Shows("(Current labels: 3 cols x 10 rows)"));
    // OK applies the new label at once, where Cancel and "No" kept the old one. The three-column
    // label is then chosen again because the expected text below is three across.
    leader.Press("Change Label Settings...").Choose("Label:", "20 per page  (Avery 5161)").Press("OK");
    EXPECT_TRUE(leader.Shows("(Current labels: 2 cols x 10 rows)"));
    leader.Press("Change Label Settings...").Choose("Label:", "30 per page  (Avery 5160)").Press("OK");

    leader.Press("OK").Fill("Starting Position:", "1").Press("OK").Expect("(Page 1 of 1)").Press("Close");
    // Read each group of five lines downwards, one label to a column. Empty cells are dropped, so
    // a line can have fewer parts than there are labels: packet labels have no fifth line, and the
    // other Tom has no phone on his third. Seven entries give five card labels, as the bead and
    // last year's Tiger rank give none.
    EXPECT_THAT(ReportLines(),
                ElementsAre("Tom  Smith | Tom  Smith | Silver Arrow Point - Wolf rank",
                            "Den 1-Wolf | earned the | Has been earned by", "(703) 555-0100 | Wolf Badge | Tom  Smith",
                            "Parents:   John Smith | Den 1-Wolf | Den 1-Wolf",
                            "Pack: 57  Date: 03/15/26 | Pack: 57  Date: 04/01/26", //
                            "Tom  Smith | Tom  Smith | Tom  Smith",
                            "Den 1-Wolf | earned the | Has met the requirements for the",
                            "Arrow Of Light | Communicator (C) Activity Badge", "Parents: | Den 1-Wolf | Den 1-Wolf",
                            "Pack: 57  Date: 03/15/26 | Pack: 57  Date: 04/01/26", //
                            "Cub Scout Pack 57 Recognizes", "Tom  Smith", "For the Compass Emblem", "Den 1-Wolf",
                            "Pack: 57  Date: 04/01/26"))
        << "two packet labels: the other Tom Smith's comes before his own awards";
}
