#pragma once

// Imports the Webden settings that the converter left in the program folder ("webden_settings.txt") into the
// preferences in memory, and deletes the file, also when it cannot be read.
void ImportConverterSettings();
