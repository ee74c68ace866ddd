/*
 * Spoils records with wrong values drawn from a seeded generator, so the same seed on the same
 * records gives the same damage. Spoil changes bytes in place by the kind of damage; SpoilRecord
 * runs it on a copy, puts the spared fields back and writes the copy out. SpoilOpenSet leads the
 * records of the open set through that, taking their numbers from the indexes in memory.
 */
#include "tests/survival/damage.h"

#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "tests/support/empty_pack.h"

#include <climits>

namespace {

constexpr std::int32_t Extremes[] = {INT_MIN, INT_MAX, INT_MAX - 1, -1000, 250, 500, 600, 0x7fff, 0x10000, 100'000'000};
constexpr const char* Dates[] = {"00000000", "99999999", "20261340", "20260230", "00010101",
                                 "99991231", "-1-1-1-1", "2026%s%n", "Complete", "17520905"};
// Bytes count as a number only within this bound on either side. Four letters of text, read as one
// integer, lie far beyond it: "ABCD" is 1,145,258,561 and is left alone.
constexpr int LargestTrueNumber = 100'000;
constexpr int DateLength = DateText::Limit;

} // namespace

void Damage::Spoil(std::span<std::byte> record)
{
    const std::span bytes(reinterpret_cast<unsigned char*>(record.data()), record.size());
    const auto oneOf = [this](const auto& values) { return values[random() % std::size(values)]; };
    for (std::size_t at = 0; at + DateLength <= bytes.size(); ++at) {
        if ((kind == WildNumbers || kind == NearMisses) && at % sizeof(std::int32_t) == 0) {
            std::int32_t number;
            std::memcpy(&number, &bytes[at], sizeof number);
            // NearMisses gives -3 to 32, as random() % 36 is 0 to 35.
            if (number > -LargestTrueNumber && number < LargestTrueNumber && Strikes())
                number = kind == WildNumbers ? oneOf(Extremes) : int(random() % 36) - 3;
            std::memcpy(&bytes[at], &number, sizeof number);
        } else if (kind == EndlessTexts && at > 0 && std::isalnum(bytes[at - 1]) && bytes[at] == 0 && Strikes()) {
            // Fills the zero that ends the text and all that follow it, so that the text runs on
            // into the next field.
            for (; at < bytes.size() && bytes[at] == 0; ++at)
                bytes[at] = 'W';
        } else if (kind == ImpossibleDates && std::ranges::all_of(bytes.subspan(at, DateLength), ::isdigit)) {
            if (Strikes())
                std::copy_n(oneOf(Dates), DateLength, &bytes[at]);
            // Passed whole, struck or not, or its later digits could be tried again as another
            // date.
            at += DateLength;
        } else if (kind == Noise && Strikes()) {
            bytes[at] = random();
        }
    }
}

template <class Record>
void Damage::SpoilRecord(const Record& sound, auto write, auto... spared)
{
    const auto record = std::make_unique<Record>(sound);
    Spoil(BytesOf(*record));
    (((*record).*spared = sound.*spared), ...);
    EXPECT_TRUE(write(*record));
}

void Damage::SpoilOpenSet()
{
    const auto each = [this]<class Record>(Record record, const std::vector<int>& numbers, auto... spared) {
        for (const int number : numbers)
            if (record.Read(number))
                SpoilRecord(
                    record, [=](Record& spoilt) { return spoilt.Write(number); }, spared...);
    };
    const auto one = [this](const auto& record, auto... spared) {
        SpoilRecord(
            record, [](auto& spoilt) { return spoilt.Write(); }, spared...);
    };
    const auto list = [&]<class List>(const List& sound) { one(sound, &List::count, &List::order); };

    each(SCOUT_DATA(), ScoutIndex.Records(), &SCOUT_DATA::household);
    each(ADVANCEMENT(), ScoutIndex.Records(), &ADVANCEMENT::version);
    each(FundRecord<FundKind::Scout>(), ScoutIndex.Records());
    each(PARENT_DATA(), ParentIndex.Records(), &PARENT_DATA::scoutCount);
    each(ADULT_DATA(), AdultIndex.Records());
    each(FundRecord<FundKind::Adult>(), AdultIndex.Records());
    each(POC_DATA(), POCIndex.Records());
    each(DEN_ACTIV(), DefinedDens(), &DEN_ACTIV::count, &DEN_ACTIV::order);
    // ReadOwn comes first because Records() then speaks of the list just read; the one read for
    // WholePack stays in Activity and is spoilt below.
    for (const int den : {0, WholePack}) {
        EXPECT_TRUE(Activity.ReadOwn(den));
        each(ATTEND(), Activity.Records());
    }
    list(Activity);
    list(ScoutIndex);
    list(AdultIndex);
    list(POCIndex);
    one(ParentIndex);
    one(UnitInfo);
    one(RecharterInfo);
    one(TourPermit);
    one(UserList);
    one(DBAccess, &DB_ACCESS::AccessPassword);
    one(Preferences, &PREFERENCES::accessPassword, &PREFERENCES::promptForPassword, &PREFERENCES::workingFolder,
        &PREFERENCES::webden);
}
