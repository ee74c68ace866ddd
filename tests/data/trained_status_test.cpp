/*
 * Checks the trained status worked out from an adult's position and courses, with the dates shown
 * beside it, and how long a course stays valid.
 */
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/trained_status.h"
#include "tests/support/scratch.h"

namespace {

using TrainedLeaders = Scratch;

TEST_F(TrainedLeaders, StatusFollowsPositionAndCourses)
{
    // In the first row the first and fifth columns are dated and the other four don't apply to the
    // position.
    const struct {
        const char *position, *courses, *status, *dates; // a column is dated (d), N/A (-) or empty (.)
    } cases[] = {
        {"DL", "A01 C42", "T", "d---d-"}, {"DA", "C42 C40", "P", ".---d-"}, {"DL", "C20 A01", "T*", "d---.-"},
        {"WL", "XCF2", "F", ".----."},    {"CM", "cf3", "", "..----"},      {"CA", "c40 WA01", "T", "dd----"},
        {"PT", "A01 C60", "", "------"},  {"PT", "CF4", "F", "------"},     {"CR", "D72 C60", "T", "..d..."},
        {"", "C41", "N/A", "...d.."},
    };
    for (const auto& [position, courses, status, dates] : cases) {
        ADULT_DATA adult;
        for (const QString& code : QString(courses).split(' '))
            adult.AddTraining(code, "20250304");
        TrainedDates shown;
        EXPECT_EQ(GetTrainedStatus(position, shown, adult), status) << position << " with " << courses;
        QString pattern;
        // Text other than the date or N/A is kept in the pattern, so that a failure shows it.
        for (const QString& date : shown)
            pattern += date == "03/04/25" ? "d" : date == "N/A" ? "-" : date + ".";
        EXPECT_EQ(pattern, dates) << position << " with " << courses;
    }
}

TEST_F(TrainedLeaders, ACourseIsGoodUntilItsLastDay)
{
    UserList.trainingValidity[UserList.FindTraining("C40")] = 2;
    // The two dates are a day apart, on either side of the limit, so the last day still counts. A
    // date that is only a word, or a course that isn't defined, doesn't expire.
    EXPECT_FALSE(TrainingExpired("C40", "20240912"));
    EXPECT_TRUE(TrainingExpired("c40", "20240911"));
    EXPECT_FALSE(TrainingExpired("C40", "Complete"));
    EXPECT_FALSE(TrainingExpired("Gone", "19900101"));
}

} // namespace
