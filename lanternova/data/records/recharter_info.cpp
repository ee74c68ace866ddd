/*
 * Works out the renewal fees from stored counts and rates, and mends codes after a read. The fee
 * methods multiply through Fees, and TotalFees adds their results to the charter fee; both limit
 * the result through Cents.
 */
#include "lanternova/data/records/recharter_info.h"

#include <limits>

namespace {

// Counts and fees come from a file, so their products may be anything.
int Cents(std::int64_t amount)
{
    return std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Fees(std::int64_t count, int fee)
{
    // The count is widened to 64 bits before multiplying, so the product cannot overflow: 12 at
    // 1500 gives 18000 cents.
    return Cents(count * fee);
}

} // namespace

int RECHARTER_INFO::PaidAdultFees() const
{
    return Fees(adultsPaid, registrationFee);
}

int RECHARTER_INFO::TransferAdultFees() const
{
    return Fees(adultsTransfer, transferFee);
}

int RECHARTER_INFO::AdultMagazineFees() const
{
    return Fees(adultSubscriptions, boysLifeFee);
}

int RECHARTER_INFO::PaidYouthFees() const
{
    return Fees(youthPaid, registrationFee);
}

int RECHARTER_INFO::TransferYouthFees() const
{
    return Fees(youthTransfer, transferFee);
}

int RECHARTER_INFO::YouthMagazineFees() const
{
    return Fees(youthSubscriptions, boysLifeFee);
}

int RECHARTER_INFO::TotalFees() const
{
    // The first term makes the whole sum 64-bit; seven int amounts could overflow an int.
    return Cents(std::int64_t(CharterFee()) + PaidAdultFees() + TransferAdultFees() + AdultMagazineFees() +
                 PaidYouthFees() + TransferYouthFees() + YouthMagazineFees());
}

bool RECHARTER_INFO::AfterRead()
{
    // Numbers outside the range become 0, and the read still succeeds.
    KeepBelow(unitType, CharterSlots);
    for (CharterCode& code : scoutCode)
        KeepBelow(code, CharterCodeCount);
    for (auto& positions : adultCode) {
        for (CharterCode& code : positions)
            KeepBelow(code, CharterCodeCount);
    }
    return true;
}
