#pragma once

// True until the database has been opened for the first time.
inline bool ProgramStarting = true;

// Brings the pack's records into memory: at start-up, and again after a restore or a repair. False means that the
// program must end without saving. With files that cannot be found or read it goes on, with DataFilesDamaged set.
bool OpenDatabase(bool atStartup);

// Hands the unit's and the preferences' ways of writing names and numbers to the library.
void CopySettingsToLibrary();
