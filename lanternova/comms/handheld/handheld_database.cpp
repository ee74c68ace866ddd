/*
 * Defines the tables of the exchange database and handles one connection for creating, filling and
 * reading them. The schema is built once and steers the rest: table creation, the prepared inserts
 * and the check of numbers on reading all take their columns from it. Qt opens the file and runs
 * the transaction and general statements, while rows pass directly through the engine handle taken
 * from Qt's driver. A caller that wants everything in one transaction calls Begin before
 * CreateTables and Commit after the last Insert.
 */
#include "lanternova/comms/handheld/handheld_database.h"

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/late_library.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// SQLite is opened with the first exchange database, as Qt's driver for it is: most starts make no Sync, and the
// engine's pages and bindings were a part of every start's memory.
struct SqliteLibrary : LateLibrary {
    LATE_FUNCTION(errmsg, sqlite3_errmsg);
    LATE_FUNCTION(prepare_v2, sqlite3_prepare_v2);
    LATE_FUNCTION(finalize, sqlite3_finalize);
    LATE_FUNCTION(bind_int64, sqlite3_bind_int64);
    LATE_FUNCTION(bind_double, sqlite3_bind_double);
    LATE_FUNCTION(bind_null, sqlite3_bind_null);
    LATE_FUNCTION(bind_text, sqlite3_bind_text);
    LATE_FUNCTION(clear_bindings, sqlite3_clear_bindings);
    LATE_FUNCTION(step, sqlite3_step);
    LATE_FUNCTION(reset, sqlite3_reset);
    LATE_FUNCTION(column_count, sqlite3_column_count);
    LATE_FUNCTION(column_name, sqlite3_column_name);
    LATE_FUNCTION(column_type, sqlite3_column_type);
    LATE_FUNCTION(column_int64, sqlite3_column_int64);
    LATE_FUNCTION(column_double, sqlite3_column_double);
    LATE_FUNCTION(column_blob, sqlite3_column_blob);
    LATE_FUNCTION(column_bytes, sqlite3_column_bytes);
    LATE_FUNCTION(column_text, sqlite3_column_text);

    SqliteLibrary() : LateLibrary(SQLITE_SONAME) {}
};

// Opened once, by the first database.
const SqliteLibrary& Sqlite()
{
    static const SqliteLibrary library;
    return library;
}

HandheldColumn L(const QString& name)
{
    return {name, ColumnKind::Long, 4};
}

HandheldColumn T(const QString& name, int size = 50)
{
    return {name, ColumnKind::Text, size};
}

// The emergency, doctor and insurance block of scouts and adults.
void AddMedical(std::vector<HandheldColumn>& c)
{
    // The names are not formed alike, which is why they are spelled out by case. "Em" gives
    // EmContact, EmPhoneArea, EmPhone and EmPhoneExt; "Em2" gives EmContact2, EmPhone2Area,
    // EmPhone2 and EmPhone2Ext; "Doc" gives Doctor, DocPhoneArea, DocPhone and DocPhoneExt.
    for (const QString prefix : {"Em", "Em2", "Doc", "Ins"}) {
        const QString contact = prefix == "Em"    ? "EmContact"
                                : prefix == "Em2" ? "EmContact2"
                                : prefix == "Doc" ? "Doctor"
                                                  : "Insurance";
        const QString phone = prefix == "Em2" ? "EmPhone2" : prefix + "Phone";
        c.push_back(T(contact));
        c.push_back(T(prefix == "Em2" ? "EmPhone2Area" : phone + "Area"));
        c.push_back(T(phone));
        c.push_back(T(prefix == "Em2" ? "EmPhone2Ext" : phone + "Ext"));
    }
    c.insert(c.end(), {T("Policy"), T("GroupPolicy"), T("Class1"), T("Class2"), T("Class3"), T("Tetanus"),
                       T("Medications", 80), T("Allergies", 80), T("Other", 150), T("SpecialNeeds", 70)});
}

void AddPlainPhone(std::vector<HandheldColumn>& c, const QString& name)
{
    // The number itself goes under the bare name: "Phone1" gives Phone1Label, Phone1Area, Phone1
    // and Phone1Ext.
    c.insert(c.end(), {T(name + "Label"), T(name + "Area"), T(name), T(name + "Ext")});
}

