#pragma once

#include <QString>

#include <functional>

class QUrl;

// Hand something to the program that the desktop has for it. When the desktop has none, the user is told so, with the
// file or address named; that may come a moment later, once the desktop has looked. A failure text replaces the
// usual one.
void OpenDocument(const QString& path, const QString& failure = {});
void OpenMailTo(const QString& address);
// Only http and https are opened, since the text may come from another pack; false, with nothing said, for others.
bool OpenWebsite(const QString& address);
// Returns when the desktop's opener does, which on some desktops is before the viewer is closed.
bool ShellExecuteWait(const QString& path);

// While set, hand-overs go to this in place of the desktop; false stands for a desktop without a program for it.
void SetDesktopStandIn(std::function<bool(const QUrl&)> standIn);
