#pragma once

#include <QString>

// What a permission slip says, in English or in Spanish. The consent sentence and the signature block are formats:
// the consent takes the scout's names and the unit, the signature block three joints, which make it one paragraph
// on the slip and three lines in the dialog.

enum class SlipLanguage { English = 0, Spanish = 1 };

struct SlipWording {
    QString title;       // "Permission Slip"
    QString denTitle;    // the same with a den's name
    QString consent;     // "... of %s %s, ... with %s %s.\n\n"
    QString body;        // the built-in body, with CR LF
    QString signature;   // "... at ____%s or ____.%sIf ...%s..."
    QString parentLabel; // under the signature line, after two empty fields
    // The row and column captions of the activity table.
    QString activity;
    QString date;
    QString departure;
    QString location;
    QString returning;
    QString time;
};

const SlipWording& WordingOf(SlipLanguage language);

// The consent sentence with the scout's first and last name: English names the unit's type and number, Spanish
// only its number.
QString FormatConsent(SlipLanguage language, const QString& first, const QString& last);
