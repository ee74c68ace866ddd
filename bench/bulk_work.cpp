#include "bench/running.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/comms/handheld/handheld_database.h"
#include "lanternova/data/records/preferences.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

// The work that writes many records or lines, each against a plain program that writes the same.

namespace {

// A Palm's Sync, whose HotSync the leader reports complete; every member comes back changed each time.
class HandheldRound {
public:
    explicit HandheldRound(Running& leader) : leader(leader)
    {
        Preferences.handheld.kind = HandheldKind::Palm;
        Preferences.handheldNoticePending = 0;
        leader->Menu("File", "Transfer Data to LN-Roamer...");
    }

    // Up to its question, which the exchange database is written after.
    void Ask() { leader->Press("Sync").Expect("Synchronizing Data Files"); }
    void Exchange()
    {
        leader->Answer("Synchronizing data files is a very complicated", "Yes").Expect("LN-Roamer Sync");
    }
    void ChangeOnHandheld()
    {
        const QString phone = QString("555-%1").arg(++round % 10000, 4, 10, QChar('0'));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "handheld-bench");
            db.setDatabaseName(HandheldDatabasePath());
            const bool changed = db.open() && db.transaction() &&
                                 QSqlQuery(db).exec(QString("UPDATE LN_Scouts SET Phone1 = '%1'").arg(phone)) &&
                                 QSqlQuery(db).exec(QString("UPDATE LN_Parents SET HomePhone = '%1'").arg(phone)) &&
                                 QSqlQuery(db).exec(QString("UPDATE LN_Adults SET Phone1 = '%1'").arg(phone)) &&
                                 db.commit();
            if (!changed)
                throw std::runtime_error("the exchange database cannot be changed");
        }
        QSqlDatabase::removeDatabase("handheld-bench");
    }
    // Until the program is back at the transfer, which offers to download only after it corrected advancement.
    void Merge()
    {
        if (leader->Press("Click Here When HotSync is Complete"); leader->Front()->inherits("QMessageBox"))
            leader->Answer("finished loading the new data", "No");
        leader->Expect("Transfer Data to LN-Roamer");
    }

private:
    Running& leader;
    int round = 0;
};

void HandheldSync(State& state, bool merge)
{
    Running leader;
    HandheldRound sync(leader);
    const auto exchange = [&] {
        sync.Ask();
        sync.Exchange();
        sync.ChangeOnHandheld();
    };
    if (merge) {
        exchange();
        Measure(
            state, [&] { sync.Merge(); }, exchange);
        sync.Merge();
    } else {
        sync.Ask();
        Measure(
            state, [&] { sync.Exchange(); },
            [&] {
                sync.ChangeOnHandheld();
                sync.Merge();
                sync.Ask();
            });
        sync.Exchange();
        sync.Merge();
    }
}
BENCHMARK_CAPTURE(HandheldSync, Exchange, false)->Apply(Configure);
BENCHMARK_CAPTURE(HandheldSync, Merge, true)->Apply(Configure);

// The yardstick of both: sqlite3 loading the same rows, in one transaction as its dump has them.
void Sqlite3Load(State& state)
{
    {
        Running leader;
        HandheldRound sync(leader);
        sync.Ask();
        sync.Exchange();
        sync.Merge();
    }
    const QString dump = Scratch("handheld.sql");
    const QString loaded = Scratch("loaded.sqlite");
    QProcess dumper;
    dumper.setStandardOutputFile(dump);
    dumper.start("sqlite3", {HandheldDatabasePath(), ".dump"});
    if (!dumper.waitForFinished() || dumper.exitCode() != 0)
        return state.SkipWithError("sqlite3 is missing");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(loaded);
        state.ResumeTiming();
        QProcess sqlite;
        sqlite.setStandardInputFile(dump);
        sqlite.start("sqlite3", {loaded});
        if (!sqlite.waitForFinished() || sqlite.exitCode() != 0)
            return state.SkipWithError("sqlite3 failed");
    }
}
BENCHMARK(Sqlite3Load)->Apply(Configure);

// Scout Data, every field that the list offers, in the order offered.
Leader& ExportEveryScoutField(Running& leader)
{
    leader->Menu("File", "Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
    for (const QString& field : leader->Entries("Available Fields"))
        leader->Choose("Available Fields", field).Press("Add >>");
    return leader->Choose("Format:", "Comma delimited");
}

// From the file's acceptance, its name typed, until the export says that it is on the disk; the leader's answer is not
// counted.
void DelimitedExport(State& state)
{
    Running leader;
    const QString file = Scratch("Scout.txt");
    QFile::remove(file); // which a run stopped on the way leaves
    const auto choose = [&] {
        leader->Press("Export");
        auto* dialog = qobject_cast<QFileDialog*>(leader->Front());
        if (!dialog)
            throw std::runtime_error("no file dialog");
        leader->Start([=] { dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file); });
        // A leader types the name and then presses Save; by then the dialog has looked up what was typed, which it
        // does on a thread of its own.
        leader->Start([] { QThread::msleep(100); }).Start([] {});
    };
    ExportEveryScoutField(leader);
    choose();
    Measure(
        state,
        [&] {
            leader->Start([dialog = leader->Front()] { static_cast<QDialog*>(dialog)->accept(); });
            if (!leader->Shows("Export Complete"))
                throw std::runtime_error("the export did not complete");
        },
        [&] {
            leader->Answer("Export Complete");
            if (!QFile::remove(file))
                state.SkipWithError("no file was written");
            choose();
        });
    leader->Press("Cancel");
}
BENCHMARK(DelimitedExport)->Apply(Configure);

// The export's yardstick: Python's csv writing the same rows, flushed to the disk as the export is, timed by Python
// itself without its start.
constexpr char PlainWriting[] = R"(
import csv, os, sys, time
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='cp1252')))
for _ in range(int(sys.argv[3])):
    start = time.perf_counter()
    with open(sys.argv[2], 'w', newline='', encoding='cp1252') as file:
        csv.writer(file, lineterminator='\r\n', quoting=csv.QUOTE_NONE, escapechar='\\').writerows(rows)
        file.flush()
        os.fsync(file.fileno())
    print(time.perf_counter() - start)
)";

void PlainWriter(State& state)
{
    const QString exported = Scratch("Scout rows.txt");
    QFile::remove(exported);
    {
        Running leader;
        ExportEveryScoutField(leader).Press("Export").PickFile(exported).Answer("Export Complete").Press("Close");
    }
    QProcess python;
    python.start("python3",
                 {"-c", PlainWriting, exported, Scratch("plain.txt"), QString::number(state.max_iterations)});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return state.SkipWithError("python3 failed");
    QList<QByteArray> seconds = python.readAllStandardOutput().trimmed().split('\n');
    for (auto _ : state)
        state.SetIterationTime(seconds.isEmpty() ? 0 : seconds.takeFirst().toDouble());
}
BENCHMARK(PlainWriter)->UseManualTime()->Iterations(5);

} // namespace
