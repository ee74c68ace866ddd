#include "kvl/foundation/dialogs/messages.h"
#include "kvl/platform/settings.h"
#include "kvl/platform/worker.h"
#include "lanternova/data/records/db_access.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

TEST(Workers, GiveWhatTheWorkReturnedOrThrew)
{
    QString given = "Tom";
    Worker<QString> named =
        StartWork([](const QString& name, int den) { return QString("%1 of den %2").arg(name).arg(den); }, given, 4);
    given = "changed after the start";
    std::vector<Worker<int>> shares;
    for (int share = 0; share < 3; ++share)
        shares.push_back(StartWork([share] { return share * 10; }));
    Worker<void> failing = StartWork([] { throw std::runtime_error("Unable to Read File"); });

    EXPECT_TRUE(named.Started());
    EXPECT_EQ(named.Get(), "Tom of den 4");
    EXPECT_FALSE(named.Started());
    int sum = 0;
    for (Worker<int>& share : shares)
        sum += share.Get();
    EXPECT_EQ(sum, 30);
    EXPECT_THROW(failing.Get(), std::runtime_error);
    EXPECT_FALSE(Worker<int>().Started());
}

#ifndef NDEBUG
namespace {

struct Step {
    virtual ~Step() = default;
    virtual void Run() const = 0;
};

struct TellingStep : Step {
    void Run() const override { Message("Done"); }
};

} // namespace

// What the house checks cannot follow is caught as it runs, in the debug and sanitizer builds: the window thread's
// state entered from a worker stops the program, naming what was entered.
TEST(Workers, TheWindowThreadsStateEnteredFromOneStopsTheProgram)
{
    const std::function<void()> told = [] { Error("Unable to Write File"); };
    const TellingStep telling;
    const Step& step = telling;
    const std::vector<std::pair<std::function<void()>, const char*>> cases{
        {[] { Message("Done"); }, "A message box"},
        {told, "A message box"},
        {[&step] { step.Run(); }, "A message box"},
        {[] {
             DB_ACCESS access;
             access.Read();
         },
         "A record file"},
        {[] { static_cast<void>(StoreSetting("Webden/Pack", "")); }, "The settings file"},
    };
    for (const auto& [work, entered] : cases) {
        SCOPED_TRACE(entered);
        EXPECT_DEATH(StartWork(work).Get(),
                     std::string(entered) + " was entered on a thread other than the window thread");
    }
}
#endif

#ifdef __SANITIZE_THREAD__
namespace {

int planted = 0;

void PlantRace()
{
    for (int i = 0; i < 1000; ++i)
        ++planted; // by two workers at once, without a lock
}

} // namespace

// The sanitizer watches the work that StartWork runs, under the options that every test runs with: a race between two
// workers is reported.
TEST(Workers, ARaceBetweenTwoIsReported)
{
    EXPECT_EXIT(
        {
            Worker<void> one = StartWork(PlantRace);
            Worker<void> other = StartWork(PlantRace);
            one.Get();
            other.Get();
            std::_Exit(0);
        },
        [](int) { return true; }, "ThreadSanitizer: data race");
}
#endif
