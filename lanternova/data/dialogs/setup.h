#pragma once

// The installer's job, which the program does itself.

// The program folder has neither a configuration nor data.
bool NeedsFirstSetup();
// Asks for the pack's number and makes its empty files. False, with nothing made, on Cancel or a failure.
bool RunFirstSetup();

// For the administrator of the open database: offers to replace the data files, then asks for the number.
// False when the program must end.
bool RunSetupAgain();
