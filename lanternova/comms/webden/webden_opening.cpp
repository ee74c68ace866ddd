#include "lanternova/comms/webden/webden_opening.h"

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/records/preferences.h"

#include <QFile>
#include <QScopeGuard>

namespace {

constexpr char SettingsFile[] = "webden_settings.txt";

// The site whose server was told of, as the settings name it.
constexpr char RecordOnlyTold[] = "Webden/RecordOnlyLock";

QString SiteName(const WebdenSettings& settings)
{
    return settings.server.Text().trimmed() + ' ' + QString::number(settings.port) + ' ' + settings.path.Text();
}

} // namespace

// Whole lines: a long one never spills into the next value.
void ImportConverterSettings()
{
    const QString path = JoinPath(FileDir[DataSet::Program], SettingsFile);
    if (!QFile::exists(path))
        return;
    WebdenSettings& settings = Preferences.webden;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList lines;
        // The converter writes the code page; a file written by hand in UTF-8 keeps its letters too.
        while (!file.atEnd() && lines.size() < 6) {
            const QByteArray line = file.readLine();
            lines << (line.isValidUtf8() ? QString::fromUtf8(line) : FromCodePage(line)).remove('\r').remove('\n');
        }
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
        settings.server = text(0);
        settings.userId = text(1);
        settings.password.Set(text(2));
        settings.port = text(3).trimmed().toInt();
        settings.path = text(4);
        settings.passive = text(5).trimmed().toInt() != 0 ? 1 : 0;
        file.close();
    }
    QFile::remove(path);
}

bool TakeOpeningLock(WebdenSite& site, const WebdenSettings& settings)
{
    site.KeepStatus(true);
    const auto shown = qScopeGuard([&] { site.KeepStatus(false); });
    return site.LockFiles(settings.contactName, settings.contactEmail, settings.contactPhone);
}

void TellRecordOnlyLock(WebdenSite& site, bool administrator)
{
    const QString name = SiteName(Preferences.webden);
    if (!site.RecordOnly() || !administrator || Setting(RecordOnlyTold) == name)
        return;
    site.Say("The FTP server of your Webden site does not keep leaders apart by the folder that locks the database: it "
             "does not let Lanternova make it (the FTP command MKD), or says that it made one that was already there. "
             "So the Webden database is locked by its lock record alone, which Lanternova reads back after writing "
             "it.\n\nOn this server two leaders who open the database in the same instant cannot be kept apart: ask "
             "your leaders to open it one at a time, or have the server allow folders to be made in the Webden "
             "folder.",
             "Lanternova Webden");
    static_cast<void>(StoreSetting(RecordOnlyTold, name));
}
