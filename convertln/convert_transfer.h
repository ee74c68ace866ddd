#pragma once

#include <QString>

// Transfer files of edition TS, which the program has unpacked into the folder, become a transfer set of the current
// records in the same folder. Nobody is asked or told anything: the program waits for "success.txt", which holds what
// the user is to be told, if anything, or for "failure.txt" when an area could not be converted, which names the
// files that could not be read, one to a line and by their paths within the folder; then nothing half-converted is
// left for the program to take.
void ConvertTransferFiles(const QString& folder);
