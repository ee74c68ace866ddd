#pragma once

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/field_locks.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"

#include <QVariant>

#include <optional>
#include <variant>

// Which record member each field of the handheld's person rows holds, for the export and the import alike.

struct TextRef {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};
template <std::size_t N>
TextRef Ref(FixedText<N>& text)
{
    return {[&text] { return text.Text(); }, [&text](const QString& value) { text = value; }};
}
using EmailPair = std::array<FixedText<60>, 2>;

enum class FieldKind { Text, Date, Phone, Email, Long };
enum class Way { Both, Out }; // Out: to the handheld only

struct HandheldField {
    QString field; // a phone's number field; its other fields are in phone
    FieldKind kind;
    Way way = Way::Both;
    std::variant<TextRef, DateText*, PHONE_NUMBER*, EmailPair*, std::int32_t*> member;
    std::optional<ProtectedField> lock; // exported empty and never taken back while locked
    struct {
        QString label, area, ext;
        bool labelBack = true;
    } phone; // an empty label name: no label field
};

// For the records given; the references stay valid as long as the records do.
std::vector<HandheldField> ScoutFields(SCOUT_DATA& scout);
std::vector<HandheldField> HouseholdFields(PARENT_DATA& household);
std::vector<HandheldField> AdultFields(ADULT_DATA& adult);

using HandheldValues = std::vector<std::pair<QString, QVariant>>;

// Appends the fields' values as the handheld gets them.
void ExportFields(const std::vector<HandheldField>& fields, HandheldValues& row);
// Takes back the fields that come back, from a row that the handheld gave.
void ImportFields(const std::vector<HandheldField>& fields, const HandheldValues& row);

// The texts of one person's two addresses: the first alone when the second is empty or they are too long together.
QString HandheldEmail(const EmailPair& email);
// A stored date as it travels; a status word is itself.
QString HandheldDate(const CDate8& date, bool mask = false);
// The stored date back from its text: the export of the stored date keeps it, so no century or status word is lost.
CDate8 ImportedDate(const QString& text, const CDate8& stored = {});

QString FieldText(const HandheldValues& row, const QString& name);
int FieldLong(const HandheldValues& row, const QString& name);
