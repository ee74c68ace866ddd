#pragma once

// Lets go of the pages of the program's file and of this library that only their loading read: the relocation
// tables, which the loader reads once, and the static initialisers with what they read. They are clean pages of the
// files, never written, so any that is needed again is read back from the files as it is touched. Only the
// segments that are never written are let go, and none of the part that the loader wrote and then sealed.
// Called once, first thing in main().
void LetGoOfLoadingPages();
