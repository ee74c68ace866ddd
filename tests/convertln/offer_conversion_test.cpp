#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/paths.h"
#include "lanternova/data/store/transfer_files.h"
#include "tests/support/pack.h"

namespace {

constexpr char Unfinished[] = "The conversion of your data from your previous version did not finish";

class OfferConversion : public Pack {
protected:
    // A converter that only notes how it was started.
    void StandInConverter()
    {
        const QString script =
            PutFile("converter/convertln", "#!/bin/sh\npwd > \"$HOME/started\"\necho \"$@\" >> \"$HOME/started\"\n");
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        ConverterFolder = Path("converter");
    }
};

// The program offers the converter to a new pack, starts it in the program folder on the data folder, and leaves.
TEST_F(OfferConversion, StartsTheConverterInTheProgramFolder)
{
    StandInConverter();
    Launch().Answer("It appears that you are starting with an empty database.", "Yes");
    leader.WaitUntil([this] { return FileContent("started").count('\n') == 2; });
    EXPECT_EQ(FileContent("started"), (Path("home") + "\n" + Path("home/Data") + "\n").toUtf8());
    EXPECT_FALSE(Running());
}

// What a conversion that was cut short left is not taken for the pack: every start says so and offers the conversion
// again, until one finishes; a leader who declines hears what the pack holds.
TEST_F(OfferConversion, AConversionThatDidNotFinishIsOfferedAgainAtEveryStart)
{
    StandInConverter();
    AddScout("Smith", "Tom");
    AddScout("Smith", "Ben");
    PutFile("home/Conversion.pending", "2\n/media/stick/Data\n");
    const QString unfinished = Unfinished;
    for (int start = 0; start < 2; ++start) {
        Launch().Answer(unfinished, "No");
        leader.Answer("This pack holds only what the stopped conversion had written: 2 scouts and no adults.", "Yes");
        leader.Expect("Lanternova");
        Exit();
    }
    EXPECT_FALSE(QFileInfo::exists(Path("started")));
    Launch().Answer(unfinished, "Yes");
    leader.WaitUntil([this] { return FileContent("started").count('\n') == 2; });
    EXPECT_EQ(FileContent("started"), (Path("home") + "\n" + Path("home/Data") + "\n").toUtf8());
    EXPECT_FALSE(Running());
}

// Replacing the pack whole, by a restore of a whole backup or by a new set of files, ends the stopped conversion's
// offer, which the leader could not end otherwise when his older files are gone.
TEST_F(OfferConversion, ReplacingThePackWholeEndsTheOffer)
{
    StandInConverter();
    AddScout("Smith", "Tom");
    Launch().Menu("File", "Backup Data Files...").Fill("Backup Files To:", Path("stick")).Press("OK");
    leader.Answer("Backup successful");
    Exit();
    const struct {
        const char* way;
        std::function<void()> replace;
        bool empty; // afterwards, as a new pack is asked whether to convert
    } ways[] = {
        {"a restore",
         [&] {
             Launch().Answer(Unfinished, "No").Answer("This pack holds only what the stopped conversion", "Yes");
             leader.Menu("File", "Restore Data Files...").Fill("Folder to Restore Files From:", Path("stick"));
             leader.Press("OK").Answer("Restore files from backup made on", "Yes");
             leader.Answer("Files successfully restored");
             Exit();
         },
         false},
        {"a new set of files by the setup",
         [&] {
             Launch(true).Answer("replace the existing data files", "Yes").Press("Create");
             leader.Answer("Proceed anyway?", "Yes").Answer("File(s) successfully created.");
             leader.Fill("Pack Number:", "57").Press("OK");
             leader.Answer("It appears that you are starting with an empty database.", "No");
             // The new set's preferences show the tips again.
             leader.Expect("Tip of the Day").Tick("Display tips at startup", false).Press("Close");
             leader.Menu("File", "Exit").Answer("Backup database?", "No");
         },
         true},
    };
    for (const auto& [way, replace, empty] : ways) {
        SCOPED_TRACE(way);
        // Where a conversion killed at its adults leaves it, naming older files that are still there.
        MakePrivateFolder(Path("older"));
        PutFile("home/Conversion.pending", ("2\n" + Path("older") + "\n").toUtf8());
        replace();
        EXPECT_FALSE(QFileInfo::exists(Path("home/Conversion.pending")));
        // Nothing more is said of it.
        Launch();
        if (empty)
            leader.Answer("It appears that you are starting with an empty database.", "No");
        leader.Expect("Lanternova");
        if (empty)
            leader.Menu("File", "Exit").Answer("Backup database?", "No");
        else
            Exit();
        EXPECT_FALSE(Running());
    }
    EXPECT_FALSE(QFileInfo::exists(Path("started")));
}

// A mark that names a folder that is gone, or that cannot be read, says so; the leader may keep the pack as it is,
// and then the conversion is offered no more.
TEST_F(OfferConversion, AMarkWhoseFilesAreGoneSaysSoAndMayBeDeclinedForGood)
{
    StandInConverter();
    AddScout("Smith", "Tom");
    const struct {
        QByteArray mark;
        QString says;
    } marks[] = {
        {("2\n" + Path("stick/gone") + "\n").toUtf8(),
         "The files of your previous version were in " + Path("stick/gone") + ", which is no longer there."},
        {"\xff\xfe\n", "Where the files of your previous version were cannot be read from " +
                           Path("home/Conversion.pending") +
                           ", the note that Lanternova keeps of the stopped conversion."},
    };
    for (const auto& [mark, says] : marks) {
        PutFile("home/Conversion.pending", mark);
        Launch();
        EXPECT_TRUE(leader.Shows(says)) << says.toStdString();
        EXPECT_FALSE(leader.Shows("are as they were"));
        leader.Answer(Unfinished, "No");
        leader.Answer("This pack holds only what the stopped conversion had written: 1 scout and no adults.", "No");
        leader.Expect("Lanternova");
        EXPECT_FALSE(QFileInfo::exists(Path("home/Conversion.pending")));
        Exit();
        Launch().Expect("Lanternova");
        Exit();
    }
    EXPECT_FALSE(QFileInfo::exists(Path("started")));
}

} // namespace
