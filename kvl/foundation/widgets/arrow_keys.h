#pragma once

#include <QWidget>

#include <vector>

// The Up and Down keys move through these fields, past any that are hidden or disabled.
void LinkByArrowKeys(const std::vector<QWidget*>& column);
