#pragma once

#include <QString>

// The commands of the File menu that do more than open a dialog.

QString OpenArchiveCaption();
void OpenNotepad();
void ChangeAccessPassword();
void RepairDatabase();
void CloseMainWindow();
