#pragma once

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/widgets/controls.h"

// A line of a dialog that says what a long operation is doing.
class StatusLine : public Label {
public:
    StatusLine();

    // Shows each text, and keeps the windows painted without taking the user's input.
    Progress Reporter() const;
};
