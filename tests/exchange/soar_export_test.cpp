/*
 * Drives the SOAR export through the menu and reads the written file back, undoing the XOR
 * scramble itself so that the program's routine is not used to check its own output. The plain
 * text is cut into titled sections, whose header and rows are split at commas, and cells are then
 * found by heading or by position. Two further tests go below the menu: one reads the plain text
 * that BuildSOARFile returns, the other scrambles four bytes with a key stored as a setting.
 */
#include "kvl/platform/settings.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/exchange/other_programs/soar_export.h"
#include "tests/exchange/delimited_pack.h"

#include <QDirIterator>

namespace {

using namespace testing;

class SOARExport : public DelimitedPack {
protected:
    // Applies the key byte by byte, starting over at its end; since XOR undoes itself, this
    // restores the text if the key is the one the export used. The file must end in a line break
    // and hold no bare line feed. That final break makes split yield an empty last string, which
    // is dropped.
    QStringList Unscrambled(const QString& name, const QByteArray& key = "Qe7TzN2wKbX5hMd9UaRc") const
    {
        QByteArray bytes = FileContent(name);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(bytes[i] ^ key[i % key.size()]);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
        QStringList lines = QString::fromLatin1(bytes).split("\r\n");
        lines.removeLast();
        return lines;
    }
    // A section runs from the line whose first cell is the title up to the next line whose first
    // cell is made of capitals and blanks, so rows that begin with a number stay in. An absent
    // title fails the expectation and gives an empty list.
    static QStringList Section(const QStringList& lines, const QString& title)
    {
        const auto start =
            std::ranges::find_if(lines, [&](const QString& line) { return line.section(',', 0, 0) == title; });
        EXPECT_NE(start, lines.end()) << title.toStdString();
        QStringList section;
        for (auto line = start; line != lines.end(); ++line) {
            if (line != start && QRegularExpression("^[A-Z ]+(,|$)").match(*line).hasMatch())
                break;
            section << *line;
        }
        return section;
    }
    bool AnyFileNamed(const QString& name) const
    {
        for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            if (files.nextFileInfo().fileName().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

TEST_F(SOARExport, WritesFourSectionsScrambledAndNoPlainCopy)
{
    ScoutData.Read(tom);
    ScoutData.ssn = "123-45-6789";
    ScoutData.remarks = "Allergic to bees,\r\nbring pen";
    ASSERT_TRUE(ScoutData.Write(tom));
    AddAdult("Lee", "Pat", [](ADULT_DATA& adult) {
        adult.ssn = "987-65-4321";
        adult.leader = 0;
    });
    // A comma kept in this label would add a column to the header; the heading is expected below
    // as "Shirt Size".
    UnitInfo.scoutLabels.text[0] = "Shirt, Size";
    ASSERT_TRUE(UnitInfo.Write());
    Launch().Menu("File", "Export", "SOAR...").Fill("Path:", Path("council/soar")).Press("OK");
    // Looked for twice, while the success message still waits for its answer and again after it.
    EXPECT_FALSE(AnyFileNamed("SOAR.tmp"));
    leader.Answer("SOAR export successful.");
    EXPECT_FALSE(AnyFileNamed("SOAR.tmp"));

    const QStringList lines = Unscrambled("council/soar/SOAR.xfr");
    const QStringList scouts = Section(lines, "SCOUTS");
    ASSERT_EQ(scouts.size(), 2);
    const QStringList header = scouts[0].split(',');
    const QStringList tomCells = scouts[1].split(',');
    EXPECT_EQ(tomCells.size(), header.size() + 1);
    EXPECT_EQ(tomCells[header.indexOf("Last Name")], "Smith Jr");
    EXPECT_EQ(tomCells[header.indexOf("SSN")], "");
    EXPECT_EQ(tomCells[header.indexOf("Date of Birth")], "01/05/18");
    EXPECT_EQ(tomCells[header.indexOf("Home Phone")], "703-555-1234");
    // The comma and the line break would each split the row, so they are taken out with nothing
    // put in their place.
    EXPECT_EQ(tomCells[header.indexOf("Remarks")], "Allergic to beesbring pen");
    EXPECT_EQ(header.indexOf("Shirt Size"), header.indexOf("Remarks") + 19);
    EXPECT_THAT(header.mid(header.size() - 4), ElementsAre("ParRecno", "AdultLink1", "AdultLink2", "AdultLink3"));

    const QStringList adults = Section(lines, "ADULTS");
    ASSERT_EQ(adults.size(), 2) << "every adult, leader or not";
    EXPECT_EQ(adults[1].split(',').size(), adults[0].split(',').size());
    EXPECT_EQ(adults[1].split(',')[adults[0].split(',').indexOf("SSN")], "");
    EXPECT_EQ(adults[0].split(',').last(), "Empty Field");

    const QStringList advancement = Section(lines, "ADVANCEMENT");
    EXPECT_THAT(advancement, ElementsAre("ADVANCEMENT", _));
    EXPECT_EQ(advancement[1].split(',').size(), 1 + 6 + 7 + 40 + 1);
    const QStringList progress = Section(lines, "INDIVIDUAL PROGRESS");
    ASSERT_EQ(progress.size(), 2);
    const QStringList cells = progress[1].split(',');
    const RankDef& bobcat = AdvancementDefs.OfRank(Rank::Bobcat);
    // One cell and thirty more come first, so cell 31 is the first of the rank's requirements.
    EXPECT_EQ(cells.size(), 1 + 30 + (bobcat.last - bobcat.first + 1) + 1);
    EXPECT_EQ(cells[31], AdvancementDefs.requirements[bobcat.first].Label().replace('\t', ' '));
}

TEST_F(SOARExport, AWebelosCandidateNeedsHisBadges)
{
    const RankDef& bear = AdvancementDefs.OfRank(Rank::Bear);
    const RankDef& webelos = AdvancementDefs.OfRank(Rank::Webelos);
    const int max = AddScout("Cole", "Max", {.fill = [&] {
                                 // One Webelos requirement is done and the rest are open: the
                                 // dated one is expected in cell 1, the undated ones from cell 31
                                 // on.
                                 Advancement.requirementDates[bear.last] = "20250101";
                                 Advancement.requirementDates[webelos.first] = "20250601";
                             }});
    const std::optional<QByteArray> plain = BuildSOARFile();
    ASSERT_TRUE(plain);
    const QStringList lines = QString::fromLatin1(*plain).split("\r\n");
    const QStringList progress = Section(lines, "INDIVIDUAL PROGRESS");
    // The comma after the number keeps scout 1 from matching the row of scout 12.
    const auto maxLine = std::ranges::find_if(
        progress, [&](const QString& text) { return text.startsWith(QString::number(max) + ","); });
    ASSERT_NE(maxLine, progress.end());
    const QStringList cells = maxLine->split(',');
    EXPECT_EQ(cells[1], AdvancementDefs.requirements[webelos.first].Label().replace('\t', ' '));
    EXPECT_EQ(cells[2], "");
    // Seven undated requirements and the three badges, which are named for what they may be.
    EXPECT_EQ(cells.size(), 1 + 30 + (webelos.last - webelos.first) + 3 + 1 + 1);
    EXPECT_FALSE(cells[31 + 3].isEmpty());
}

TEST_F(SOARExport, TheKeyIsASetting)
{
    EXPECT_TRUE(StoreSetting("Keys/SOAR", "AB"));
    const QByteArray scrambled = ScrambleSOAR("AAAA");
    // 'A' is 0x41 and 'B' is 0x42, so XOR with the repeated key gives 0, 3, 0, 3. The length is
    // passed because the literal alone would end at its first zero byte.
    EXPECT_EQ(scrambled, QByteArray("\0\3\0\3", 4));
    EXPECT_EQ(ScrambleSOAR(scrambled), "AAAA");
}

} // namespace
