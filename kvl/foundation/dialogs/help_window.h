#pragma once

#include <QString>

class QWidget;

// Shows a page of the help in the program's own help window. There is one such window, which is brought forward for
// each new page; it works beside the window that asked for it, dialogs included.
void ShowHelpPage(const QString& path);
// The open help window, or null.
QWidget* HelpWindow();
