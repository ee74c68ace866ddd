#pragma once

#include "kvl/foundation/files/folders.h"

// Asking where something lies. Cancel gives false and leaves the path as it was.
// This header needs no widgets, so that file code can use it.

// A folder: from the desktop's folder browser, or else typed under the prompt, in a window whose Help shows the topic.
bool GetPath(QString& path, const QString& title, const QString& prompt = {}, bool browse = false,
             const QString& helpTopic = {});
// An existing file. The filter is a pattern such as "*.csv", or Qt's "Name (*.a *.b);;Other (*.c)". The dialog
// starts as near to the path as there are folders, or in StartFolder.
bool SelectFile(QString& path, const QString& filter = {}, const QString& title = "Open");
// A file to be written, offered under the path's name in StartFolder; replacing one is asked first.
bool SelectSaveFile(QString& path, const QString& defaultSuffix, const QString& title = "Save As");

// Searches for a file of the active set, named without extension, and offers to make its folder the data folder.
// The database is marked damaged when that comes to nothing. False only when the new folder cannot be saved.
bool UpdateDataLocation(const QString& name);
