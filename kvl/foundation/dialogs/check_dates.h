#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <span>

// May an item be credited on its completion date, given its requirements' dates? An empty completion date always
// passes, and a status word is never too late. Without ask, whatever would need a question fails.

// All requirements are needed. When the user credits the item anyway, the empty dates become "Complete".
bool CheckDates(std::span<DateText> dates, const DateText& completion, bool ask);

// The questions still to be put. Pass the same one for a whole group, and a Yes holds for the rest of it.
struct CreditQuestions {
    bool askIncomplete = true;
    bool askOrder = true;
};

// So many of the requirements are needed.
bool CheckDates(std::span<const DateText> dates, int required, const DateText& completion, CreditQuestions& questions,
                bool ask);
