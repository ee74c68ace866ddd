#pragma once

#include <QString>

// Hand something to the program that the desktop has for it. False when it could not be started.
bool OpenDocument(const QString& path);
// Returns when the desktop's opener does, which on some desktops is before the viewer is closed.
bool ShellExecuteWait(const QString& path);
bool OpenMailTo(const QString& address);
// Only http and https are opened, since the text may come from another pack. A bare host name counts as http.
bool OpenWebsite(const QString& address);
