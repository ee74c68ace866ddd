#pragma once

#include <QStringList>

// The converter as a whole: its first argument is the folder that receives the converted data, the data folder of
// the program's folder when there is none. The working folder is the program's folder. Gives the exit status.
int RunConverter(const QStringList& arguments);