std::vector<HandheldTable> BuildSchema()
{
    std::vector<HandheldTable> tables;
    const auto table = [&](const QString& name, std::vector<HandheldColumn> columns) {
        // The key is put in front here, so the column lists below leave it out.
        columns.insert(columns.begin(), L("KVLRecno"));
        tables.push_back({name, std::move(columns)});
    };
    std::vector<HandheldColumn> c;
    for (int i = 1; i <= 40; ++i)
        c.push_back(T(Format("Item%d", i), 1000));
    // The exchange hands the columns over and leaves c empty; otherwise the next table that
    // appends to c would begin with the columns of this one.
    table("LN_Definition", std::exchange(c, {}));
    table("LN_WABList", {T("WABName"), T("WABReqt", 255)});

    c = {L("Index"), L("ParentRecno"), T("Name")};
    AddPlainPhone(c, "Phone1");
    AddPlainPhone(c, "Phone2");
    c.insert(c.end(), {T("Email", 60), T("DOB"), T("Patrol"), T("DenLevel"), T("LeadPos1"), T("PosDate1"),
                       T("LeadPos2"), T("PosDate2"), T("Rank")});
    AddMedical(c);
    c.push_back(L("SwimmingLevel"));
    table("LN_Scouts", std::exchange(c, {}));

    // Each person takes 15 columns: the name, three phones of four columns, the e-mail address and
    // the Updated number.
    for (int p = 1; p <= 3; ++p) {
        c.push_back(T(Format("Parent%d", p)));
        for (int n = 1; n <= 3; ++n)
            AddPlainPhone(c, Format("Parent%dPhone%d", p, n));
        c.insert(c.end(), {T(Format("Parent%dEmail", p), 60), L(Format("Parent%dUpdated", p))});
    }
    c.insert(c.end(), {T("Address1"), T("Address2"), T("City"), T("State"), T("Zip")});
    AddPlainPhone(c, "HomePhone");
    for (int v = 1; v <= 3; ++v)
        c.insert(c.end(), {T(Format("Vehicle%d", v)), T(Format("Vehicle%dBelts", v)), T(Format("Vehicle%dPlate", v))});
    table("LN_Parents", std::exchange(c, {}));

    table("LN_ActivityBadges", {T("BadgeList", 2000)});
    for (int n = 1; n <= 20; ++n)
        c.insert(c.end(), {L(Format("Badge%d", n)), T(Format("Badge%dReqt", n))});
    table("LN_PartialWAB", std::exchange(c, {}));
    table("LN_Advancement", {L("InitialDisplay"), T("Bobcat", 400), T("Tiger", 400), T("Wolf", 400), T("Bear", 400),
                             T("Webelos", 400), T("Arrow", 400), L("CurrentRank")});
    table("LN_AcademicSports",
          {T("CubAcademic", 900), T("CubSports", 900), T("WebelosAcademic", 900), T("WebelosSports", 900)});
    table("LN_ScoutAwards", {T("AwardList", 3000)});

    c = {L("Index"), T("Name"), T("Spouse")};
    for (int n = 1; n <= 4; ++n)
        AddPlainPhone(c, Format("Phone%d", n));
    c.insert(c.end(), {T("Email", 60), T("DOB")});
    for (int n = 1; n <= 4; ++n)
        c.insert(c.end(), {T(Format("LeadPos%d", n)), T(Format("PosDate%d", n))});
    AddMedical(c);
    c.insert(c.end(), {T("Address1"), T("Address2"), T("City"), T("State"), T("Zip")});
    for (int v = 1; v <= 2; ++v)
        c.insert(c.end(), {T(Format("Vehicle%d", v)), T(Format("Vehicle%dBelts", v)), T(Format("Vehicle%dPlate", v))});
    c.push_back(L("AdultUpdated"));
    table("LN_Adults", std::exchange(c, {}));
    table("LN_AdultAwards", {T("AwardList", 3000)});
    table("LN_AdultTraining", {T("TrainingList", 7000)});
    table("LN_Activities", {L("Index"), T("Type"), T("Date"), T("Time"), L("TimeAMPM"), T("Time2"), L("Time2AMPM"),
                            T("AmountLabel"), T("Amount"), T("Location"), T("Remarks"), L("RecalcAttend")});
    table("LN_ScoutAttend", {T("MarkerList", 1500)});
    table("LN_AdultAttend", {T("MarkerList", 1500)});
    return tables;
}

} // namespace

