#pragma once

#include <QString>

// Transfer files of edition TS, which the program has unpacked into the folder, become a transfer set of the current
// records in the same folder. Nobody is asked anything: the program waits for "success.txt", or "failure.txt" when
// an area could not be converted, and then nothing half-converted is left for it to take.
void ConvertTransferFiles(const QString& folder);
