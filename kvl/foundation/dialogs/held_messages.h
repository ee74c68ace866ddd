#pragma once

#include <QString>

#include <functional>

// For a program that works for another with nobody at the screen: while this is set, no notice or question is shown.
// Each one's text and title go to it instead, and a question takes its default answer.
using MessageHolder = std::function<void(const QString& text, const QString& title)>;
extern MessageHolder HeldMessages;
