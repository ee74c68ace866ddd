#include "tests/convertln/edition_2006.h"
#include "tests/support/scratch.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

using Restarts = Scratch;

// The built programs, started again and again on one program folder by conversion_restart.py: a conversion killed as
// it writes the first adult, and then stopped there by a full disk, is offered again at every start until one
// finishes. The older files that it converts are written here, through edition 2006's layouts.
TEST_F(Restarts, AConversionKilledAtTheAdultsIsOfferedAgainUntilOneFinishes)
{
    // The converter is killed by strace.
    if (QProcess::execute("strace", {"-o", "/dev/null", "true"}) != 0)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    Pack2006 pack = BrothersAndALeader();
    pack.SetPassword(0, ""); // so that the converted pack asks for no password
    pack.Write(Path("stick/Lanternova 2006/Data"));

    QStringList arguments{QFileInfo(TestFile(".")).canonicalFilePath() + "/../restarts/conversion_restart.py",
                          "--program", QCoreApplication::applicationDirPath() + "/lanternova", "--older",
                          Path("stick/Lanternova 2006/Data")};
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    arguments << "--program-output"; // so that a sanitizer's report of the programs is seen
#endif
    QProcess scene;
    scene.setProcessChannelMode(QProcess::MergedChannels);
    scene.start("/usr/bin/python3", arguments);
    ASSERT_TRUE(scene.waitForFinished(280'000)) << scene.readAll().toStdString();
    EXPECT_EQ(scene.exitCode(), 0) << scene.readAll().toStdString();
}

} // namespace
