/*
 * Reads up to six lines of a text file in the program folder into the Webden part of Preferences,
 * one line for each field in a fixed order, and then removes the file. A later call finds no file
 * and returns at once, so values entered since are not overwritten.
 */
#include "lanternova/comms/webden/webden_imported_settings.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/data/records/preferences.h"

#include <QFile>

namespace {

constexpr char SettingsFile[] = "webden_settings.txt";

} // namespace

// Whole lines: a long one never spills into the next value.
void ImportConverterSettings()
{
    const QString path = JoinPath(FileDir[DataSet::Program], SettingsFile);
    if (!QFile::exists(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList lines;
        while (!file.atEnd() && lines.size() < 6)
            lines << QString::fromLatin1(file.readLine()).remove('\r').remove('\n');
        // A short file is filled up to six entries, so text(0) to text(5) stay within the list. A
        // missing line gives an empty text, and 0 as port or passive.
        while (lines.size() < 6)
            lines << QString();
        // Blanks are taken off the start only: the rest is stored as it was written.
        const auto text = [&](int line) {
            const QString& value = lines[line];
            qsizetype start = 0;
            while (start < value.size() && value[start] == ' ')
                ++start;
            return value.mid(start);
        };
        Preferences.webden.server = text(0);
        Preferences.webden.userId = text(1);
        Preferences.webden.password.Set(text(2));
        Preferences.webden.port = text(3).trimmed().toInt();
        Preferences.webden.path = text(4);
        Preferences.webden.passive = text(5).trimmed().toInt() != 0 ? 1 : 0;
        file.close();
    }
    QFile::remove(path);
}
