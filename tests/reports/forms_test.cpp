/*
 * Opens the blank forms from the Forms menu and matches the text of the finished report. Form
 * opens a command, waits for the first page, closes the window and returns the lines; ReportText
 * gives the same report as one string for counting. Global records such as UnitInfo and UserList
 * are prepared before the form is opened, because captions and skills come from them. A place to
 * write on is a run of underscores, so the tests pin down the widths and numbers of such runs.
 */
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/user_list.h"
#include "tests/reports/sample_pack.h"

#include <QRegularExpression>

namespace {

using namespace testing;

class BlankForms : public SamplePack {
protected:
    QStringList Form(const QString& command)
    {
        OpenReport("Forms", command).Expect("(Page 1 of").Press("Close");
        // The lines are read after Close, so the report's contents have to outlast the window that
        // showed them.
        return ReportLines();
    }
};

} // namespace

TEST_F(BlankForms, TheScoutFormHasItsBlanksAndTheUnitsOwnFields)
{
    UnitInfo.scoutLabels.text[1] = "Shirt Size";
    ASSERT_TRUE(UnitInfo.Write());
    const QStringList lines = Form("Scout Personal Data");
    EXPECT_THAT(lines, IsSupersetOf<QString>({"Scout Personal Data Collection Form",
                                              "Name: | " + QString(40, '_') + " | Nickname: | " + QString(20, '_'),
                                              "Father: | " + QString(30, '_') + " | Mother: | " + QString(30, '_')}));
    EXPECT_THAT(lines, Contains(HasText("Class 1 Phys: | __/__/__")));
    EXPECT_THAT(lines, Contains(HasText("Shirt Size")));
    EXPECT_THAT(lines, Not(Contains(HasText("Health Form A"))));
}

TEST_F(BlankForms, TheAdultFormLeavesOutFieldsWithoutCaptions)
{
    const QStringList lines = Form("Adult Personal Data");
    EXPECT_THAT(lines, IsSupersetOf<QString>({"Adult Personal Data Collection Form", "Sex: | M / F",
                                              "Prior Service: | From | To | Unit # | Council #",
                                              "Training Courses | Special Awards"}));
    EXPECT_THAT(lines, Contains(HasText("Health Form A: | __/__/__")));
}

TEST_F(BlankForms, ThePOCFormOffersTheSkillsAndRoomForMore)
{
    UserList.pocSkills = {};
    UserList.pocSkills[0] = "Camping";
    ASSERT_TRUE(UserList.Write());
    // The comma operator runs Form for its effect, drops its lines and only then reads the text,
    // so ReportText sees the report just made.
    const QString text = (Form("POC Personal Data"), ReportText());
    EXPECT_THAT(text, HasText("POC Personal Data Collection Form"));
    EXPECT_THAT(text, HasText("Skills/Interests"));
    EXPECT_THAT(text, HasText("_____ | Camping"));
    // The lookahead refuses a run longer than twenty, so only blanks of exactly that width count.
    // One row holds Camping and six stay blank, seven in all.
    EXPECT_EQ(text.count(QRegularExpression("_____ \\| _{20}(?!_)")), 6) << "one skill leaves room for six more";
}

TEST_F(BlankForms, TheCubWebelosRecordFollowsTheDefinitionsAndLeavesTheScoutInMemoryAlone)
{
    // The scout last read keeps the old handbook, which has no required Citizen badge.
    Launch();
    // Both values are set in memory and not written, so the checks at the end notice a report that
    // reads or resets the shared Advancement record for its own use.
    Advancement.newWebelosHandbook = 0;
    Advancement.dennerStart[0] = DateText("20250102");
    const QStringList lines = Form("Cub/Webelos Advancement Record...");
    const QString text = ReportText();
    EXPECT_THAT(lines, IsSupersetOf<QString>({"Cub/Webelos Advancement Record", "Scout: | " + QString(30, '_')}));
    const auto bear = std::ranges::find_if(lines, [](const QString& line) { return line.endsWith("| Bear"); });
    ASSERT_NE(bear, lines.end()) << "Bear heads the second column";
    EXPECT_THAT(bear->split(" | ").first(), "Bobcat");
    // The next check reads the line below the column heads as bear[1], so that line has to exist.
    ASSERT_NE(bear + 1, lines.end());
    EXPECT_THAT(bear[1], HasText("| God  (1 required) | [Elect]"));
    for (const char* group : {"Country  (3 required)", "Family  (4 required)", "Self  (4 required)"})
        EXPECT_THAT(text, HasText(group));
    EXPECT_THAT(text, HasText("__/__/__ | [__]"));
    EXPECT_THAT(lines,
                IsSupersetOf<QString>({"Wolf Electives | Bear Electives", "Wolf Arrow Points | Bear Arrow Points"}));
    EXPECT_THAT(text, HasText("Gold: | __/__/__ | Silver: | __/__/__ | Gold: | __/__/__ | Silver: | __/__/__"));
    EXPECT_EQ(text.count("Leadership | Denner: | __/__/__ - __/__/__ | Asst Denner: | __/__/__ - __/__/__"), 2);
    for (const char* webelos : {"Webelos Activity Badges", "Compass Points", "Arrow of Light",
                                "- | Fitness (P) | __/__/__", "- | Citizen (C) | __/__/__", "- | Emblem | __/__/__"})
        EXPECT_THAT(text, HasText(webelos));
    EXPECT_THAT(lines, IsSupersetOf<QString>({"Academic/Sports Awards", "Special Awards"}));
    EXPECT_EQ(text.count(QString(20, '_') + " | __/__/__"), 36);
    EXPECT_EQ(Advancement.newWebelosHandbook, 0);
    EXPECT_EQ(Advancement.dennerStart[0], DateText("20250102"));
}

TEST_F(BlankForms, TheTigerRecordShowsEveryElectiveSlotAndTheBeads)
{
    const QStringList lines = Form("Tiger Advancement Record...");
    const QString text = ReportText();
    EXPECT_THAT(lines, IsSupersetOf<QString>({"Tiger Advancement Record", "Tiger Electives", "Tiger Track Beads"}));
    // An underscore is a word character, so the boundaries match a run of exactly three and pass
    // over the wider blanks.
    EXPECT_EQ(text.count(QRegularExpression("\\b___\\b")), ElectiveSlots) << "a check blank for every slot";
    const qsizetype second = text.indexOf("___ | Elective 2 |");
    EXPECT_NE(second, -1);
    // Sorted as plain text, "Elective 10" would come before "Elective 2".
    EXPECT_LT(second, text.indexOf("___ | Elective 10 |")) << "numbers in names go by value";
    EXPECT_EQ(text.count("Bead: | __/__/__"), 12);
    EXPECT_EQ(text.count(QString(20, '_') + " | __/__/__"), 24);
}
