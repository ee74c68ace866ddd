#pragma once

#include "kvl/foundation/widgets/controls.h"

// For the dialogs that are long tables of fields.

using Cells = std::vector<Item>;
Cells operator+(Cells left, const Cells& right);

// A grid with its rows close together.
Item Table(const std::vector<Cells>& rows);
// A column's heading, or a remark, in grey.
Label Muted(const QString& text);
