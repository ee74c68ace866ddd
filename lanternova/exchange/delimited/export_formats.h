#pragma once

#include <QStringList>

#include <optional>

// A saved export format: "<name>.xpt" in the custom folder, one record of 20100 bytes. The fields are kept by name,
// so that a format outlives a change in the numbering of its table.
struct ExportFormat {
    static constexpr int MaxNames = 300;

    int fieldNames = 0;
    int tabs = 0;
    int kind = 0;
    int rankCompletionOnly = 0;
    int fullYear = 0;
    QStringList names; // each as the list shows it up to its first TAB
};

QString ExportFormatPath(const QString& name);
// Nothing, after telling the user, when the file cannot be read or holds what no format can.
std::optional<ExportFormat> ReadExportFormat(const QString& path);
// False after telling the user; a list too long for the file is refused.
bool WriteExportFormat(const QString& path, const ExportFormat& format);
