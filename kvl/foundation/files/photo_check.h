#pragma once

#include <QList>
#include <QStringList>

// Photos that come from elsewhere (a file that the leader chooses, a backup, the Webden site, a transfer file) join a
// pack only when they are whole pictures, and a pack's own photos go out only when they are whole. A decoder fills
// in what is missing of a picture cut short and shows it, so a picture that shows is not yet a whole one.

// The most that a member's photo may be on the disk: far more than any camera's picture.
inline constexpr qint64 LargestPhoto = 64 << 20;
// The most memory that any picture read may take, in MB: as much as a picture of 64 million pixels takes. The
// library sets it for every reader as it loads.
inline constexpr int LargestPictureMemory = 256;

enum class PhotoCheck {
    Whole,
    Damaged,
    // A JPEG in arithmetic coding, whose decoder fills in what is missing without a word: no check can tell a whole
    // one from one cut short and given its end marker back.
    Unconfirmed,
};

// Whole when not larger than a photo may be, a JPEG, GIF or BMP that reaches the end that its header promises, and a
// picture that decodes to its end within the memory that a photo may take, with no word from the decoder that its
// data stopped short and every part of it coded: each component of a JPEG in its scans, to the last bit of each
// coefficient. A JPEG has one, three or four components, as photos do. No message.
PhotoCheck CheckPhoto(const QString& path);
inline bool IsWholePhoto(const QString& path)
{
    return CheckPhoto(path) == PhotoCheck::Whole;
}
// The places in the list of the files that are no whole photos, in order. No message.
QList<qsizetype> BrokenPhotos(const QStringList& paths);

// The memory in which the check decodes its photos at once, however many threads share the work: what a laptop of
// 4 GB can spare. A photo that needs more is decoded alone. A JPEG is decoded at an eighth of its width and height,
// which still reads all its data, and needs much memory only when it is coded in several scans.
inline qint64 PhotoCheckMemory = qint64(512) << 20;
