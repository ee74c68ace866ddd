#pragma once

#include "kvl/foundation/text/person_fields.h"

#include <QStringList>

#include <optional>
#include <span>

// Names, phone numbers and addresses as reports, labels and exports write them.

// "Tom Smith" or "Smith, Tom" by the nickname; with formal, the preference for formal names or no nickname, the
// title, first name, initial and suffix instead.
QString BuildFullName(const FULL_NAME& name, bool lastFirst = false, bool formal = false);

// A phone with a type begins with its label and a TAB: "(W)\t" or, in full, "Work Phone:\t". Empty without a number.
QString BuildPhone(const PHONE_NUMBER& phone, bool fullLabel = false, bool hide = false);
// The first phone of a type; with clearType it will be written without a label.
std::optional<PHONE_NUMBER> GetPhone(PhoneType type, std::span<const PHONE_NUMBER> phones, bool clearType = false);

// Lines of a label, a TAB and a number.
struct PhoneLines {
    QStringList lines;

    int Count() const { return int(lines.size()); }
    // A line that is not there is a lone TAB, so that it still takes its two cells.
    QString operator[](int index) const { return lines.value(index, "\t"); }
};

// The phones that are given, then the extra texts that are not blank. A blank form has full labels, and a line to fill
// in for each phone that is missing.
PhoneLines PackPhone(bool include, std::span<const PHONE_NUMBER> phones, bool hide, bool blankForm = false,
                     const QStringList& extras = {});

// The street lines that are given and the city line, then the extra texts that are not blank.
QStringList PackAddress(bool include, const ADDRESS& address, const QStringList& extras = {});
// The mailing address when there is one.
QStringList PackAddress(bool include, const ADDRESS& home, const ADDRESS& mailing, const QStringList& extras = {});
