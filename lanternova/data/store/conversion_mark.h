#pragma once

#include <QStringList>

#include <optional>

// A conversion of an earlier edition's files lies under a mark in the program folder from before it writes anything
// into the pack until the whole of it has ended, so that the next start of the program or of the converter can say
// that it did not finish and offer it again. The older files are only read, so they are there to convert again. The
// mark ends, too, when the pack is replaced whole (a restore, a Webden download, a new set of files) or when the
// leader keeps the pack as it is.

// The mark's name in the program folder, which a restore removes as it swaps the pack in.
inline constexpr char ConversionMarkName[] = "Conversion.pending";

// Where the older files were, as the leader chose them, so that the next conversion can start from the same place.
struct UnfinishedConversion {
    int edition = 0; // as the converter numbers the editions
    QString location;
    QStringList archives; // the pack's archive folders that it had begun to fill, which are no archives of the pack
    bool readable = true; // false when the mark is there but does not say where the older files were

    // The mark names a folder that is no longer there.
    bool LocationGone() const;
};

// Left before the conversion writes its first file; false, after telling the user, when it cannot be.
bool MarkConversionBegun(const UnfinishedConversion& conversion);
// The conversion that was cut short, or nothing.
std::optional<UnfinishedConversion> FindUnfinishedConversion();
// Once the whole conversion has ended; false when the mark is still there.
bool ClearConversionMark();
// The mark itself, for the words that name it.
QString ConversionMarkPath();
// For the leader: whether the older files are there as they were, gone, or not known.
QString OlderFilesOf(const UnfinishedConversion& conversion);
