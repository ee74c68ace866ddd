/*
 * Declares the About box, which its constructor builds completely.
 */
#pragma once

#include "kvl/foundation/widgets/form.h"

class CAboutDlg : public FormDialog {
public:
    CAboutDlg();
};
