#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/store/transfer_files.h"
#include "tests/support/pack.h"

namespace {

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
    const QString unfinished = "The conversion of your data from your previous version did not finish";
    for (int start = 0; start < 2; ++start) {
        Launch().Answer(unfinished, "No");
        leader.Answer("This pack holds only what the stopped conversion had written: 2 scouts and no adults.");
        leader.Expect("Lanternova");
        Exit();
    }
    EXPECT_FALSE(QFileInfo::exists(Path("started")));
    Launch().Answer(unfinished, "Yes");
    leader.WaitUntil([this] { return FileContent("started").count('\n') == 2; });
    EXPECT_EQ(FileContent("started"), (Path("home") + "\n" + Path("home/Data") + "\n").toUtf8());
    EXPECT_FALSE(Running());
}

} // namespace
