#pragma once

#include <span>

struct TipText {
    const char* title;
    const char* text;
};

// The tips of the day, in order. The last one only says that they start again.
std::span<const TipText> Tips();
