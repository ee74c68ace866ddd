#pragma once

#include <QFile>
#include <QStringList>

// The tab-delimited copy of the awards report's lines, for a ceremony script or a spreadsheet. It is written to a
// temporary file in the program folder during the run and offered for saving afterwards; the temporary file never
// outlives its export, however the run ends.
class AwardsExport {
public:
    AwardsExport();
    ~AwardsExport();
    AwardsExport(const AwardsExport&) = delete;
    AwardsExport& operator=(const AwardsExport&) = delete;

    // False when the temporary file cannot be created.
    bool Open();
    bool IsOpen() const { return file.isOpen(); }
    // One line of four fields.
    void Write(const QStringList& fields);
    // Asks where to save the lines and copies them there; an existing file is replaced only by a complete copy.
    void Finish();

private:
    void Discard();

    QFile file;
    bool failed = false;
};
