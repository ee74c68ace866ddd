#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/store/transfer_files.h"
#include "tests/support/pack.h"

namespace {

using OfferConversion = Pack;

// The program offers the converter to a new pack, starts it in the program folder on the data folder, and leaves.
TEST_F(OfferConversion, StartsTheConverterInTheProgramFolder)
{
    const QString script =
        PutFile("converter/convertln", "#!/bin/sh\npwd > \"$HOME/started\"\necho \"$@\" >> \"$HOME/started\"\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    ConverterFolder = Path("converter");
    Launch().Answer("It appears that you are starting with an empty database.", "Yes");
    leader.WaitUntil([this] { return FileContent("started").count('\n') == 2; });
    EXPECT_EQ(FileContent("started"), (Path("home") + "\n" + Path("home/Data") + "\n").toUtf8());
    EXPECT_FALSE(Running());
}

} // namespace
