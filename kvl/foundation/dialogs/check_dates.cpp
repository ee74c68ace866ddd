/*
 * Decides whether an item may be credited, by counting the filled dates and those later than the
 * completion date, and puts a question where the counts fall short. The version without a required
 * number needs all dates and starts with fresh questions.
 */
#include "kvl/foundation/dialogs/check_dates.h"

#include "kvl/foundation/dialogs/messages.h"

namespace {

// Puts a question that is still open; a Yes settles it.
bool CreditAnyway(bool& open, const char* question, bool ask)
{
    if (open && ask && YesNo(question, "Info"))
        open = false;
    return !open;
}

} // namespace

bool CheckDates(std::span<DateText> dates, const DateText& completion, bool ask)
{
    CreditQuestions questions;
    const bool passed = CheckDates(dates, int(dates.size()), completion, questions, ask);
    // askIncomplete turns false only through a Yes.
    if (!questions.askIncomplete)
        std::ranges::replace_if(dates, &DateText::IsEmpty, DateText("Complete"));
    return passed;
}

bool CheckDates(std::span<const DateText> dates, int required, const DateText& completion, CreditQuestions& questions,
                bool ask)
{
    if (completion.IsEmpty())
        return true;
    const int done = int(dates.size() - std::ranges::count_if(dates, &DateText::IsEmpty));
    const int late =
        int(std::ranges::count_if(dates, [&](const DateText& date) { return CDate8(date) > CDate8(completion); }));
    if (done < required && !CreditAnyway(questions.askIncomplete, "Some reqt(s) are incomplete.  Credit anyway?", ask))
        return false;
    // With 3 required, 4 done and 1 late, 3 are in time and nothing is asked; with 2 late, the
    // question comes.
    return done - late >= std::min(required, done) ||
           CreditAnyway(questions.askOrder, "Completion date earlier than other date(s). Credit anyway?", ask);
}
