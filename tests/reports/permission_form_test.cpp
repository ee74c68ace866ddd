/*
 * Works the permission form dialog as a leader would and checks what comes out: printed slips,
 * remembered options and saved body texts. A test puts its dens, scouts, activities or .pfb files
 * in place, opens the form through OpenForm or the activity editor, fills it in and prints.
 * Printing leaves the pages in Report and stores the form's options in Preferences, so both are
 * looked at afterwards.
 */
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/reports/engine.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "tests/reports/sample_pack.h"

#include <QDir>

namespace {

using namespace testing;

class PermissionForms : public SamplePack {
protected:
    Leader& OpenForm()
    {
        // The disclaimer comes up ahead of the form and has to be answered first. Returning the
        // leader lets a test carry on its chain in the form.
        OpenReport("Forms", "Permission Forms...").Answer("Permission Form Disclaimer");
        return leader.Expect("Permission Form");
    }

    // The slips as pages of lines.
    QStringList PrintPages()
    {
        Print();
        return ReportPages();
    }

    QString BodyFile(const QString& name) const { return CustomFolder() + '/' + name + ".pfb"; }
};

TEST_F(PermissionForms, WithNobodyPickedOneBlankSlipIsPrintedInEitherLanguage)
{
    Launch();
    // Starts at 1 so that the 0 expected after printing shows that the blank slip cleared it.
    Preferences.reports.permissionForm.groupByDen = 1;
    OpenForm();
    EXPECT_EQ(leader.Value("Display:"), " All Scouts");
    EXPECT_EQ(leader.Value("Members"), "") << "a blank slip unless scouts are picked";
    EXPECT_EQ(leader.Value("Body"), "Default");
    EXPECT_THAT(leader.Value("Body Text"), HasText("Boy Scouts of America"));

    const QStringList english = PrintPages();
    ASSERT_EQ(english.size(), 1);
    const QString& slip = english[0];
    EXPECT_THAT(slip, HasText("\nPermission Slip\n"));
    EXPECT_THAT(slip, HasText("As the parent or legal guardian of _________________________ , I hereby give my"));
    EXPECT_THAT(slip, HasText("with Pack 123."));
    // The three-argument arg() fills every use of a marker in one pass: %1 is the activity line of
    // 27 underscores, %2 the 35 for a location, used three times, and %3 the 10 for a time.
    EXPECT_THAT(slip, HasText(QString("Location\nActivity: | %1 | %2\nDeparture Time: | %3 | Date: | __/__/__ | %2\n"
                                      "Return Time: | %3 | Date: | __/__/__ | %2")
                                  .arg(QString(27, '_'), QString(35, '_'), QString(10, '_'))))
        << "what is left open is a line to write on";
    EXPECT_THAT(slip, HasText("Signed: ______________________________  Date: _______________\n(Parent or Guardian)"));
    EXPECT_FALSE(Report.perMember);
    EXPECT_EQ(Preferences.reports.permissionForm.groupByDen, 0) << "there is no den to group a blank slip by";
    EXPECT_FALSE(leader.Ticked("Group by den"));

    // The default body follows the language, so its text changes at once. Text typed by the leader
    // does not, as a later test shows.
    leader.Tick("Spanish");
    EXPECT_THAT(leader.Value("Body Text"), HasText("primeros auxilios"));
    const QString spanish = PrintPages().join('\n');
    for (const char* text : {"Permiso de Salida", "Como padre o custodio legal de _________________________ ,",
                             "con la Tropa", "Salida:", "Partida Hora: | __________ | Fecha: | __/__/__",
                             "Regreso Hora:", "Localizacion", "Firma:", "( padre o custodio legal )"})
        EXPECT_THAT(spanish, HasText(text));
    EXPECT_EQ(Preferences.reports.permissionForm.language, 1);
}

TEST_F(PermissionForms, ALongBodyRunsOnToAPageThatIsStillTheScouts)
{
    QString body;
    for (int line = 1; body.size() < 3000; ++line)
        body += QString("%1. Each scout brings water, a hat, sunscreen and a packed lunch.\n").arg(line, 2);
    body = body.left(3000);
    // On disk the 45 newlines become CR LF, 3045 bytes in all. The form has to turn them back for
    // its text to equal the body.
    PutFile("home/User Defined/Long.pfb", body.toLatin1().replace("\n", "\r\n"));
    {
        // The whole record is read, changed and written back, so Joe's other data stays as it was.
        // A need is set without a description to see that its label is printed all the same.
        SCOUT_DATA scout = StoredScout(joe);
        scout.medical.specialNeeds = 2;
        scout.medical.allergies = "Peanuts";
        ASSERT_TRUE(scout.Write(joe));
    }
    OpenForm().Choose("Body", "Long").Tick("Include medical info");
    leader.Choose("Members", "Smith,   Joe");
    EXPECT_EQ(leader.Value("Body Text"), body);

    const QStringList pages = PrintPages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[1], HasText("(Parent or Guardian)"));
    const QString text = pages.join('\n');
    const qsizetype medical = text.indexOf("Medical Information");
    // The medical part has to follow the signature. If it is missing, indexOf gives -1, which is
    // greater than no other result, so this fails too.
    EXPECT_GT(medical, text.indexOf("Signed: ______________________________  Date: _______________\n"
                                    "(Parent or Guardian)"));
    // Searching from the heading onwards keeps the slip's own text from matching by chance.
    const QString after = text.mid(medical);
    EXPECT_THAT(after, HasText("Health Form on File: | No"));
    EXPECT_THAT(after, HasText("Allergies: | Peanuts"));
    EXPECT_THAT(after, HasText(QString(SpecialNeeds[2]) + ':')) << "a category without a description";
    EXPECT_TRUE(Report.perMember);
    EXPECT_EQ(Report.key, "PF");
    // The page the body runs on to has to carry Joe's id as well, not just the one his slip starts
    // on.
    for (const REPORT_PAGE& page : Report.pages)
        EXPECT_EQ(page.member.id, joe);
}

