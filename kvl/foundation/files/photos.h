#pragma once

#include "kvl/foundation/files/file_sets.h"

#include <QSize>

// Member and unit pictures lie in the folder "Photo" of their data set; a record keeps only the picture's kind.

enum PhotoFormat { NoPhoto = 0, BmpPhoto = 1, GifPhoto = 2, JpgPhoto = 3 };

// By the path's last three letters.
PhotoFormat PhotoFormatOf(const QString& path);
// The prefix is "Scout", "Adult" or "Unit". Empty for no photo and for an unknown kind.
QString GetPhotoPath(int kind, const QString& prefix, int number, DataSet set = FileSet);
// Whether the picture may become a member's photo: it is not too large and it is whole. The leader is told why not.
bool IsStorablePhoto(const QString& path);
// Copies a picture into the open set and empties the source path. With NoPhoto nothing was stored, and any earlier
// photo is still there.
PhotoFormat SavePhoto(QString& source, const QString& prefix, int number);
// Whether the folder holds pictures or, given a set's word, that set's photo backup.
bool PhotosExist(const QString& folder, const QString& setWord = {}, const QString& namePrefix = {});

// A picture without a folder is looked for in the program folder, then among the shipped files.
QString FindBackgroundPicture(const QString& picture);
// The page behind the main window: a picture between two captions, sized for the window. The colour is 0x00BBGGRR.
QString BackgroundFile();
void CreateBackgroundHTML(const QString& picture, quint32 colour, const QString& above, const QString& below,
                          QSize window);
