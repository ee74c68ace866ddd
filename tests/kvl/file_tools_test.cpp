/*
 * Tests the helpers for folders, file names, copying, erasing and searching, with a few small
 * neighbours: menu captions, libraries loaded at run time and random numbers. The file tests build
 * a small tree in the scratch folder, run one helper and then look at what is left on disk. Names
 * are matched without regard to letter case, although the tree holds them in mixed case, and
 * symbolic links mark the borders that searching and erasing must not cross.
 */
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/late_library.h"
#include "kvl/platform/paths.h"
#include "tests/support/scratch.h"

#include <set>
#include <unistd.h>

using testing::ElementsAre;

namespace {

class FileTools : public Scratch {};

TEST_F(FileTools, Names)
{
    EXPECT_EQ(TrimFolder("  /data/pack/ /"), "/data/pack");
    // The root is kept as it is, since trimming its only slash would leave an empty path.
    EXPECT_EQ(TrimFolder(" / "), "/");
    // Characters that are not allowed become blanks, and blanks at the ends go, so the question
    // mark leaves nothing behind. With true, blanks become underscores as well, and the last one
    // stays.
    EXPECT_EQ(CleanFileName("../Den 1: who?"), ".. Den 1  who");
    EXPECT_EQ(CleanFileName("Den 1: who?", true), "Den_1__who_");
    for (const char* name : {"b.JPG", "a [1].jpg", "notes", "Sub/c.jpg"})
        PutFile(QString("in/") + name, "");
    // The names come in the order of the patterns, not of the alphabet, and a file that fits
    // several patterns is listed once: b.JPG fits both "?.jpg" and "*.*". Files in subfolders are
    // left out.
    EXPECT_THAT(ListFiles(Path("in"), "?.jpg,A [1].*,*.*"), ElementsAre("b.JPG", "a [1].jpg", "notes"));
    EXPECT_TRUE(FileExists(Path("IN"), "sub\\*.JPG"));
    EXPECT_FALSE(FileExists(Path("in"), "*.gif"));
}

TEST(Wildcards, OnlyStarAndQuestionMarkAreSpecial)
{
    // "*.*" also takes names without a dot. A question mark stands for a whole character, even one
    // that needs two UTF-16 units, like the emoji. Letters are compared one for one without regard
    // to case, so É equals é, but ß does not equal SS. Brackets, plus signs and dots stand for
    // themselves.
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"ScoutIndex.LN4", "*.ln4", true},
        {"Data.ln4.tmp", "*.ln4", false},
        {"notes", "*.*", true},
        {"a.b.c", "*.c", true},
        {"abXbYbc", "a*b*bc", true},
        {"abXbYb", "a*b*bc", false},
        {"x.tmp.~new", "*.tmp.~new", true},
        {"b.jpg", "?.jpg", true},
        {"bb.jpg", "?.jpg", false},
        {"a+b (1).txt", "a+b (1).*", true},
        {"aab", "a.b", false},
        {"", "*", true},
        {"\U0001F600.jpg", "?.jpg", true},
        {"Straße.TXT", "STRASSE.txt", false},
        {"ÉTÉ.txt", "été.*", true},
    };
    for (const auto& one : cases)
        EXPECT_EQ(MatchesWildcard(QString::fromUtf8(one.name), QString::fromUtf8(one.pattern)), one.matches)
            << one.name << " against " << one.pattern;
}

TEST(Captions, PlainCaptionsLoseTheirMarksAndShortcuts)
{
    // What follows the tab is the shortcut and goes, while the dots stay. A doubled ampersand
    // stands for a single one, and an ampersand with nothing after it is kept as text.
    EXPECT_EQ(PlainCaption("&Scout Management...\tCtrl+S"), "Scout Management...");
    EXPECT_EQ(PlainCaption("Sales && &Payments"), "Sales & Payments");
    EXPECT_EQ(PlainCaption("Trailing &"), "Trailing &");
}

