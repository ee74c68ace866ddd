/*
 * Runs the program's main window inside the test process and makes each launch resemble a new
 * process: the old window goes, the global records and folders are reset, and a new frame starts
 * through the leader. Preferences set in memory are lost at that reset, which is why the
 * constructor writes its own to disk.
 */
#include "tests/support/pack.h"

#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/upward_calls.h"
#include "lanternova/shell/application.h"
#include "lanternova/shell/main_frame.h"

Pack::Pack()
{
    DeclareProgram();
    Preferences.showTips = Preferences.promptForBackup = 0;
    EXPECT_TRUE(Preferences.Write());
}

Pack::~Pack()
{
    // Windows are closed while the frame still exists, since the members are destroyed only after
    // this body.
    leader.CloseAll();
    Upward = {};
}

Leader& Pack::Launch(bool runSetup)
{
    // The old window must be gone before the globals are reset beneath it.
    EndProcess();
    UndoForcedFieldHides();
    [](auto&... records) { (records.Init(), ...); }(Preferences, ScoutIndex, ParentIndex, AdultIndex, POCIndex,
                                                    Activity, UnitInfo, RecharterInfo, TourPermit, DBAccess, UserList,
                                                    ScoutData, ParentData, AdultData, POCData, Advancement);
    FileDir = {};
    DataFilesDamaged = false;
    frame = std::make_unique<CMainFrame>();
    return leader.Start([=, this] { std::ignore = frame->Start(runSetup); });
}

void Pack::Exit()
{
    leader.Menu("File", "Exit");
    EXPECT_FALSE(Running()) << "in front: " << leader.Title().toStdString();
}

Leader& Pack::Restart()
{
    Exit();
    return Launch();
}

bool Pack::Running() const
{
    return frame && frame->isVisible();
}

void Pack::EndProcess()
{
    frame.reset();
}
