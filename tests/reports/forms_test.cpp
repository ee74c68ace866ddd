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
    const QString text = (Form("POC Personal Data"), ReportText());
    EXPECT_THAT(text, HasText("POC Personal Data Collection Form"));
    EXPECT_THAT(text, HasText("Skills/Interests"));
    EXPECT_THAT(text, HasText("_____ | Camping"));
    EXPECT_EQ(text.count(QRegularExpression("_____ \\| _{20}(?!_)")), 6) << "one skill leaves room for six more";
}
