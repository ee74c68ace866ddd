#include "kvl/platform/worker.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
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