TEST_F(FileTools, FileNamesAreOfFilesAndLinksToFiles)
{
    PutFile("in/Scout001.jpg", "");
    PutFile("in/.hidden", "");
    PutFile("in/Folder/inside", "");
    QFile::link(Path("in/Scout001.jpg"), Path("in/link"));
    QFile::link(Path("in/Folder"), Path("in/folder link"));
    QFile::link(Path("nowhere"), Path("in/broken"));
    // A link counts as what it points to, so those to a folder and to nothing are missing here.
    // Hidden files are included.
    EXPECT_THAT(FileNamesIn(Path("in")), testing::UnorderedElementsAre("Scout001.jpg", ".hidden", "link"));
    EXPECT_TRUE(FileNamesIn(Path("not there")).isEmpty());
}

TEST(LateLibraries, NameWhatIsMissing)
{
    struct Library : LateLibrary {
        void (*function)() = nullptr;
        // Find is called even when the library did not load, as with the first one below. The
        // problem reported must then still be the missing library and not the symbol.
        Library(const char* name, const char* symbol) : LateLibrary(name) { function = Find<void (*)()>(symbol); }
    };
    const Library none("liblanternova-none.so.1", "anything");
    EXPECT_FALSE(none);
    EXPECT_THAT(none.Problem().toStdString(), testing::HasSubstr("Unable to load the library liblanternova-none.so.1"));
    // One that the program does not load with itself, as those that it opens late.
    const Library lacking("libcurl.so.4", "curl_no_such_function");
    // One missing function makes the whole object false, although the library itself has loaded,
    // so a user of it needs a single test before calling anything.
    EXPECT_FALSE(lacking);
    EXPECT_THAT(lacking.Problem().toStdString(), testing::HasSubstr("libcurl.so.4 lacks curl_no_such_function"));
    const Library found("libcurl.so.4", "curl_version");
    EXPECT_TRUE(found);
    EXPECT_NE(found.function, nullptr);
}

TEST_F(FileTools, ErasingAndSearchingDoNotFollowLinks)
{
    PutFile("precious/letter", "keep");
    PutFile("home/Temp/Sub.folder/.hidden", "");
    // The link leads out of the temporary folder. Erasing that folder has to remove the link
    // itself, and the letter behind it must survive.
    QFile::link(Path("precious"), Path("home/Temp/link"));
    QFile::link(Path("nowhere"), Path("home/Temp/broken"));
    EXPECT_FALSE(FindFile("letter", TempFolder()));
    EXPECT_FALSE(EraseFiles(Path("home/Temp/link")));
    // The pattern should match no file, so real files stay out of play whatever the call makes of
    // a blank folder or the root.
    EXPECT_FALSE(EraseFiles(" ", "no such name"));
    EXPECT_FALSE(EraseFiles("/", "no such name"));
    EraseTempFolder();
    EXPECT_FALSE(FileExists(TempFolder()));
    EXPECT_EQ(FileContent("precious/letter"), "keep");
}

TEST_F(FileTools, FindsTheFirstCopyOrTheNewest)
{
    QFile older(PutFile("in/UnitInfo.ln4", ""));
    // Files made within the same test could have equal times, so the upper copy is dated back to
    // make the deeper one clearly the newest.
    ASSERT_TRUE(older.open(QFile::ReadWrite) &&
                older.setFileTime(QDate(2001, 1, 1).startOfDay(), QFile::FileModificationTime));
    PutFile("in/a/b/UNITINFO.LN4", "");
    // The search gives back the folder that holds the file, not the file's own path.
    EXPECT_EQ(FindFile("UnitInfo.ln4", Path("in")), Path("in"));
    EXPECT_EQ(FindFile("UnitInfo.ln4", Path("in"), true), Path("in/a/b"));
}

