/*
 * Checks how layouts are kept as files in the User Defined folder of a scratch home. A layout is
 * written under a name and an extension, then looked at both as raw bytes on disk and as the value
 * read back. The byte checks rest on fixed sizes and offsets, so a change to a record's fields
 * shows up here.
 */
#include "kvl/foundation/files/folders.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/data/records/custom_layouts.h"
#include "tests/support/scratch.h"

#include <QFile>

namespace {

using SavedLayouts = Scratch;

MATRIX_LAYOUT Matrix(const QString& title)
{
    MATRIX_LAYOUT layout;
    layout.title = title;
    layout.headings[0] = "Swim";
    layout.includeScouts = 1;
    layout.columns = 4;
    return layout;
}

TEST_F(SavedLayouts, AreListedByNameAndReadBackWhole)
{
    for (const char* name : {"camp", "Beach", "Award Night"})
        ASSERT_TRUE(WriteLayout(name, ".gpm", Matrix(name)));
    // A layout of another kind in the same folder must stay out of the .gpm list.
    PutFile("home/User Defined/Other.gps", QByteArray(588, 0));
    EXPECT_EQ(LayoutNames(".gpm"), QStringList({"Award Night", "Beach", "camp"}));

    const QByteArray bytes = FileContent("home/User Defined/Beach.gpm");
    ASSERT_EQ(bytes.size(), 1116);
    // The title fills the 50 bytes before this heading, and the length 5 takes in the zero that
    // ends "Swim".
    EXPECT_EQ(bytes.mid(50, 5), QByteArray("Swim", 5));
    // The number is stored low byte first, so 4 is one byte 4 and three zeros; the explicit length
    // keeps those zeros in the comparison.
    EXPECT_EQ(bytes.mid(1108, 4), QByteArray("\4\0\0\0", 4));
    // Reading must not need write permission.
    QFile::setPermissions(LayoutPath("Beach", ".gpm"), QFile::ReadOwner);
    const std::optional<MATRIX_LAYOUT> read = ReadLayout<MATRIX_LAYOUT>("Beach", ".gpm");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title.Text(), "Beach");
    EXPECT_EQ(read->columns, 4);

    ASSERT_TRUE(DeleteLayoutFile("camp", ".gpm"));
    EXPECT_EQ(LayoutNames(".gpm"), QStringList({"Award Night", "Beach"}));
}

TEST_F(SavedLayouts, AFileThatIsNotOneWholeUsableRecordIsNotRead)
{
    QByteArray outOfRange(1116, 0);
    outOfRange[1108] = 66; // columns
    // One byte short, one byte long, and the right size with a column count that is refused.
    const std::vector<QByteArray> damaged{QByteArray(1115, 0), QByteArray(1117, 0), outOfRange};
    for (const QByteArray& content : damaged) {
        PutFile("home/User Defined/Bad.gpm", content);
        EXPECT_FALSE(ReadLayout<MATRIX_LAYOUT>("Bad", ".gpm")) << content.size();
    }
    EXPECT_FALSE(ReadLayout<MATRIX_LAYOUT>("Missing", ".gpm"));
    QByteArray badOption(688, 0);
    badOption[600] = 3; // sort by
    PutFile("home/User Defined/Bad.crs", badOption);
    EXPECT_FALSE(ReadLayout<CUSTOM_REPORT_LAYOUT>("Bad", ".crs"));
}

TEST_F(SavedLayouts, AFailedSaveKeepsTheLayoutItWouldHaveReplaced)
{
    ASSERT_TRUE(WriteLayout("Camp", ".gpm", Matrix("Old")));
    {
        // The disk is full only within this block, so the refusal of the empty name below has
        // nothing to do with space.
        const FullDisk full;
        EXPECT_FALSE(WriteLayout("Camp", ".gpm", Matrix("New")));
    }
    EXPECT_EQ(ReadLayout<MATRIX_LAYOUT>("Camp", ".gpm")->title.Text(), "Old");
    // Nothing half-written may stay beside the old file.
    EXPECT_EQ(QDir(CustomFolder()).entryList(QDir::Files), QStringList{"Camp.gpm"});
    EXPECT_FALSE(WriteLayout("", ".gpm", Matrix("Nameless")));
}

TEST_F(SavedLayouts, TextsAreStoredInTheCodePageWithWindowsLineEnds)
{
    ASSERT_TRUE(WriteLayout<QString>("Hike", ".pfb", "Caf\u00e9 trip\nBring water"));
    EXPECT_EQ(FileContent("home/User Defined/Hike.pfb"), "Caf\xe9 trip\r\nBring water");
    EXPECT_EQ(ReadLayout<QString>("Hike", ".pfb"), "Caf\u00e9 trip\nBring water");
    // One byte over the limit is enough to be refused.
    PutFile("home/User Defined/Huge.pfb", QByteArray(MaxLayoutText + 1, 'x'));
    EXPECT_FALSE(ReadLayout<QString>("Huge", ".pfb"));
}

} // namespace
