/*
 * Builds a data file's path: "x" gets the set's extension, while "x.old" keeps its own.
 */
#include "kvl/foundation/files/file_sets.h"

#include "kvl/platform/paths.h"

QString BuildPath(const QString& name, const QString& folder, DataSet set)
{
    const QString extension = name.contains('.') ? QString() : FileExt[set];
    return MatchCase((folder.isEmpty() ? FileDir[set] : folder) + '/' + name + extension);
}
