#pragma once

#include <QString>

// Lets the user choose the picture of a member or the unit, or clear it. True when the path was changed; the caller
// stores the picture later, with SavePhoto.
bool ChoosePhotograph(const QString& caption, QString& path);
