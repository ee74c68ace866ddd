#include "lanternova/comms/handheld/handheld_database.h"

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/format.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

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
    c.insert(c.end(), {T(name + "Label"), T(name + "Area"), T(name), T(name + "Ext")});
}

std::vector<HandheldTable> BuildSchema()
{
    std::vector<HandheldTable> tables;
    const auto table = [&](const QString& name, std::vector<HandheldColumn> columns) {
        columns.insert(columns.begin(), L("KVLRecno"));
        tables.push_back({name, std::move(columns)});
    };
    std::vector<HandheldColumn> c;
    for (int i = 1; i <= 40; ++i)
        c.push_back(T(Format("Item%d", i), 1000));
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
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

HandheldDatabase::HandheldDatabase(const QString& path)
{
    static int serial = 0;
    connection = Format("handheld%d", ++serial);
    db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(path);
    if (!db.open())
        error = db.lastError().text();
}

struct HandheldDatabase::PreparedInsert {
    QSqlQuery query;
    QHash<QString, int> columns; // their places in the statement, by name
    // Qt makes a name for each value bound by its place; bound by these names it need not.
    QStringList placeholders;
    std::vector<QVariant> values;
};

HandheldDatabase::~HandheldDatabase()
{
    inserts.clear();
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(connection);
}

bool HandheldDatabase::Run(const QString& sql, std::span<const QVariant> values)
{
    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        error = query.lastError().text();
        return false;
    }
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
    const bool own = !inTransaction;
    if (own && !db.transaction())
        return error = db.lastError().text(), false;
    for (const HandheldTable& table : HandheldSchema()) {
        QStringList columns;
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
    if (const auto known = inserts.find(table); known != inserts.end())
        return known->second.get();
    const auto schema = std::ranges::find(HandheldSchema(), table, &HandheldTable::name);
    if (schema == HandheldSchema().end())
        return nullptr;
    auto insert = std::make_unique<PreparedInsert>(PreparedInsert{QSqlQuery(db), {}, {}, {}});
    QStringList names;
    for (const HandheldColumn& column : schema->columns) {
        insert->columns.insert(column.name, int(names.size()));
        insert->placeholders << Format(":c%d", names.size());
        names << QuotedName(column.name);
    }
    if (!insert->query.prepare(Format("INSERT INTO %s (%s) VALUES (%s)", QuotedName(table), names.join(", "),
                                      insert->placeholders.join(", ")))) {
        error = insert->query.lastError().text();
        return nullptr;
    }
    insert->values.resize(schema->columns.size());
    return inserts.emplace(table, std::move(insert)).first->second.get();
}

bool HandheldDatabase::Insert(const QString& table, const std::vector<std::pair<QString, QVariant>>& fields)
{
    PreparedInsert* insert = InsertInto(table);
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
    std::ranges::fill(insert->values, QVariant()); // a field not given stays NULL
    for (const auto& [name, value] : fields)
        insert->values[insert->columns.value(name)] = value;
    for (std::size_t i = 0; i < insert->values.size(); ++i)
        insert->query.bindValue(insert->placeholders[qsizetype(i)], insert->values[i]);
    if (!insert->query.exec()) {
        error = insert->query.lastError().text();
        return false;
    }
    return true;
}

bool HandheldDatabase::ReadRows(const QString& table, std::vector<Row>& rows, const QStringList& fields)
{
    QStringList columns;
    for (const QString& field : fields)
        columns << QuotedName(field);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(Format("SELECT %s FROM %s ORDER BY %s", columns.isEmpty() ? "*" : columns.join(", "),
                           QuotedName(table), QuotedName("KVLRecno")))) {
        error = query.lastError().text();
        return false;
    }
    // The names, and which of them must hold numbers, are the same for every row.
    const HandheldTable& schema = HandheldTableNamed(table);
    const QSqlRecord record = query.record();
    std::vector<QString> names;
    std::vector<bool> numbers;
    for (int i = 0; i < record.count(); ++i) {
        names.push_back(record.fieldName(i));
        const auto column = std::ranges::find(schema.columns, names.back(), &HandheldColumn::name);
        numbers.push_back(column != schema.columns.end() && column->kind == ColumnKind::Long);
    }
    while (query.next()) {
        Row row;
        row.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            QVariant value = query.value(int(i));
            bool number = true;
            if (numbers[i] && value.typeId() == QMetaType::LongLong)
                number = value.toLongLong() == value.toInt();
            else if (numbers[i] && !value.isNull())
                value.toString().toInt(&number);
            if (!number) {
                error = Format("The field %s of the table %s holds \"%s\", which is no number.", names[i], table,
                               value.toString().left(40));
                return false;
            }
            row.emplace_back(names[i], std::move(value));
        }
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}
