#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <functional>

// What a control edits. Both kinds are made from a variable, which must outlive the form, or from a pair of
// functions; the default is tied to nothing, and its control keeps its value when the form is loaded.

struct TextBinding {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    int limit = 0; // none

    TextBinding() = default;
    TextBinding(std::function<QString()> get, std::function<void(const QString&)> set, int limit = 0)
        : get(std::move(get)), set(std::move(set)), limit(limit)
    {
    }
    TextBinding(QString& text) : get([&text] { return text; }), set([&text](const QString& value) { text = value; }) {}
    template <std::size_t N>
    TextBinding(FixedText<N>& text)
        : get([&text] { return text.Text(); }), set([&text](const QString& value) { text = value; }), limit(text.Limit)
    {
    }
};

template <class Value>
concept WholeNumber = std::is_integral_v<Value> || std::is_enum_v<Value>;

struct NumberBinding {
    std::function<int()> get;
    std::function<void(int)> set;

    NumberBinding() = default;
    NumberBinding(std::function<int()> get, std::function<void(int)> set) : get(std::move(get)), set(std::move(set)) {}
    // Any integer, flag or enumeration.
    template <WholeNumber Value>
    NumberBinding(Value& number)
        : get([&number] { return static_cast<int>(number); }),
          set([&number](int value) { number = static_cast<Value>(value); })
    {
    }
};
