#pragma once

// Writes a new exchange database for the handheld: the definition rows and, unless erasing, the scouts with their
// households, every adult and the activities near today. False, after telling the user, when it could not.
bool ExportHandheldData(bool erase);
