/*
 * Checks the texts in which awards, training, dates and attendance markers travel to the handheld
 * and back. Items in a list are parted by tabs, and within an item the parts simply follow one
 * another, so the decoders have to find the date and the flag from the end. Dates lose their
 * century on the way out, which decoding must make good.
 */
#include "lanternova/comms/handheld/handheld_lists.h"

#include "kvl/foundation/text/edit_format.h"
#include "tests/support/empty_pack.h"

namespace {

using HandheldLists = EmptyPack;

TEST_F(HandheldLists, AwardItemsComeBackWithWholeNamesWhateverTheirDates)
{
    SpecialAwardList awards;
    // Seven pieces give five awards: the last letter is the flag, so "AB" is the award "A", while
    // the empty piece and the lone "X" have no name and are dropped. A small "y" does not count as
    // presented.
    DecodeAwards("Whittling ChipN/AY\tRecruiterN\tDen Leader Award03/14/07Y\tWorld Conservation Award"
                 "05/01/26y\tAB\t\tX",
                 awards);
    const std::vector<std::tuple<QString, QString, int>> expected{
        {"A", "", 0},
        {"Den Leader Award", "20070314", 1},
        {"Recruiter", "", 0},
        {"Whittling Chip", "N/A", 1},
        {"World Conservation Award", "20260501", 0},
    };
    ASSERT_EQ(awards.Count(), int(expected.size()));
    for (std::size_t slot = 0; slot < expected.size(); ++slot) {
        EXPECT_EQ(awards.name[slot].Text(), std::get<0>(expected[slot]));
        EXPECT_EQ(awards.date[slot].Text(), std::get<1>(expected[slot]));
        EXPECT_EQ(awards.presented[slot] != 0, std::get<2>(expected[slot]) != 0);
    }
    // A name of the full length is cut to its field.
    DecodeAwards(QString(30, 'n') + "01/02/03Y", awards);
    EXPECT_EQ(awards.name[0].Text(), QString(29, 'n'));
    EXPECT_EQ(awards.date[0], "20030102");
    // The list still holds the award of the call before, so a count of 0 shows that decoding
    // replaces the contents.
    DecodeAwards("", awards);
    EXPECT_EQ(awards.Count(), 0);
}

TEST_F(HandheldLists, TrainingItemsGiveBackTheLastCodeInParentheses)
{
    ADULT_DATA adult;
    // "(Basic)" belongs to the course name and only the last parentheses hold the code; a piece
    // without parentheses is taken as the code itself.
    DecodeTraining("Unknown/Discontinued   (ZZ9)06/02/06\tFirst Aid (Basic)   (FA1)\tBad", adult);
    std::map<QString, QString> courses;
    for (int slot = 0; slot < TrainingList::Capacity; ++slot)
        if (!adult.training.code[slot].IsEmpty())
            courses[adult.training.code[slot]] = adult.training.date[slot];
    EXPECT_EQ(courses, (std::map<QString, QString>{{"Bad", ""}, {"FA1", ""}, {"ZZ9", "20060602"}}));
}

TEST_F(HandheldLists, DatesKeepTheirCenturyAndMarkersTheirMeaning)
{
    std::array<DateText, 4> dates{DateText("19250704"), DateText("Complete"), DateText(), DateText("20200229")};
    const QString text = EncodeDates(dates, true);
    EXPECT_EQ(text, "07/04/25\tComplete\t__/__/__\t02/29/20");
    // The slots still hold the old dates here, and 07/04/25 matches 19250704 in its two-digit
    // form, so that year stays 1925 instead of becoming 2025.
    DecodeDates(text, dates);
    EXPECT_EQ(dates[0], "19250704");
    EXPECT_EQ(dates[1], "Complete");
    DecodeDates("07/04/25\t03/14/26", dates);
    EXPECT_EQ(dates[0], "19250704");
    EXPECT_EQ(dates[1], "20260314");
    EXPECT_TRUE(dates[2].IsEmpty() && dates[3].IsEmpty()); // missing pieces clear theirs

    // Numbers are kept in tenths, so "1.5" is 15. "*" and "0" are kept as their negated character
    // codes, 42 and 48, which leaves 0 free to mean no marker.
    const std::vector<std::pair<QString, int>> markers{{"", 0}, {"*", -42}, {"1.5", 15}, {"2", 20}, {"0", -48}};
    for (const auto& [marker, value] : markers) {
        EXPECT_EQ(CMarker.GetValue(marker), value) << marker.toStdString();
        EXPECT_EQ(CMarker.Display(value, false), marker == "2" ? "2" : marker);
    }
}

} // namespace