const std::vector<HandheldTable>& HandheldSchema()
{
    static const std::vector<HandheldTable> schema = BuildSchema();
    return schema;
}

const HandheldTable& HandheldTableNamed(const QString& name)
{
    for (const HandheldTable& table : HandheldSchema())
        if (table.name == name)
            return table;
    // An unknown name is a mistake in the calling code. It stops a build with assertions; without
    // them the caller gets the first table, LN_Definition.
    Q_ASSERT(false);
    return HandheldSchema().front();
}

QString HandheldFolder()
{
    return FileDir[DataSet::Program] + "/LN-Roamer";
}

QString HandheldDatabasePath()
{
    return HandheldFolder() + "/handheld" + FileExt[DataSet::Active];
}

QString QuotedName(const QString& name)
{
    // A quote inside the name is doubled, as SQL demands, so that it cannot end the name early:
    // a"b becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

HandheldDatabase::HandheldDatabase(const QString& path, Written written)
{
    // Every object needs a connection name of its own, since addDatabase with a name already in
    // use removes the earlier connection. The names run handheld1, handheld2 and so on.
    static int serial = 0;
    connection = Format("handheld%d", ++serial);
    db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        error = db.lastError().text();
        return;
    }
    if (!Sqlite()) {
        error = Sqlite().Problem();
        db.close();
        return;
    }
    // The driver gives its handle as a variant. The type name is compared first, because the cast
    // is valid only for a variant that holds an sqlite3 pointer; otherwise engine stays null.
    if (const QVariant handle = db.driver()->handle(); qstrcmp(handle.typeName(), "sqlite3*") == 0)
        engine = *static_cast<sqlite3* const*>(handle.constData());
    // Without a journal a write that breaks off can leave the file unusable, so this suits only a
    // file that is thrown away on failure. A file written in place keeps the engine's own
    // settings.
    const bool ready = engine && (written == Written::InPlace ||
                                  (Run("PRAGMA journal_mode = OFF") && Run("PRAGMA synchronous = OFF")));
    if (!ready) {
        if (!engine)
            error = "The database engine cannot be reached.";
        db.close();
    }
}

struct HandheldDatabase::PreparedInsert {
    sqlite3_stmt* statement = nullptr;
    QHash<QString, int> columns;   // their places in the statement, from 1, by name
    std::vector<QByteArray> texts; // the texts bound to the row, which the engine reads where they are
    // After a failed prepare the statement is still null, which sqlite3_finalize accepts and
    // ignores.
    ~PreparedInsert() { Sqlite().finalize(statement); }
};

HandheldDatabase::~HandheldDatabase()
{
    inserts.clear(); // the engine closes only a file without statements
    db.close();
    // Qt wants no QSqlDatabase object to refer to a connection when it is removed, so the member
    // is emptied first.
    db = {};
    QSqlDatabase::removeDatabase(connection);
}

bool HandheldDatabase::Failed()
{
    // The engine keeps only the message of its latest call on the connection, so this has to run
    // before another call replaces it. The result is false so that callers can return it directly.
    error = QString::fromUtf8(Sqlite().errmsg(engine));
    return false;
}

bool HandheldDatabase::Run(const QString& sql, std::span<const QVariant> values)
{
    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        error = query.lastError().text();
        return false;
    }
    // The values are bound by position, so they must come in the order of the question marks in
    // the statement.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

