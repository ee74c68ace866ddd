#pragma once

#include "lanternova/exchange/delimited/field_catalogue.h"
#include "tests/exchange/delimited_pack.h"

#include <QMessageBox>
#include <QSet>
#include <QStringEncoder>

// A file, what the leader chooses for it and answers, and what comes in.
struct ImportCase {
    const char* what;
    QByteArray file;
    QStringList fields;        // chosen after the two names
    QString summary;           // the words of the box that ends the import
    std::vector<QString> rows; // last|first|each chosen field
    bool tabs = false;
    QString button = "OK";
    QString then;      // the summary after a question
    QStringList shown; // the fields of the rows, when not those chosen
};

// Files as leaders bring them, each through the Import window into Scout Data: the summary's words, and each scout
// that came in with the chosen fields as an export writes them.
class DelimitedImportFiles : public DelimitedPack {
protected:
    using Case = ImportCase;

    // The new scouts of a case, in the order they were added.
    std::vector<int> Added(QSet<int>& known) const
    {
        std::vector<int> added;
        for (const int scout : ScoutIndex.Records()) {
            if (!known.contains(scout))
                added.push_back(scout);
        }
        std::ranges::sort(added);
        for (const int scout : added)
            known.insert(scout);
        return added;
    }

    static QString Row(int scout, const QStringList& fields)
    {
        ScoutData = StoredScout(scout);
        ParentData = StoredHouseholdOf(scout);
        const FieldCatalogue catalogue = BuildFieldCatalogue(CatalogueKind::Scouts, false);
        QStringList values;
        for (const QString& name : QStringList{"Last Name", "First Name"} + fields) {
            const std::vector<int> numbers = catalogue.Numbers();
            const auto found =
                std::ranges::find_if(numbers, [&](int number) { return catalogue[number].name == name; });
            EXPECT_NE(found, numbers.end()) << name.toStdString();
            if (found == numbers.end())
                continue;
            FieldLine line;
            line.number = scout;
            line.dates = DateFormat::FullYear;
            values << catalogue[*found].get(line).value(0);
        }
        return values.join('|');
    }

    // The box that ends an import says all that it should and nothing more; a question or a refusal is found by its
    // words.
    void Summary(const QString& words, const QString& button)
    {
        const auto* box = qobject_cast<const QMessageBox*>(leader.Front());
        if (box && (words.startsWith("Import complete - (") || words.startsWith("Nothing was imported - ("))) {
            EXPECT_EQ(box->text().toStdString(), words.toStdString());
        }
        leader.Answer(words, button);
    }

    void Run(const std::vector<Case>& cases)
    {
        OpenFile("Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
        leader.Choose("Select area:", "Scout Data");
        const std::vector<int> before = ScoutIndex.Records();
        QSet<int> known(before.begin(), before.end());
        std::vector<std::vector<int>> added;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            leader.Choose("Format:", c.tabs ? "Tab delimited" : "Comma delimited").Press("<< Remove All");
            AddFields(c.fields);
            // The driver also holds that the box, however many records it names, fits the screen.
            leader.Press("Continue...").PickFile(PutFile("import.txt", c.file));
            Summary(c.summary, c.button);
            if (!c.then.isEmpty())
                Summary(c.then, "OK");
            added.push_back(Added(known));
        }
        leader.Press("Close");
        Reread();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].what);
            QStringList rows;
            for (const int scout : added[i])
                rows << Row(scout, cases[i].shown.isEmpty() ? cases[i].fields : cases[i].shown);
            EXPECT_THAT(rows, testing::ElementsAreArray(cases[i].rows));
        }
    }
};

inline const QString Done = "Import complete - (%1 record%2 imported)";
inline QString Complete(int count, const QString& more = {})
{
    return Done.arg(count).arg(count == 1 ? "" : "s") + more;
}

inline QByteArray Encoded(QStringEncoder::Encoding encoding, const QString& text)
{
    return QStringEncoder(encoding)(text);
}

// The summary's words for a file whose dates show that it writes them day first.
inline QString DayFirst(const QString& shown, const QString& column, const QString& columns = {})
{
    return QString("\n\nThe file writes its dates day first, as %1 in %2 shows, and every date in %3 was read so.")
        .arg(shown, column, columns.isEmpty() ? column : columns);
}

// The summary's last words where some parents were left without a relation, before them one a line.
inline const QString Unrelated =
    "\n\nThe file does not say how these parents are related to their scouts, and their relation was left empty; "
    "where it gives no sex either, each is Male until you set it. Look at them under Scout Management:\n";
