#pragma once

#include <QStringList>

#include <optional>

// What the pack on this computer and a copy of the site's data file hold that the other lacks: the scouts and adults
// by name, and how many other records differ. Read from the copy where it lies in the work folder, beside the pack and
// never over it, so that a box that weighs the two sides can name what each answer gives up.
struct WebdenSides {
    QStringList siteOnly; // "Smith, Tom (scout)"
    QStringList hereOnly;
    int otherRecords = 0;

    // The words for the box, from "On the Webden site only: ..."; a sentence that says that both hold the same
    // members where they do.
    QString Words() const;
};

// Nothing when the copy cannot be read (it is damaged, or sealed with another password): the box then says so.
std::optional<WebdenSides> CompareWithSiteCopy(const QString& dataFile);
