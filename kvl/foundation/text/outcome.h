#pragma once

#include <QString>

#include <variant>

// What a call that can fail gives back in place of telling the leader itself: the kind of its end, whose first value
// is success, and the words that the program shows him when it is not, in a box of that title. The library reports
// and the program tells, so that work may run on any thread and a question comes only where the program chose to ask.
// A detail, where a kind has one, is what the program needs to word it.
template <typename Kind, typename Detail = std::monostate>
struct [[nodiscard]] Reported {
    Kind fault{};
    QString message;
    QString title;
    [[no_unique_address]] Detail detail{};

    explicit operator bool() const { return fault == Kind{}; }
};

// The kind of a call that only works or fails: how the failure is told, as a notice or as a warning.
enum class Severity { None, Notice, Warning };

inline Reported<Severity> Noticed(const QString& message, const QString& title = "Info")
{
    return {Severity::Notice, message, title};
}
inline Reported<Severity> Warned(const QString& message, const QString& title = "Error")
{
    return {Severity::Warning, message, title};
}
