#pragma once

#include <QString>

#include <array>

// The sets of data files. Each has a folder and an extension.
enum class DataSet { Program = 0, Active = 1, Archive = 2, Transfer = 3 };

struct TextPerSet {
    std::array<QString, 4> texts;

    QString& operator[](DataSet set) { return texts[std::size_t(set)]; }
};

// The set that DataFile works on. Borrow it with a QScopedValueRollback.
inline DataSet FileSet = DataSet::Active;
inline TextPerSet FileDir; // without a trailing separator
inline TextPerSet FileExt; // with the period

// The path of a data file. An empty folder is the set's own; a name with a period gets no extension.
QString BuildPath(const QString& name, const QString& folder, DataSet set);