TEST_F(FileTools, TheConfigurationRemembersTheDataFolderAndAnExistingArchive)
{
    for (const int number : {12, 2, 101})
        MakeDirectory(Path("Pack 7 ☺/" + ArchiveName(number)));
    // Each pair is the archive line found in the file and the archive number expected afterwards.
    // Archive 12 exists and is kept; archive 5 does not, and an empty line names none, so both
    // fall back to number 1.
    for (const auto& [line, number] : {std::pair{"Archive 12/\r\n", 12}, {"Archive 5\n", 1}, {"", 1}}) {
        PutFile("home/config.kvl", Path("Pack 7 ☺/\r\n").toUtf8() + line);
        // The first call takes the settings in and the second writes them out. The order matters,
        // since the rewritten file has to show what was read, now without the trailing slashes and
        // carriage returns.
        ASSERT_TRUE(ConfigFile(false) && ConfigFile(true));
        EXPECT_EQ(FileContent("home/config.kvl"),
                  (Path("Pack 7 ☺\n") + Path("Pack 7 ☺/" + ArchiveName(number)) + '\n').toUtf8());
    }
    // The numbers are sorted by value, and the folder for 101 is not taken for an archive.
    EXPECT_THAT(GetArchiveList(), ElementsAre(2, 12));
    leader.WillAnswer("Unable to locate ARCHIVE Data Files at");
    EXPECT_FALSE(CheckVersion(BuildArchivePath(2), DataSet::Archive, MissingFiles::Report));
}

TEST_F(FileTools, AFailedCopyLeavesTheTargetAsItWas)
{
    PutFile("in/Sub/a.ln4", "the new one");
    QFile::setPermissions(PutFile("out/sub/A.LN4", "old"), QFile::ReadOwner);
    // The answers are used up in this order, one for each of the three failing copies below.
    leader.WillAnswer("Unable to copy file.").WillAnswer("must be different").WillAnswer("Unable to locate file:  b");
    {
        const FullDisk full(4);
        EXPECT_FALSE(FilterCopy(Path("in"), Path("out"), "*.ln4", {}, "Sub"));
    }
    // The two paths differ in a slash and in letter case yet name the same folder, which would
    // mean copying files onto themselves.
    EXPECT_FALSE(FilterCopy(Path("out/"), Path("OUT"), "*.*"));
    // The missing b makes the whole list fail. The old content checked below shows that a, which
    // comes first and does exist, was not copied either.
    EXPECT_FALSE(CopyFileList(Path("in/Sub"), Path("out/sub"), {"a", "b"}, DataSet::Active));
    EXPECT_EQ(FileContent("out/sub/A.LN4"), "old");

    // The name comes with a backslash and without its ending, and still finds Sub/a.ln4. The copy
    // takes the place of the read-only A.LN4 and keeps the target's spelling of the name.
    EXPECT_TRUE(CopyFileList(Path("in"), Path("out"), {"Sub\\a"}, DataSet::Active));
    EXPECT_EQ(FileContent("out/sub/A.LN4"), "the new one");
}

// The blanks reach the file's own blocks before its name goes: another name of the file reads them.
TEST_F(FileTools, AWipedFileIsBlankedBeforeItGoes)
{
    const QString path = PutFile("secret.txt", "Tom's allergy: peanuts");
    // A hard link shares the file's content, so it still shows those bytes once the first name is
    // gone. The text has 22 characters, hence the 22 blanks expected.
    ASSERT_EQ(::link(QFile::encodeName(path), QFile::encodeName(Path("other name"))), 0);
    EXPECT_TRUE(WipeFile(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(FileContent("other name"), QByteArray(22, ' '));
    EXPECT_FALSE(WipeFile(Path("missing.txt")));
}

TEST(RandomNumbers, StayWithinTheirBoundsAndRepeatFromASeed)
{
    std::vector<int> first, again;
    for (int n = 0; n < 50; ++n) {
        // The seed goes with the first call alone and the later calls carry the sequence on.
        // Seeding each time would give the same number fifty times.
        first.push_back(GetRandomNumber(3, 7, n == 0 ? std::optional(42u) : std::nullopt));
        EXPECT_GE(first.back(), 3);
        EXPECT_LE(first.back(), 7);
    }
    for (int n = 0; n < 50; ++n)
        again.push_back(GetRandomNumber(3, 7, n == 0 ? std::optional(42u) : std::nullopt));
    EXPECT_EQ(first, again);
    // Both bounds belong to the range, so 3 to 7 makes five numbers. The fixed seed gives the same
    // draws on each run, so this check does not depend on luck.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 5u) << "every number of the range comes up";
    EXPECT_EQ(GetRandomNumber(4, 4), 4);
    EXPECT_EQ(GetRandomNumber(4, 1), 4) << "a range the wrong way round is its low end";
}

} // namespace