TEST_F(PermissionForms, SlipsGroupedByDenNameTheirDen)
{
    // Dens count from 0 here but from 1 on screen, so this is Den 2. It has no scouts.
    DefineDen(1, DenLevel::Bear, "Owls");
    // A den without scouts gives a message, whereas all scouts with nobody picked gives a blank
    // slip.
    OpenForm().Choose("Display:", DenDisplayName(1)).Press("OK").Answer("No data qualifies for this report.");
    // Going back to all scouts picks nobody, so they are selected before printing.
    leader.Choose("Display:", " All Scouts").Press("Select All").Tick("Group by den");
    const QStringList pages = PrintPages();
    // Den order puts the Smiths of Den 1 first and Al, who has no den, last; by name alone Brown
    // would lead.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0],
                HasText("Permission Slip (Den 1-Wolf Foxes Den)\nAs the parent or legal guardian of Joe Smith,"));
    EXPECT_THAT(pages[1],
                HasText("Permission Slip (Den 1-Wolf Foxes Den)\nAs the parent or legal guardian of Sam Smith,"));
    EXPECT_THAT(pages[2], HasText("Permission Slip (Unassigned Den)\nAs the parent or legal guardian of Al Brown,"));
    std::vector<int> owners;
    for (const REPORT_PAGE& page : Report.pages)
        owners.push_back(page.member.id);
    EXPECT_THAT(owners, ElementsAre(joe, sam, al)) << "each slip is mailed to its own scout's family";
    EXPECT_EQ(Preferences.reports.permissionForm.groupByDen, 1);

    leader.Choose("Display:", DenDisplayName(0));
    EXPECT_EQ(leader.Value("Members"), "Smith,   Joe\nSmith,   Sam") << "a den's scouts are all picked";
}

TEST_F(PermissionForms, BodiesAreKeptByNameAndChosenByTheirWholeName)
{
    PutFile("home/User Defined/Camping.pfb", "Tents\r\nand tarps");
    // One character over the limit: the body is still listed by name, but choosing it is refused.
    PutFile("home/User Defined/Huge.pfb", QByteArray(MaxLayoutText + 1, 'x'));
    OpenForm().Fill("Body Text", "Bring a sleeping bag.\nAnd a torch.");
    leader.Press("Save...").Expect("Permission Form Body");
    EXPECT_EQ(leader.Value("Enter Form Name"), "New Body Text");
    // The name is cut at its dot, so "Camp.out" is kept as Camp.pfb. By the same rule ".out"
    // leaves no name at all and is refused below.
    leader.Fill("Enter Form Name", "Camp.out").Press("OK");
    EXPECT_EQ(FileContent("home/User Defined/Camp.pfb"), "Bring a sleeping bag.\r\nAnd a torch.");
    EXPECT_THAT(leader.Entries("Body"), ElementsAre("Default", "Camp", "Camping", "Huge"));
    EXPECT_EQ(leader.Value("Body"), "Camp");

    leader.Tick("Spanish");
    EXPECT_EQ(leader.Value("Body Text"), "Bring a sleeping bag.\nAnd a torch.") << "typed text stays";
    leader.Choose("Body", "Camping");
    EXPECT_EQ(leader.Value("Body Text"), "Tents\nand tarps");
    leader.Choose("Body", "Camp");

    leader.Press("Save...").Fill("Enter Form Name", ".out").Press("OK");
    leader.Answer("Unable to create file. File name may be invalid.");
    // A folder that already bears the file's name makes the save fail, though the name itself is a
    // good one.
    ASSERT_TRUE(QDir().mkpath(BodyFile("busy")));
    leader.Press("Save...").Fill("Enter Form Name", "busy").Press("OK");
    leader.Answer("Unable to create file. File name may be invalid.");
    {
        // The disk is full for this block alone. The failed save must leave the earlier Camp.pfb
        // whole and the typed text in the form.
        const FullDisk full;
        leader.Fill("Body Text", "Nothing left").Press("Save...").Fill("Enter Form Name", "Camp").Press("OK");
        leader.Answer("Unable to create file. File name may be invalid.");
    }
    EXPECT_EQ(FileContent("home/User Defined/Camp.pfb"), "Bring a sleeping bag.\r\nAnd a torch.");
    EXPECT_EQ(leader.Value("Body Text"), "Nothing left");

    // Choosing Camp again loads its file over the unsaved text, which gives the refused Huge a
    // known text to leave alone.
    leader.Choose("Body", "Camp").Choose("Body", "Huge").Answer("Unable to read the permission form body Huge.");
    EXPECT_EQ(leader.Value("Body Text"), "Bring a sleeping bag.\nAnd a torch.") << "left as it was";

    leader.Choose("Body", "Camp").Press("Delete").Answer("Delete Camp?", "Yes");
    EXPECT_FALSE(QFile::exists(BodyFile("Camp")));
    EXPECT_TRUE(QFile::exists(BodyFile("Camping"))) << "not the name that merely begins alike";
    EXPECT_EQ(leader.Value("Body"), "Default");
    // Spanish is still ticked, so falling back to the default body brings its Spanish text.
    EXPECT_THAT(leader.Value("Body Text"), HasText("primeros auxilios"));
    leader.Press("Delete").Answer("No permission form body selected.");
}

