#pragma once

#include "convertln/converter.h"
#include "convertln/edition_2006/convert.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "tests/support/scratch.h"

#include <QDir>

// ConvertLN as the program starts it, in the scratch program folder "home", converting into "home/Data".

// Edition 2006 kept its passwords under a key of its own, which is not this program's.
inline constexpr char OtherKey[] = "BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-&# A";

class ConverterRun : public Scratch {
protected:
    ConverterRun()
    {
        MakePrivateFolder(Path("home"));
        EXPECT_TRUE(StoreSetting("Keys/Edition2006", OtherKey));
        QDir::setCurrent(Path("home"));
    }

    // ConvertLN as the program starts it, with the data folder; up to the active dialog.
    Leader& Start()
    {
        return leader.Start([this] {
            RunConverter({"convertln", Path("home/Data")});
            ended = true;
        });
    }
    Leader& StartActive() { return Start().Expect("ConvertLN").Press("OK").Expect("Convert Active Data Files"); }
    // Converts the active files of the folder and skips the archives; the run ends with the message given.
    void ConvertActive(const QString& folder, const QString& ended = "Active data conversion complete")
    {
        StartActive().Fill("Location:", folder).Press("Convert ACTIVE Files").Answer(ended);
        leader.Answer("Do you have any members in the archive that need to be converted?", "No");
    }
    // After an area that could not be converted, the user's choice to go on, the step's errors and the end of the
    // set's conversion, which names the area. The edition as the box's title names it ("2006") and as the errors do
    // ("LN2006").
    void GoOnPastFailedArea(const QString& area, const QString& edition, const QString& errorsName,
                            const QString& set = "Active")
    {
        leader.Expect(Format("Lanternova %s %s FILES", edition, set.toUpper()))
            .Answer("Unable to convert:\n\n\t" + area, "No");
        leader.Answer(Format("One or more errors occured while converting your %s %s Data Files.", errorsName, set));
        leader.Answer(Format("%s data conversion finished, but not everything could be converted.\n\nThese areas "
                             "could not be converted:\n\n\t%s",
                             set, QString(area).replace("\n\t", ", ")));
    }
    // The end of a run that could not read every record: the message, and the whole list beneath it.
    void AnswerUnread(const QString& message, const QStringList& records)
    {
        leader.Expect("Info");
        EXPECT_TRUE(leader.Shows(message)) << leader.Value("Records that could not be read:").toStdString();
        EXPECT_EQ(leader.Value("Records that could not be read:"), records.join('\n'));
        leader.Press("OK");
    }
    void ReadNewFiles(DataSet set = DataSet::Active)
    {
        FileSet = set;
        EXPECT_TRUE(ScoutIndex.Read());
        EXPECT_TRUE(AdultIndex.Read());
    }
    // Of the new files: a scout whose own record could not be read lives with the brother whose household lists him;
    // one whose household could not be read or told has one to himself.
    void ExpectHoused(int unread, int brother, int homeless)
    {
        SCOUT_DATA scout;
        ASSERT_TRUE(scout.Read(brother));
        const int household = scout.household;
        ASSERT_TRUE(scout.Read(unread));
        EXPECT_EQ(scout.household, household);
        ASSERT_TRUE(scout.Read(homeless));
        PARENT_DATA home;
        ASSERT_TRUE(home.Read(scout.household));
        EXPECT_THAT(home.Scouts(), testing::ElementsAre(homeless));
    }
    QStringList NewFiles() const { return QDir(Path("home/Data")).entryList(QDir::Files); }

    const QString old = Path("Lanternova 2006/Data");
    bool ended = false;
};
