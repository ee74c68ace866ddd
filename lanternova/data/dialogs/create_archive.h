#pragma once

// Offers the next free archive, makes it and makes it the current one. True when it was made.
bool CreateNewArchive();
// The same without asking.
bool CreateArchiveAutomatically();
