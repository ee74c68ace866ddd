/*
 * Reads a folder tree into a map, rebuilds a folder from such a map and compares two maps. The
 * keys are relative to the folder, so a snapshot can be put back elsewhere.
 */
#include "tests/support/file_snapshot.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QDirIterator>
#include <gtest/gtest.h>

FileSnapshot SnapshotOf(const QString& folder)
{
    FileSnapshot files;
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString path = entries.next();
        // The + 1 drops the separator, so folder must come without a trailing slash: "/a/b" turns
        // "/a/b/c/d" into "c/d".
        files[path.mid(folder.size() + 1)] = ReadWholeFile(path).value_or("unreadable");
    }
    return files;
}

void PutBack(const FileSnapshot& files, const QString& folder)
{
    // Erasing first is what removes files that the snapshot lacks.
    EraseFolder(folder);
    for (const auto& [name, content] : files.asKeyValueRange()) {
        QFile file(folder + '/' + name);
        EXPECT_TRUE(MakePrivateFolder(GetFolderName(file.fileName())) && file.open(QFile::WriteOnly) &&
                    file.write(content) == content.size());
    }
}

QStringList Differences(const FileSnapshot& before, const FileSnapshot& after)
{
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    names.removeIf([&](const QString& name) {
        return before.contains(name) && after.contains(name) && before[name] == after[name];
    });
    return names;
}
