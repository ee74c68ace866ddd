#pragma once

#include <QString>

// Notices that are more than a message box. This header needs no widgets, so that rules can use it.

// A job is done: a tick is drawn in ten frames.
void Success(const QString& text, const QString& title, int frameIntervalMs = 75);

// An advisory that the user can turn off, whichever button closes it. With showOK it offers OK and Cancel and is
// true for OK; without, it has one button and is false. With a help topic it has Help too.
bool ShowFYI(const QString& topic, const QString& text, int& doNotShowAgain, bool showOK,
             const QString& helpTopic = {});

// Shows a text file. True when the option was offered and the user asked not to see the note again.
bool ShowNote(const QString& caption, const QString& path, bool showOption = false);
