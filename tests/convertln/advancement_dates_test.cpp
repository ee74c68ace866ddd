#include "convertln/edition_2000/advancement_layouts.h"
#include "convertln/edition_2000/areas.h"
#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/areas.h"

#include <gmock/gmock.h>

// Every entry of edition TS's advancement date list on its way: from edition 2000 into the older layout, from there
// into the revised one, and from that into edition 2006. Each entry holds its own number, so that a date in the
// wrong place shows which one it is.

namespace {

QString Mark(int entry)
{
    return QString("E%1").arg(entry, 3, 10, QChar('0'));
}

template <std::size_t W, std::size_t N>
QStringList Texts(const std::array<FixedText<W>, N>& list)
{
    QStringList texts;
    std::ranges::transform(list, std::back_inserter(texts), &FixedText<W>::Text);
    return texts;
}

// The marks of count entries from the first on.
QStringList Marks(int first, int count)
{
    QStringList marks;
    for (int entry = first; entry < first + count; ++entry)
        marks << Mark(entry);
    return marks;
}

TEST(AdvancementDates, TheOlderListMovesIntoTheRevisedOne)
{
    RecordTS oldRecord(FileTS::AdvancementOld);
    auto& old = oldRecord.As<ADVANCEMENT_TS_OLD>();
    for (int entry = 0; entry < int(old.dateList.size()); ++entry)
        old.dateList[std::size_t(entry)] = Mark(entry);
    RecordTS record(FileTS::Advancement);
    std::ranges::copy(oldRecord.Bytes(), record.Bytes().begin());
    UpgradeAdvancementTS(record);

    // Webelos and Arrow of Light each gained an unknown requirement before the badge, and what follows moved on.
    const QStringList expected =
        Marks(0, 75) + QStringList{"N/A", Mark(75)} + Marks(76, 10) + QStringList{"N/A", Mark(86)} + Marks(87, 61);
    EXPECT_EQ(Texts(record.As<ADVANCEMENT_TS>().dateList), expected);
}

TEST(AdvancementDates, TheRevisedListGoesToEdition2006)
{
    RecordTS fromRecord(FileTS::Advancement);
    auto& from = fromRecord.As<ADVANCEMENT_TS>();
    for (int entry = 0; entry < int(from.dateList.size()); ++entry)
        from.dateList[std::size_t(entry)] = Mark(entry);
    for (std::size_t badge = 0; badge < from.flags.badges.a.size(); ++badge)
        from.flags.badges.a[badge] = int(badge % 2);
    Record2006 record(File2006::Advancement);
    ASSERT_TRUE(EditionTS::ConvertAdvancement(record, fromRecord, {}));

    const auto& to = record.As<ADVANCEMENT_2006>();
    EXPECT_EQ(Texts(to.tigerRequirementDates), Marks(4, 17));
    EXPECT_EQ(Texts(to.bobcatRequirementDates), Marks(21, 9));
    EXPECT_EQ(Texts(to.wolfRequirementDates), Marks(30, 13));
    EXPECT_EQ(Texts(to.bearRequirementDates), Marks(43, 25));
    // Edition 2006 has no place for the seventh requirement of Webelos or of Arrow of Light; the one that edition TS
    // added before each badge comes after the sixth of Webelos and fills three places of Arrow of Light.
    EXPECT_EQ(Texts(to.webelosRequirementDates), Marks(68, 6) + Marks(75, 2));
    const QStringList arrowOfLight = Marks(77, 6) + Marks(84, 3) + QStringList{Mark(87), Mark(87), Mark(87), Mark(88)};
    EXPECT_EQ(Texts(to.arrowOfLightRequirementDates), arrowOfLight);
    EXPECT_EQ(Texts(to.electiveAwardDates[0]), Marks(89, 12));
    EXPECT_EQ(Texts(to.electiveAwardDates[1]), Marks(101, 12));
    EXPECT_EQ(Texts(to.electiveAwardDates[2]), Marks(113, 12));
    EXPECT_EQ(Texts(to.activityBadgeDates), Marks(125, 20));
    EXPECT_EQ(Texts(to.compassPointDates), Marks(145, 4));
    EXPECT_EQ(to.graduationDate, Mark(149));
    EXPECT_EQ(to.activityBadgeReported[1], 1);
    EXPECT_EQ(to.activityBadgeReported[2], 0);
    // The Tiger Totem's badge becomes a special award.
    const qsizetype totem = Texts(to.specialAwardNames).indexOf("Tiger Totem");
    ASSERT_GE(totem, 0);
    EXPECT_EQ(to.specialAwardDates[std::size_t(totem)], Mark(3));
}

TEST(AdvancementDates, Edition2000FillsTheOlderList)
{
    Record2000 fromRecord(File2000::Advancement);
    auto& from = fromRecord.As<ADVANCEMENT_2000>();
    int next = 0;
    // Each dated item of edition 2000 holds the next mark, in the order of the record.
    const auto mark = [&](auto& items) {
        for (DateEntry2000& item : items)
            item.date = Mark(next++);
    };
    const auto markOne = [&](DateEntry2000& item) { item.date = Mark(next++); };
    markOne(from.bobcatBadge);        // 0
    mark(from.wolfDates);             // 1-13
    mark(from.wolfArrowPoints);       // 14-23
    mark(from.bearDates);             // 24-48
    mark(from.bearArrowPoints);       // 49-58
    mark(from.activityBadgeDates);    // 59-78
    mark(from.webelosDates);          // 79-86
    mark(from.arrowOfLightDates);     // 87-91
    markOne(from.arrowOfLightTwice);  // 92
    mark(from.arrowOfLightLastDates); // 93-95
    markOne(from.graduation);         // 96
    mark(from.compassPoints);         // 97-100
    RecordTS record(FileTS::AdvancementOld);
    Edition2000::ConvertRankDates(record, fromRecord);

    const auto& advancement = record.As<ADVANCEMENT_TS_OLD>();
    const QStringList none = QStringList(2, "");
    const QStringList expected =
        QStringList(21, "") + QStringList(8, "Complete") + QStringList{Mark(0)} + Marks(1, 13) + Marks(24, 25) +
        Marks(79, 8) + Marks(87, 5) + QStringList{"Complete", Mark(92), Mark(92)} + Marks(93, 3) + QStringList(12, "") +
        Marks(14, 10) + none + Marks(49, 10) + none + Marks(59, 20) + Marks(97, 4) + QStringList{Mark(96)};
    EXPECT_EQ(Texts(advancement.dateList), expected);
    const auto& flags = advancement.flags;
    EXPECT_THAT(flags.arrowPoints[0].a, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
    EXPECT_THAT(flags.arrowPoints[1].b, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
    EXPECT_THAT(flags.badges.b, testing::Each(1));
    EXPECT_THAT(flags.compass.a, testing::Each(1));
    // Bobcat to Arrow of Light, each by its badge; edition 2000 kept nothing of the Tiger Totem or the Tiger badge.
    EXPECT_THAT(flags.ranks.a, testing::ElementsAre(0, 0, 0, 1, 1, 1, 1, 1));
    EXPECT_THAT(flags.ranks.b, testing::ElementsAre(0, 0, 0, 1, 1, 1, 1, 1));
}

} // namespace
