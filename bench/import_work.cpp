#include "bench/full_pack.h"
#include "bench/running.h"
#include "lanternova/data/records/indexes.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QThread>

// Import Data of Scout Data: from the file's acceptance until the summary is shown. Beside the time, how far the
// program's peak memory rose during the import. The roster goes into a pack with room for 240 scouts (run with
// --scouts 10); the 10 MB file of whole records into a pack of one scout, which the row makes and then puts the pack
// that was there back.

namespace {

// VmRSS or VmHWM of the program, in KiB.
long MemoryKiB(const char* line)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& field : status.readAll().split('\n')) {
        if (field.startsWith(line))
            return field.mid(qstrlen(line)).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The peak is set back to what the program holds now.
void ResetPeak()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A roster as a spreadsheet saves it: a names line, then a scout with his household on each line; more lines of
// names alone, if asked, to make the file as large as atLeast. The birth dates show that they are month first, so
// that the import reads the file without asking.
QByteArray Roster(int scouts, qsizetype atLeast)
{
    QByteArray file = "Last Name,First Name,Date of Birth,Home Address Line 1,Home City,Home State,Home Zip,Home "
                      "Phone,Parent #1 Last Name,Parent #1 First Name,Parent #1 Email #1,Remarks\r\n";
    for (int row = 0; row < scouts; ++row) {
        const QByteArray number = QByteArray::number(row);
        file += "Imported" + number + ",Sam,5/21/2016,\"" + number + " Oak St, Apt 2\",Maplewood,MN,55109,651-555-" +
                QByteArray::number(1000 + row % 9000) + ",Imported" + number + ",Jo,jo" + number +
                "@example.org,Bring his inhaler to every outing\r\n";
    }
    for (int row = scouts; file.size() < atLeast; ++row)
        file += "Listed" + QByteArray::number(row) + ",Sam\r\n";
    return file;
}

// The program's own export of a full pack's scouts, every field, with its names line; its records repeated to make
// the file as large as atLeast. Written once, at LANTERNOVA_BENCH_RECORDS when that is set, so that another build can
// import the same file; read from there when it is already written.
QByteArray WholeRecords(qsizetype atLeast)
{
    const QString path = qEnvironmentVariableIsSet("LANTERNOVA_BENCH_RECORDS")
                             ? qEnvironmentVariable("LANTERNOVA_BENCH_RECORDS")
                             : Scratch("whole records.csv");
    if (!QFile::exists(path)) {
        if (!MakeFullPack())
            throw std::runtime_error("the full pack could not be made");
        Running leader;
        leader->Menu("File", "Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
        leader->Press("Add All >>").Tick("Include field names as first line of export");
        leader->Choose("Format:", "Comma delimited").Press("Export").PickFile(path).Answer("Export Complete");
        leader->Press("Close");
    }
    QFile exported(path);
    if (!exported.open(QIODevice::ReadOnly))
        throw std::runtime_error("the export could not be read");
    const QByteArray all = exported.readAll();
    const qsizetype names = all.indexOf("\r\n") + 2;
    QByteArray file = all;
    while (file.size() < atLeast)
        file += all.mid(names);
    return file;
}

// The fields chosen under Fields to Import, after the two names; none for every field.
void Import(State& state, const QByteArray& content, const std::vector<const char*>& fields)
{
    const QString file = Scratch("import roster.csv");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        return state.SkipWithError("the roster could not be written");
    out.close();
    Running leader;
    leader->Menu("File", "Backup Data Files...").Fill("Backup Files To:", Scratch("import backup"));
    leader->Press("OK").Answer("Backup successful");
    const auto choose = [&] {
        leader->Menu("File", "Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
        leader->Choose("Select area:", "Scout Data").Choose("Format:", "Comma delimited");
        for (const char* field : fields)
            leader->Choose("Available Fields", field).Press("Add >>");
        if (fields.empty())
            leader->Press("Add All >>");
        leader->Press("Continue...");
        auto* dialog = qobject_cast<QFileDialog*>(leader->Front());
        if (!dialog)
            throw std::runtime_error("no file dialog");
        leader->Start([=] { dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file); });
        leader->Start([] { QThread::msleep(100); }).Start([] {});
    };
    choose();
    double peakMiB = 0;
    Measure(
        state,
        [&] {
            ResetPeak();
            const long before = MemoryKiB("VmRSS:");
            leader->Start([dialog = leader->Front()] { static_cast<QDialog*>(dialog)->accept(); });
            // A file with more scouts than the pack has room for meets the index's own message first.
            if (leader->Shows("The maximum number of scouts has already been reached."))
                leader->Answer("The maximum number of scouts");
            if (!leader->Shows("Import complete"))
                throw std::runtime_error("the import did not complete");
            peakMiB += double(MemoryKiB("VmHWM:") - before) / 1024;
        },
        [&] {
            leader->Answer("Import complete").Press("Close");
            leader->Menu("File", "Restore Data Files...").Press("OK").Answer({}, "Yes");
            leader->Answer("Files successfully restored");
            choose();
        });
    leader->Press("Cancel");
    state.counters["peak rise MiB"] = peakMiB / double(state.iterations());
}

void DelimitedImport(State& state)
{
    Import(state, Roster(240, 0),
           {"Date of Birth", "Home Address Line 1", "Home City", "Home State", "Home Zip", "Home Phone",
            "Parent #1 Last Name", "Parent #1 First Name", "Parent #1 Email #1", "Remarks"});
}
BENCHMARK(DelimitedImport)->Apply(Configure);

// Whole records, every field, into a pack of one scout: 249 come in, and the lines after them are counted.
void DelimitedImportTenMB(State& state)
{
    const int scouts = [] {
        Running leader;
        return ScoutIndex.count;
    }();
    const QByteArray file = WholeRecords(10'000'000);
    if (!MakeFullPack({.scouts = 1}))
        return state.SkipWithError("the pack of one scout could not be made");
    Import(state, file, {});
    if (!MakeFullPack({.scouts = scouts}))
        state.SkipWithError("the pack could not be put back");
    state.counters["lines"] = double(file.count("\r\n") - 1);
}
BENCHMARK(DelimitedImportTenMB)->Apply(Configure);

} // namespace
