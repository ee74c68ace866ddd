#pragma once

#include "kvl/foundation/files/file_tools.h"

// Members go to another pack in a transfer file, which is packed from the transfer set and unpacked into it.
// The user has been told of a failure.

// The transfer set's folder, for as long as this lives. It starts and ends erased, so that nothing of one transfer,
// even an interrupted one, gets into the next.
class TransferFolder {
public:
    TransferFolder();
    ~TransferFolder();
    Q_DISABLE_COPY_MOVE(TransferFolder)
};

// These need a TransferFolder.

// Packs the transfer set into the folder.
bool WriteTransferFiles(const QString& folder, bool withPhotos, const Progress& progress = {});
// Fills the transfer set from the files in the folder, and checks every member in it. They come from outside, so
// nothing else is written, and nothing that is wrong with them marks the database damaged.
bool ReceiveTransferFile(const QString& folder);

// The program that upgrades the files of earlier editions. It may not be installed.
QString ConverterPath();
// Where it is looked for when not beside this program; for tests, which stand a program of their own in for it.
inline QString ConverterFolder;
