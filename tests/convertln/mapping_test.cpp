#include "convertln/mapping.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// An older record whose last text fills its field to the record's end, and a newer one with wider fields.
struct OLD_RECORD {
    std::int16_t number;
    std::array<std::int16_t, 2> numbers;
    FixedText<4> name;
    FixedText<4> town;
    FixedText<4> code;
};
static_assert(sizeof(OLD_RECORD) == 18); // the code ends the record

struct NEW_RECORD {
    std::int32_t number;
    std::array<std::int32_t, 2> numbers;
    FixedText<8> name;
    FixedText<8> town;
    FixedText<8> code;
};

// Fills a text's field with no room for a terminator, as an older edition could leave it.
template <std::size_t N>
void Fill(FixedText<N>& field, const char (&text)[N + 1])
{
    std::memcpy(&field, text, N);
}

template <Texts texts>
NEW_RECORD Converted(const OLD_RECORD& from)
{
    static const std::vector<Mapping> rows =
        FieldRows<NEW_RECORD, OLD_RECORD, texts>([](auto& to, auto& old, auto& copy) {
            copy(to.number, old.number);
            copy(to.numbers, old.numbers);
            copy(to.name, old.name);
            copy(to.town, old.town, texts == Texts::RunOn ? 6 : 4); // a text that runs on may be read wider
            copy(to.code, old.code);
        });
    NEW_RECORD to{};
    Apply(rows, std::as_writable_bytes(std::span(&to, 1)), std::as_bytes(std::span(&from, 1)));
    return to;
}

TEST(Mapping, ANumberIntoAWiderOneKeepsItsSign)
{
    OLD_RECORD from{};
    from.number = -2;
    from.numbers = {-32768, 300};
    const NEW_RECORD to = Converted<Texts::Terminated>(from);
    EXPECT_EQ(to.number, -2);
    EXPECT_THAT(to.numbers, testing::ElementsAre(-32768, 300));
}

// A text is cut to the narrower field, or, where the older edition's texts run on, read past its field up to the
// width of the target, the width given, or the end of the record, whichever comes first.
TEST(Mapping, TextsAreCutToTheirFieldOrRunOnPastIt)
{
    OLD_RECORD from{};
    Fill(from.name, "ABCD");
    Fill(from.town, "EFGH");
    Fill(from.code, "WXYZ");
    const NEW_RECORD cut = Converted<Texts::Terminated>(from);
    EXPECT_EQ(cut.name, "ABC");
    EXPECT_EQ(cut.town, "EFG");
    EXPECT_EQ(cut.code, "WXY");
    const NEW_RECORD runOn = Converted<Texts::RunOn>(from);
    EXPECT_EQ(runOn.name, "ABCDEFG");
    EXPECT_EQ(runOn.town, "EFGHW");
    EXPECT_EQ(runOn.code, "WXYZ");
}

} // namespace
