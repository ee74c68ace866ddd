#pragma once

#include <QStringList>

#include <optional>

// A conversion of an earlier edition's files lies under a mark in the program folder from before it writes anything
// into the pack until the whole of it has ended, so that the next start of the program or of the converter can say
// that it did not finish and offer it again. The older files are only read, so they are there to convert again.

// Where the older files were, as the leader chose them, so that the next conversion can start from the same place.
struct UnfinishedConversion {
    int edition = 0; // as the converter numbers the editions
    QString location;
    QStringList archives; // the pack's archive folders that it had begun to fill, which are no archives of the pack
};

// Left before the conversion writes its first file; false, after telling the user, when it cannot be.
bool MarkConversionBegun(const UnfinishedConversion& conversion);
// The conversion that was cut short, or nothing.
std::optional<UnfinishedConversion> FindUnfinishedConversion();
// Once the whole conversion has ended; false when the mark is still there.
bool ClearConversionMark();
