/*
 * Times single commands of the program as a leader gives them, through menus, buttons and message
 * boxes, next to yardsticks run on tar and on Seal(). Most benchmarks start a Running leader,
 * bring the program to the point before the command, and hand Measure() two steps: the command
 * itself and the way back to that point. The way back must leave the same window in front, or the
 * next round presses a button that is not there.
 */
#include "bench/running.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/platform/crypto.h"
#include "kvl/reports/engine.h"
#include "lanternova/data/records/indexes.h"

#include <QMessageBox>
#include <QProcess>

namespace {

// Menu paths from the menu bar down, shared by the benchmarks of the lists and those of the
// editors opened from them.
const QStringList Scouts{"Scouts", "Scout Management..."};
const QStringList Adults{"Adults", "Adult Members", "Adult Management..."};
const QStringList POCs{"Adults", "Points Of Contact", "POC Management..."};
const QStringList Activities{"Activities", "Activity Management..."};
const QStringList Advancements{"Advancement", "Individual Scout..."};

void OpenList(State& state, const QStringList& command)
{
    Running leader;
    Measure(
        state, [&] { leader->MenuPath(command); }, [&] { leader->Close(); });
}
// The first name after the function is only the label in the results, the second is the path
// passed on.
BENCHMARK_CAPTURE(OpenList, Scouts, Scouts)->Apply(Configure);
BENCHMARK_CAPTURE(OpenList, Adults, Adults)->Apply(Configure);
BENCHMARK_CAPTURE(OpenList, POCs, POCs)->Apply(Configure);
BENCHMARK_CAPTURE(OpenList, Activities, Activities)->Apply(Configure);
BENCHMARK_CAPTURE(OpenList, Advancement, Advancements)->Apply(Configure);

// The list stays open throughout, so a round covers the editor and not the list behind it.
void OpenEditor(State& state, const QStringList& list, const char* button)
{
    Running leader;
    leader->MenuPath(list);
    Measure(
        state, [&] { leader->Press(button); }, [&] { leader->Press("Cancel"); });
}
BENCHMARK_CAPTURE(OpenEditor, Scout, Scouts, "Personal Data")->Apply(Configure);
BENCHMARK_CAPTURE(OpenEditor, Adult, Adults, "Personal Data")->Apply(Configure);
BENCHMARK_CAPTURE(OpenEditor, POC, POCs, "Edit/Review")->Apply(Configure);
BENCHMARK_CAPTURE(OpenEditor, Activity, Activities, "Edit/Review")->Apply(Configure);

// Each round goes on from the scout where the last one stopped. There is nothing to undo, so the
// loop runs over the state directly.
void NextScout(State& state)
{
    Running leader;
    leader->MenuPath(Scouts).Press("Personal Data");
    for (auto _ : state)
        leader->Press("Next").Expect("Scout");
}
BENCHMARK(NextScout)->Apply(Configure);

// Until the list is back.
void SaveScout(State& state)
{
    Running leader;
    // Switches the school at each call, so that every save has a change to write: any other value
    // becomes "Hillside", the next call makes it "Lakeview", the one after "Hillside" again.
    const auto edit = [&] {
        leader->Press("Personal Data");
        leader->Fill("School:", leader->Value("School:") == "Hillside" ? "Lakeview" : "Hillside");
    };
    leader->MenuPath(Scouts);
    // The first round needs an edited scout in front already; later ones get theirs from the step
    // back.
    edit();
    Measure(
        state, [&] { leader->Press("OK").Expect("Scout Management"); }, edit);
}
BENCHMARK(SaveScout)->Apply(Configure);

// Expects the report's options in front, with only OK left to press.
void ShowReport(State& state, Running& leader)
{
    const auto show = [&] {
        // Presses OK once, then answers for as long as a message box is in front, be it none or
        // several.
        for (leader->Press("OK"); qobject_cast<QMessageBox*>(leader->Front());)
            leader->Answer("maximum number of columns", "Yes");
        leader->Expect("(Page 1 of");
    };
    Measure(state, show, [&] { leader->Press("Close"); });
    state.counters["pages"] = double(Report.pages.size());
}

void PackRoster(State& state)
{
    Running leader;
    leader->Menu("Reports", "Scout/Unit General", "Pack Roster...");
    ShowReport(state, leader);
}
BENCHMARK(PackRoster)->Apply(Configure);

// Returns the leader, so that callers can go on with the options of their report in the same
// chain.
Leader& OpenWithAllTypes(Running& leader, const QString& report)
{
    return leader->Menu("Reports", "Activities", report).Choose("Camping").Key(Qt::Key_A, Qt::ControlModifier);
}

void AttendanceMatrix(State& state)
{
    Running leader;
    OpenWithAllTypes(leader, "Attendance Matrix...");
    ShowReport(state, leader);
}
BENCHMARK(AttendanceMatrix)->Apply(Configure);

// From OK until the file is on the disk.
void ParticipationAsPDF(State& state)
{
    Running leader;
    OpenWithAllTypes(leader, "Individual Participation...").Press("Select All");
    const QString file = Scratch("participation.pdf");
    const auto save = [&] {
        leader->Press("OK").Press("Save As").Menu("PDF...").Press("Save single file").Press("OK").PickFile(file);
    };
    // Removing the file also proves that the round wrote it: remove() fails for a missing file,
    // and the benchmark is then marked as failed.
    Measure(state, save, [&] {
        leader->Press("Close");
        if (!QFile::remove(file))
            state.SkipWithError("no file was written");
    });
    state.counters["pages"] = double(Report.pages.size());
    // Inverting the rate gives seconds per page: 50 pages in a single round of 2 seconds are 25
    // pages a second, shown as 0.04.
    state.counters["per page"] = {double(Report.pages.size()),
                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(ParticipationAsPDF)->UseRealTime()->Iterations(1);

void OpenBackup(Running& leader, bool photos = true)
{
    leader->Menu("File", "Backup Data Files...").Fill("Backup Files To:", Scratch("backup"));
    leader->Tick("Include photos (if any)", photos);
}

// The success message is answered in the step back, which also opens the dialog anew with the same
// folder and the same choice of photos.
void Backup(State& state, bool photos)
{
    Running leader;
    OpenBackup(leader, photos);
    Measure(
        state, [&] { leader->Press("OK"); },
        [&] {
            leader->Answer("Backup successful");
            OpenBackup(leader, photos);
        });
}
BENCHMARK_CAPTURE(Backup, Photos, true)->Apply(Configure);
BENCHMARK_CAPTURE(Backup, Records, false)->Apply(Configure);

void Restore(State& state)
{
    Running leader;
    // Makes the backup that every round then restores.
    OpenBackup(leader);
    leader->Press("OK").Answer("Backup successful").Menu("File", "Restore Data Files...");
    Measure(
        state, [&] { leader->Press("OK").Answer({}, "Yes"); },
        [&] { leader->Answer("Files successfully restored").Menu("File", "Restore Data Files..."); });
}
BENCHMARK(Restore)->Apply(Configure);

// The yardsticks for backup and restore, each of which derives two keys; and, of the records alone, the pack's and its
// archive's (which lies in the pack's folder) without their photos, for the Webden exit and opening, whose archives
// hold only those. Through gzip -1, the whole data folder, or the folder without its photos.
enum class Through { Gzip6, Gzip1, Nothing };

void Tar(State& state, bool unpack, bool records, Through through = Through::Gzip6)
{
    // Each combination has its own archive and folder: the pack through gzip -6 goes to
    // "pack.tar.gz", through gzip -1 to "pack-1.tar.gz", and the uncompressed records to
    // "records.tar".
    const QString name = QString(records ? "records" : "pack") + (through == Through::Gzip1 ? "-1" : "");
    const QStringList photos = records ? QStringList{"--exclude=Photo"} : QStringList{};
    // The records uncompressed: gzip takes longer over them than the program's own compression.
    const QStringList archive =
        through == Through::Nothing
            ? QStringList{"-f", Scratch(name + ".tar")} + photos
            : QStringList{"-I", through == Through::Gzip1 ? "gzip -1" : "gzip -6", "-f", Scratch(name + ".tar.gz")} +
                  photos;
    const QStringList folders{"-C", FileDir[DataSet::Active], "-c", "."};
    // The same archive options serve both ways; here -C names the folder to unpack into.
    const QStringList unpacking = archive + QStringList{"-C", Scratch("untarred-" + name), "-x"};
    // Packs once before the timing starts, in either direction, so that unpacking finds an
    // archive.
    bool done = MakePrivateFolder(Scratch("untarred-" + name)) && QProcess::execute("tar", archive + folders) == 0;
    // After a failure the remaining rounds run nothing. A tar that cannot be started counts as one
    // too, since execute() then returns a negative number.
    for (auto _ : state)
        done = done && QProcess::execute("tar", unpack ? unpacking : archive + folders) == 0;
    if (!done)
        state.SkipWithError("tar failed");
}
BENCHMARK_CAPTURE(Tar, Pack, false, false)->Apply(Configure);
BENCHMARK_CAPTURE(Tar, Unpack, true, false)->Apply(Configure);
BENCHMARK_CAPTURE(Tar, PackRecords, false, true, Through::Nothing)->Apply(Configure);
BENCHMARK_CAPTURE(Tar, UnpackRecords, true, true, Through::Nothing)->Apply(Configure);
BENCHMARK_CAPTURE(Tar, PackGzip1, false, false, Through::Gzip1)->Apply(Configure);
BENCHMARK_CAPTURE(Tar, UnpackGzip1, true, false, Through::Gzip1)->Apply(Configure);
BENCHMARK_CAPTURE(Tar, PackRecordsGzip1, false, true, Through::Gzip1)->Apply(Configure);

// The text is four letters long, so hardly any of the time depends on how much is sealed.
void KeyDerivation(State& state)
{
    for (auto _ : state)
        Seal("text", "password");
}
BENCHMARK(KeyDerivation)->Apply(Configure);

// Relies on an undamaged pack: the step back looks for the message that nothing was found.
void Repair(State& state)
{
    Running leader;
    leader->Menu("File", "Repair Database...");
    Measure(
        state, [&] { leader->Press("Proceed"); },
        [&] { leader->Answer("No damage was detected.").Menu("File", "Repair Database..."); });
}
BENCHMARK(Repair)->Apply(Configure);

} // namespace
