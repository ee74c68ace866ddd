#include "kvl/foundation/dialogs/tip_of_the_day.h"
#include "kvl/foundation/widgets/check_list.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/links.h"
#include "kvl/foundation/widgets/persistent_frame.h"
#include "kvl/foundation/widgets/progress.h"
#include "kvl/platform/settings.h"
#include "tests/support/scratch.h"

namespace {

using testing::ElementsAre;

class SharedControls : public Scratch {};

TEST_F(SharedControls, LinksOpenWebAndMailAddressesOnly)
{
    auto* bar = new CProgressBar;
    FormDialog form("Links");
    form.SetContent(Stack{CHyperlinkEditBox("Website:", {}, LinkMenu::Web),
                          CHyperlinkEditBox("Email:", {}, LinkMenu::Mail),
                          CStaticLink("Q & A", "https://example.org/faq"), CStaticTool("Why?", "Because."), bar});
    bar->SetRange(0, 2);
    bar->Increment();
    leader.Start([&] { form.DoModal(); }).Press("Q & A");
    leader.Fill("Website:", "file:///bin/sh").RightClick("Website:").Menu("Visit website...").Answer("Unable to open");
    leader.Fill("Website:", " example.org ").RightClick("Website:").Menu("Visit website...");
    leader.Fill("Email:", "a@example.org").RightClick("Email:").Menu("Send Email...").Press("OK");
    EXPECT_THAT(Opened(),
                ElementsAre(QUrl("https://example.org/faq"), QUrl("http://example.org"), QUrl("mailto:a@example.org")));
}

TEST_F(SharedControls, LinkedEntriesAreTickedTogetherAndCountAsAChange)
{
    CCheckListControl list("Requirements", {{"Swim", 1}, {"Hike", 2}, {"float", 1}, {"Cook", 3}, {"Tie knots", 4}},
                           {.multiColumn = true, .sorted = true, .linkedChecks = true, .rows = 3});
    FormDialog form("Credit");
    form.SetContent(list.SetColumnWidth(-2));
    leader.Start([&] { form.DoModal(); });
    list.SetCheck(3);
    EXPECT_FALSE(form.Changed());
    leader.Choose("Swim");
    EXPECT_THAT(list.CheckedData(), ElementsAre(3, 1, 1));
    leader.Key(Qt::Key_Space).Press("Cancel").Answer("Save changes?", "No");
    EXPECT_THAT(list.CheckedData(), ElementsAre(3));
}

TEST_F(SharedControls, ProgressCountsFromItsMinimumAndStopsAtItsEnds)
{
    CProgressBar bar;
    bar.Increment();
    EXPECT_EQ(bar.Text(), "0%");
    bar.SetRange(100, 300, 50);
    bar.Increment();
    EXPECT_EQ(bar.Text(), "25%");
    bar.Increment(INT_MAX);
    EXPECT_EQ(bar.Text(), "100%");
    bar.Decrement(999);
    EXPECT_EQ(bar.Current(), 100);

    CStatus status("Backup");
    leader.Start([&] { status.SetStatus("Erasing Files..."); });
    EXPECT_TRUE(leader.Shows("Erasing Files..."));
    leader.Start([&] { status.SetStatus({}); });
    EXPECT_EQ(leader.Front(), nullptr);
}

TEST_F(SharedControls, TipsWrapAroundAndGoOnNextTime)
{
    CTipOfTheDay dialog{.current = 99};
    const auto show = [&] { dialog.DoModal(); };
    EXPECT_FALSE(leader.Start(show).Enabled(">>"));
    EXPECT_EQ(leader.Key(Qt::Key_Return).Front(), nullptr);

    dialog.tips = {{"Dates", "Press T for today."}, {"Backups", "Back up weekly."}, {"Dens", "Name your dens."}};
    EXPECT_EQ(leader.Start(show).Press("<<").Value("Tip"), "Name your dens.");
    leader.Press(">>").Press(">>").Tick("Display tips at startup", false).Press("Print tips...");
    EXPECT_EQ(std::tuple(dialog.current, dialog.showAtStartup, dialog.printRequested), std::tuple(2, false, true));
}

TEST_F(SharedControls, TheMainWindowComesBackWhereItWasButOnAScreen)
{
    const auto reopen = [] {
        CPersistentFrame frame;
        frame.ActivateFrame();
        return std::pair(frame.normalGeometry(), frame.isMaximized());
    };
    EXPECT_EQ(reopen(), std::pair(QRect(20, 20, 580, 380), true));
    EXPECT_EQ(Setting("Window size/Rect"), "0020 0020 0600 0400");

    EXPECT_TRUE(StoreSetting("Window size/Maximized", "0"));
    const std::pair<const char*, QRect> cases[] = {{"0100 0050 0800 0550", {100, 50, 700, 500}},
                                                   {"-12000 0050 -11300 0550", {0, 50, 700, 500}},
                                                   {"0100 junk", {20, 20, 580, 380}}};
    for (const auto& [saved, rect] : cases) {
        EXPECT_TRUE(StoreSetting("Window size/Rect", saved));
        EXPECT_EQ(reopen(), std::pair(rect, false)) << saved;
    }
}

TEST_F(SharedControls, ASecondStartRaisesTheFirstUntilThatHasEnded)
{
    auto first = std::make_unique<CPersistentFrame>();
    ASSERT_TRUE(first->ClaimInstance());
    leader.Start([&] { first->showMinimized(); });
    EXPECT_FALSE(CPersistentFrame().ClaimInstance());
    leader.WaitUntil([&] { return !first->isMinimized(); });
    first.reset();
    EXPECT_TRUE(CPersistentFrame().ClaimInstance());
}

} // namespace
