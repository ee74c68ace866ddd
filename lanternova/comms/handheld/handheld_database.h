#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

// The exchange database that the handheld companion LN-Roamer synchronises: handheld.ln4 in the LN-Roamer folder
// of the program folder. Every table is keyed by KVLRecno, the record number of a member, household or activity.

enum class ColumnKind { Long, Text };

struct HandheldColumn {
    QString name;
    ColumnKind kind;
    int size = 50; // the length that writers and readers work with; above 255 a memo
};

struct HandheldTable {
    QString name;
    std::vector<HandheldColumn> columns; // KVLRecno first
};

// The 15 tables, in the order in which they are created.
const std::vector<HandheldTable>& HandheldSchema();
const HandheldTable& HandheldTableNamed(const QString& name);

QString HandheldFolder();
QString HandheldDatabasePath();

struct sqlite3;
struct sqlite3_stmt;

// One connection to the file for the life of the object; a failure is kept in Error().
class HandheldDatabase {
public:
    // A new file that is renamed into place only once it is whole needs no journal, nor flushes of its own: the
    // caller flushes it before the rename.
    enum class Written { InPlace, BesideItsTarget };
    explicit HandheldDatabase(const QString& path, Written written = Written::InPlace);
    ~HandheldDatabase();
    Q_DISABLE_COPY_MOVE(HandheldDatabase)

    bool IsOpen() const { return db.isOpen(); }
    // Creates the 15 tables in one transaction, or in the one begun already.
    bool CreateTables();
    // A row of the table: fields not given stay NULL.
    bool Insert(const QString& table, const std::vector<std::pair<QString, QVariant>>& fields);
    // Every row, in the order of KVLRecno; each is handed over as the table's field names and values, of every
    // field or of those named.
    using Row = std::vector<std::pair<QString, QVariant>>;
    bool ReadRows(const QString& table, std::vector<Row>& rows, const QStringList& fields = {});
    bool Begin() { return inTransaction = db.transaction(); }
    bool Commit()
    {
        inTransaction = false;
        return db.commit();
    }
    // The engine's message for the last failure.
    QString Error() const { return error; }

private:
    bool Run(const QString& sql, std::span<const QVariant> values = {});
    // An insert of every column of the table, prepared once; each row binds its own values.
    struct PreparedInsert;
    PreparedInsert* InsertInto(const QString& table);
    bool Failed();

    QString connection;
    std::map<QString, std::unique_ptr<PreparedInsert>> inserts; // by table
    QSqlDatabase db;
    // The rows go straight to the engine, bound by their places, without a variant of Qt's for each value and
    // column; Qt's connection opens the file, makes the tables and holds the transaction.
    sqlite3* engine = nullptr;
    bool inTransaction = false;
    QString error;
};

// Quotes a name for SQL.
QString QuotedName(const QString& name);
