#include "convertln/dialog_parts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/rules/gates.h"
#include "tests/convertln/converter_run.h"
#include "tests/convertln/edition_2006.h"
#include "tests/survival/tracer.h"

#include <QDirIterator>

namespace {

class ConversionFlushes : public ConverterRun {
protected:
    ConversionFlushes()
    {
        Pack2006 pack = BrothersAndALeader();
        pack.AddActivity("Meeting", "20060301", "7:00", false);
        pack.Write(old);
    }

    // The active files of edition 2006 converted as the dialog converts them; then a file written in the program
    // folder, as the conversion's end writes its status.
    std::optional<TracedRun> Convert(const std::optional<Injection>& injection = {})
    {
        return RunTraced(
            Path("home"), [] {},
            [this] {
                SetUpFileSets();
                FileDir[DataSet::Program] = Path("home");
                FileExt[DataSet::Active] = ".ln4";
                ConversionFlags flags;
                QString location = old;
                const bool converted =
                    MakeDirectory(TempFolder()) &&
                    ConvertEdition(Edition::Lanternova2006, DataSet::Active, location, data, flags, nullptr) &&
                    !flags.errors;
                return converted && ReplaceFile(Path("home/ended.txt"), "0") ? EXIT_SUCCESS : EXIT_FAILURE;
            },
            injection);
    }

    std::map<QString, QByteArray> OldFiles() const
    {
        std::map<QString, QByteArray> files;
        for (QDirIterator file(old, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            files[file.next()] = FileContent(file.filePath());
        return files;
    }

    const QString data = Path("home/Data");
};

// The converted set reaches the disk once, all of it, before the conversion ends; the copies that it stages in the
// temporary folder, which are erased at the end, never wait for the disk.
TEST_F(ConversionFlushes, TheConvertedSetIsFlushedOnceAndTheStagedCopiesNever)
{
    const std::optional<TracedRun> run = Convert();
    if (!run)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    ASSERT_EQ(run->exitCode, EXIT_SUCCESS) << run->output.toStdString();
    std::map<QString, int> flushes;
    std::size_t lastFlush = 0, ended = 0;
    for (std::size_t k = 0; k < run->writes.size(); ++k) {
        const FileWrite& write = run->writes[k];
        if (write.path.startsWith(Path("home/ended.txt")) && !ended)
            ended = k;
        if (write.call != "fsync")
            continue;
        EXPECT_FALSE(write.path.startsWith(Path("home/Temp"))) << write.path.toStdString();
        if (write.path.startsWith(data + '/') && !QFileInfo(write.path).isDir()) {
            ++flushes[QString(write.path).remove(".~new")];
            lastFlush = k;
        }
    }
    const QStringList converted = ListFiles(data, "*.ln4");
    ASSERT_THAT(converted, testing::Contains("ScoutData.ln4"));
    for (const QString& name : converted)
        EXPECT_EQ(flushes[JoinPath(data, name)], 1) << name.toStdString();
    EXPECT_LT(lastFlush, ended);
}

// Killed as it writes the first scout, the conversion has only read the leader's files, and the new set still holds
// no member: the program offers the conversion again.
TEST_F(ConversionFlushes, AConversionKilledMidwayLeavesTheOlderFilesAsTheyWere)
{
    const std::map<QString, QByteArray> before = OldFiles();
    const std::optional<TracedRun> run =
        Convert(Injection{{"pwrite64", JoinPath(data, "ScoutData.ln4"), 1}, Mishap::Killed});
    if (!run)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    ASSERT_TRUE(run->injected) << run->output.toStdString();
    EXPECT_EQ(OldFiles(), before);
    FileSet = DataSet::Active;
    FileDir[DataSet::Active] = data;
    FileExt[DataSet::Active] = ".ln4";
    ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read() && POCIndex.Read() && Activity.Read());
    EXPECT_TRUE(IsDatabaseEmpty());
}

} // namespace
