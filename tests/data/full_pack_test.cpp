/*
 * Builds a pack with its scouts, adults, POCs, pack activities and dens at their maximum counts,
 * and checks that a repair finds it sound and changes nothing under home.
 */
#include "bench/full_pack.h"
#include "lanternova/data/store/repair.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"

namespace {

using MadeUpPack = Pack;

TEST_F(MadeUpPack, IsFullAndNeedsNoRepair)
{
    ASSERT_TRUE(MakeFullPack());
    Launch();
    EXPECT_EQ(std::tuple(ScoutIndex.count, AdultIndex.count, POCIndex.count, Activity.count, DefinedDens().size()),
              std::tuple(MaxScouts, MaxAdults, MaxPOCs, MaxPackActivities, MaxDens));
    // Taken after the launch, so the launch's own writes don't count.
    const FileSnapshot before = SnapshotOf(Path("home"));
    EXPECT_TRUE(RepairFileSet().IsSound());
    EXPECT_THAT(Differences(before, SnapshotOf(Path("home"))), testing::IsEmpty());
}

} // namespace
