#pragma once

#include <span>

// Lets go of the pages of the program's file and of this library that only their loading read: the relocation
// tables, which the loader reads once, and the static initialisers with what they read; and of the libraries named
// (by the start of their file names), which the program links for work that comes later and the start does not run.
// They are clean pages of the files, never written, so any that is needed again is read back from the files as it
// is touched. Only the segments that are never written are let go, and none of the part that the loader wrote and
// then sealed. Called first thing in main(), and again once the start has loaded its plug-ins (the loader looks up
// each name that a plug-in needs in every file loaded before it, and so reads their tables back in): before the main
// window is shown, as its picture is painted, and as the opening of the records begins.
void LetGoOfLoadingPages(std::span<const char* const> later = {});

// Lets go of the pages of the libraries named, their code and read-only data, and of nothing of the program's own: on
// any thread, as the last work of a library that the rest of the start does not run is done.
void LetGoOfLibraries(std::span<const char* const> libraries);

// Lets go of the read-only data of the libraries named (by the start of their file names), not of their code: tables
// that one piece of work read and the rest of the run may never read again. They too are read back if they are touched.
void LetGoOfReadOnlyData(std::span<const char* const> libraries);

// Gives back the pages of the program's and this library's zero-initialised data that hold nothing but zeros, which
// their static initialisers wrote (the large records start so): they read as zeros again, and cost nothing until they
// are written. First thing in main(), while no other thread runs.
void LetGoOfZeroPages();