TEST_F(PermissionForms, TheRememberedBodyIsChosenByItsPlaceAndDefaultWhenItIsGone)
{
    PutFile("home/User Defined/Hike.pfb", "Boots");
    Launch();
    // The preference is a place in the list: 0 is Default and 1 the first saved body, here Hike.
    Preferences.reports.permissionForm.body = 1;
    OpenForm();
    EXPECT_EQ(leader.Value("Body"), "Hike");
    EXPECT_EQ(leader.Value("Body Text"), "Boots");
    leader.Press("Cancel");

    // With two entries in the list, place 5 is past its end. The form shows Default, and printing
    // stores 0 in place of the 5.
    Preferences.reports.permissionForm.body = 5;
    OpenForm();
    EXPECT_EQ(leader.Value("Body"), "Default");
    leader.Press("Select All");
    Print();
    EXPECT_EQ(Preferences.reports.permissionForm.body, 0);
}

TEST_F(PermissionForms, TheActivityEditorPresetsItsOutingAndWhoGoes)
{
    AddActivity("Hiking", "20260612", {.den = 0, .start = "9:00 AM", .end = "3:00 PM", .location = "Lake Anne"});
    // No end time and no den, but a scout of its own: the pack outing should pick Al alone, while
    // the den outing picks the whole den.
    AddActivity("Camping", "20260612", {.start = "5:00 PM", .location = "Camp Snyder", .amount = 40, .scouts = {al}});
    Launch().Menu("Activities", "Activity Management...").Choose("Display Pack/Den:", DenDisplayName(0));
    // This way in shows no disclaimer, so OpenForm is not used.
    leader.Press("Edit/Review").Press("Permission Slip...").Expect("Permission Form");
    EXPECT_EQ(leader.Value("Display:"), "Den 1-Wolf Foxes");
    EXPECT_EQ(leader.Value("Members"), "Smith,   Joe\nSmith,   Sam");
    EXPECT_EQ(leader.Value("Activity Type"), "Hiking");
    EXPECT_EQ(leader.Value("Activity Location"), "Lake Anne");
    EXPECT_EQ(leader.Value("Departure Date"), "06/12/26");
    EXPECT_EQ(leader.Value("Return Date"), "06/12/26");
    EXPECT_EQ(leader.Value("Departure Time"), "9:00 AM");
    EXPECT_EQ(leader.Value("Departure Location"), "");
    // The first Cancel leaves the form and the second the activity editor, back to the list of
    // activities.
    leader.Press("Cancel").Press("Cancel");

    leader.Choose("Display Pack/Den:", "Pack").Press("Edit/Review").Press("Permission Slip...");
    leader.Expect("Permission Form");
    EXPECT_EQ(leader.Value("Display:"), " All Scouts");
    EXPECT_EQ(leader.Value("Members"), "Brown,   Al");
    EXPECT_EQ(leader.Value("Return Date"), "06/16/26") << "the fifth day of the camp";
    const QStringList pages = PrintPages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(pages[0], HasText("of Al Brown, I hereby"));
    EXPECT_THAT(pages[0],
                HasText("Activity: | Camping | Camp Snyder\nDeparture Time: | 5:00 PM | Date: | 06/12/26 | _"));
    // The missing end time is left as a line to write on, although the return date is known.
    EXPECT_THAT(pages[0], HasText("Return Time: | __________ | Date: | 06/16/26 | _"));
}

} // namespace