bool HandheldDatabase::CreateTables()
{
    // Only a transaction begun here is committed or rolled back here. One begun through Begin
    // stays open for the caller, after a failure as well.
    const bool own = !inTransaction;
    if (own && !db.transaction())
        return error = db.lastError().text(), false;
    for (const HandheldTable& table : HandheldSchema()) {
        QStringList columns;
        // LN_WABList, for example, gets "KVLRecno" INTEGER PRIMARY KEY, "WABName" TEXT, "WABReqt"
        // TEXT. The key makes a second row with the same record number fail. The size of a column
        // is not declared, so the engine does not limit a text to it.
        for (const HandheldColumn& column : table.columns)
            columns << QuotedName(column.name) + (column.kind == ColumnKind::Long ? " INTEGER" : " TEXT") +
                           (column.name == "KVLRecno" ? " PRIMARY KEY" : "");
        if (!Run(Format("CREATE TABLE %s (%s)", QuotedName(table.name), columns.join(", "))))
            return own && db.rollback(), false;
    }
    return !own || db.commit() || (error = db.lastError().text(), false);
}

HandheldDatabase::PreparedInsert* HandheldDatabase::InsertInto(const QString& table)
{
    // Each table's statement is prepared at its first row and then reused. A failure is not
    // stored, so the next row tries again.
    if (const auto known = inserts.find(table); known != inserts.end())
        return known->second.get();
    const auto schema = std::ranges::find(HandheldSchema(), table, &HandheldTable::name);
    if (schema == HandheldSchema().end() || !engine)
        return nullptr;
    auto insert = std::make_unique<PreparedInsert>();
    QStringList names, places;
    for (const HandheldColumn& column : schema->columns) {
        names << QuotedName(column.name);
        // The names are counted after the append, so places run from 1 as the engine numbers them:
        // the third column gets ?3 and is entered in the map as 3.
        places << Format("?%d", names.size());
        insert->columns.insert(column.name, int(names.size()));
    }
    const QByteArray sql =
        Format("INSERT INTO %s (%s) VALUES (%s)", QuotedName(table), names.join(", "), places.join(", ")).toUtf8();
    if (Sqlite().prepare_v2(engine, sql.constData(), int(sql.size()), &insert->statement, nullptr) != SQLITE_OK)
        return Failed(), nullptr;
    return inserts.emplace(table, std::move(insert)).first->second.get();
}

namespace {

// As Qt binds them: a null text is NULL, numbers are integers.
int Bind(sqlite3_stmt* statement, int place, const QVariant& value, std::vector<QByteArray>& texts)
{
    // Kinds without a case of their own go in as text, and the INTEGER affinity of a Long column
    // turns such a text back into a number where it is one.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return Sqlite().bind_int64(statement, place, value.toLongLong());
    case QMetaType::Double:
        return Sqlite().bind_double(statement, place, value.toDouble());
    case QMetaType::QString:
        // The string itself is asked, since a variant holding a null string need not count as
        // null. An empty string that is not null is stored as a text of length 0, not as NULL.
        if (static_cast<const QString*>(value.constData())->isNull())
            return Sqlite().bind_null(statement, place);
        break;
    default:
        if (value.isNull())
            return Sqlite().bind_null(statement, place);
    }
    // SQLITE_STATIC makes the engine keep the pointer instead of copying, so the bytes must
    // outlive the step. When the vector grows, the QByteArray objects move but their character
    // data stays where it is, so pointers bound earlier remain valid.
    const QByteArray& text = texts.emplace_back(value.toString().toUtf8());
    return Sqlite().bind_text(statement, place, text.constData(), int(text.size()), SQLITE_STATIC);
}

} // namespace

bool HandheldDatabase::Insert(const QString& table, const std::vector<std::pair<QString, QVariant>>& fields)
{
    PreparedInsert* insert = InsertInto(table);
    // Names are checked before binding, because looking up an unknown one would give place 0, and
    // the engine's places begin at 1.
    const bool known =
        insert && std::ranges::all_of(fields, [&](const auto& field) { return insert->columns.contains(field.first); });
    if (!known) {
        // Only the engine can say what is wrong with it.
        QStringList names, marks;
        std::vector<QVariant> values;
        for (const auto& [name, value] : fields) {
            names << QuotedName(name);
            marks << "?";
            values.push_back(value);
        }
        return Run(Format("INSERT INTO %s (%s) VALUES (%s)", QuotedName(table), names.join(", "), marks.join(", ")),
                   values);
    }
    sqlite3_stmt* statement = insert->statement;
    // The bindings of the previous row still point at these texts, so the statement must not be
    // stepped between here and the new bindings.
    insert->texts.clear();
    Sqlite().clear_bindings(statement); // a field not given stays NULL
    for (const auto& [name, value] : fields)
        if (Bind(statement, insert->columns.value(name), value, insert->texts) != SQLITE_OK)
            return Failed();
    const bool inserted = Sqlite().step(statement) == SQLITE_DONE;
    // The reset makes the statement ready for the next row. After a failed step it reports the
    // same error again, so Failed can still fetch the message.
    Sqlite().reset(statement);
    return inserted || Failed();
}

