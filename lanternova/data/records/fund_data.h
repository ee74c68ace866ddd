#pragma once

#include "lanternova/data/records/user_list.h"

inline constexpr int MaxPayments = 5;

enum class FundKind : std::int32_t { Scout = 0, Adult = 1 };

// What one member sold and paid, by the fundraiser slots and product slots of UserList. Money is in cents.
struct FUND_DATA {
    template <class T>
    using ByFundraiser = std::array<T, MaxFundraisers>;

    ByFundraiser<std::array<DateText, MaxPayments>> paymentDates;
    ByFundraiser<FixedText<80>> prize;
    ByFundraiser<FixedText<80>> remarks;
    char unused10250[2]{};
    ByFundraiser<std::array<std::int32_t, MaxPayments>> paymentAmounts{};
    ByFundraiser<std::array<std::int32_t, MaxProducts>> ordered{};
    ByFundraiser<std::array<std::int32_t, MaxProducts>> returned{};
    char unused20852[1000]{};
    // As it was read, for the repair to check. It never picks the file: a gap in AdultFund reads as Scout.
    FundKind kind = FundKind::Scout;

    // For code that serves scouts and adults alike. Writing stamps the stored record with its file's kind.
    bool Read(FundKind file, int number, const QString& folder = {});
    bool Write(FundKind file, int number, const QString& folder = {}) const;
    static bool Create(FundKind file, const QString& folder = {});
};
static_assert(sizeof(FUND_DATA) == 21856 && offsetof(FUND_DATA, paymentAmounts) == 10252 &&
              offsetof(FUND_DATA, returned) == 16052 && offsetof(FUND_DATA, kind) == 21852);

// A sales record that belongs to one of the two files.
template <FundKind Kind>
struct FundRecord : FUND_DATA {
    FundRecord() { kind = Kind; }

    void Init() { *this = {}; }
    bool Read(int number, const QString& folder = {}) { return FUND_DATA::Read(Kind, number, folder); }
    bool Write(int number, const QString& folder = {}) const { return FUND_DATA::Write(Kind, number, folder); }
    static bool Create(const QString& folder = {}) { return FUND_DATA::Create(Kind, folder); }
};

inline FundRecord<FundKind::Scout> ScoutFund;
inline FundRecord<FundKind::Adult> AdultFund;
