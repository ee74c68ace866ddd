#pragma once

#include <QString>

// Tells the user how the run of the set ("Active" or "Archive") ended, with every record that could not be read.
void TellRunEnded(const QString& set);