bool HandheldDatabase::ReadRows(const QString& table, std::vector<Row>& rows, const QStringList& fields)
{
    // The message of the constructor stays in place, as nothing has been asked of the engine.
    if (!engine)
        return false;
    QStringList columns;
    for (const QString& field : fields)
        columns << QuotedName(field);
    // With the fields Index and Name, LN_Scouts is read by SELECT "Index", "Name" FROM "LN_Scouts"
    // ORDER BY "KVLRecno"; with no fields the star takes every column that the file has.
    const QByteArray sql = Format("SELECT %s FROM %s ORDER BY %s", columns.isEmpty() ? "*" : columns.join(", "),
                                  QuotedName(table), QuotedName("KVLRecno"))
                               .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (Sqlite().prepare_v2(engine, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        return Failed();
    // Finalizes the statement on every way out, the early return for a bad number included; an
    // open statement would hinder closing the file.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(statement, Sqlite().finalize);
    // The names, and which of them must hold numbers, are the same for every row.
    const HandheldTable& schema = HandheldTableNamed(table);
    std::vector<QString> names;
    std::vector<bool> numbers;
    for (int i = 0; i < Sqlite().column_count(statement); ++i) {
        names.push_back(QString::fromUtf8(Sqlite().column_name(statement, i)));
        const auto column = std::ranges::find(schema.columns, names.back(), &HandheldColumn::name);
        // A column that the file has but the schema lacks is handed over without a check.
        numbers.push_back(column != schema.columns.end() && column->kind == ColumnKind::Long);
    }
    int step;
    while ((step = Sqlite().step(statement)) == SQLITE_ROW) {
        Row row;
        row.reserve(names.size());
        for (int i = 0; i < int(names.size()); ++i) {
            // The values as Qt hands them over: NULL is a null text.
            QVariant value;
            switch (Sqlite().column_type(statement, i)) {
            case SQLITE_NULL:
                value = QVariant(QMetaType::fromType<QString>());
                break;
            case SQLITE_INTEGER:
                value = qlonglong(Sqlite().column_int64(statement, i));
                break;
            case SQLITE_FLOAT:
                value = Sqlite().column_double(statement, i);
                break;
            case SQLITE_BLOB:
                value = QByteArray(static_cast<const char*>(Sqlite().column_blob(statement, i)),
                                   Sqlite().column_bytes(statement, i));
                break;
            default:
                value = QString::fromUtf8(reinterpret_cast<const char*>(Sqlite().column_text(statement, i)),
                                          Sqlite().column_bytes(statement, i));
            }
            // SQLite does not hold a column to its declared type, so a Long column may contain
            // anything. An integer must fit an int: 3000000000 changes in toInt and is refused.
            // Other values are judged by their text: "12" passes, while "12a", "2.5" and an empty
            // text do not. NULL is let through.
            bool number = true;
            if (numbers[i] && value.typeId() == QMetaType::LongLong)
                number = value.toLongLong() == value.toInt();
            else if (numbers[i] && !value.isNull())
                value.toString().toInt(&number);
            if (!number) {
                error = Format("The field %s of the table %s holds \"%s\", which is no number.", names[i], table,
                               value.toString().left(40));
                // Rows read before the bad one remain in rows, so the caller has to go by the
                // result.
                return false;
            }
            row.emplace_back(names[i], std::move(value));
        }
        rows.push_back(std::move(row));
    }
    // The loop also ends when a step fails, and only SQLITE_DONE means that the last row has been
    // read.
    return step == SQLITE_DONE || Failed();
}
