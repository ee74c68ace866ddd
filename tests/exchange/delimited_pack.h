#pragma once

#include "tests/support/pack.h"

#include <gmock/gmock.h>

// Pack 57 with Tom Smith, whose last name is stored "Smith, Jr", born 01/05/2018, at home on 703 555-1234; phones are
// shown with their area codes.
class DelimitedPack : public Pack {
protected:
    DelimitedPack();
    // The lines of a file of the scratch folder, without their CR LF; a line end without CR fails the test.
    QStringList Lines(const QString& name) const;
    // Opens a dialog of the File menu.
    Leader& OpenFile(const QString& submenu, const QString& command);
    void AddFields(const QStringList& fields);
    int tom;
};

// What an import asks where nothing in its file shows in which order it writes its dates.
inline const QString DateOrderQuestion =
    "Nothing in this file shows whether it writes its dates day first or month first";
