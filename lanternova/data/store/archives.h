#pragma once

// An archive's folder appears and disappears in one step, since half an archive could be neither used nor backed up.
// The active set must be open. The user has been told of a failure.

// The lowest number without a folder; 0 when all are taken.
int FindNextArchive();
// Makes its empty files, in place of any that are there, and makes it the current archive.
bool CreateArchive(int number);
// Members are archived there from now on, also after the next start.
bool MakeCurrentArchive(int number);

// Whether it holds neither scouts nor adults. One that cannot be read is not empty.
bool IsEmptyArchive(int number);
bool EraseArchive(int number);
