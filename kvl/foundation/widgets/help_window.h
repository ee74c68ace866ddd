#pragma once

#include <QString>

class QWidget;

// Shows a page of the help in the program's own help window. There is one such window, which is brought forward for
// each new page; it works beside the window that asked for it, dialogs included.
void ShowHelpPage(const QString& path);
// Shows the page whose name begins with a section code such as "05.01".
void ViewHelp(const QString& code);
// The page of the nearest of these windows that has one, else the contents: F1 in a box without a page of its own
// tells about the window that it came from.
void ShowHelpBehind(const QWidget* window);
// The open help window, or null.
QWidget* HelpWindow();
