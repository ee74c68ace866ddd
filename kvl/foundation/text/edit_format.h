#pragma once

#include <QString>

#include <optional>

enum class EditKind { Phone = 0, SSN = 1, Zip = 2, Number = 3, Marker = 4, Time = 5 };

// How a typed field is read and shown. Numbers are integers in units of their last decimal place.
// A marker is a number or one character, which is stored as minus its code.
struct EditFormat {
    EditKind kind = EditKind::Number;
    int minimum = 0;
    int maximum = 0; // equal to the minimum: no range check
    int decimals = 0;
    const char* prefix = "";
    const char* suffix = "";

    bool IsNumeric() const { return kind == EditKind::Number || kind == EditKind::Marker; }
    // How many characters may be typed.
    int Limit() const;

    int GetValue(const QString& text) const;
    QString Display(int value, bool showZero = true) const;

    // The text in its normal form; nothing when it is not of this kind.
    std::optional<QString> Validate(const QString& text) const;
    QString Format(const QString& text) const { return Validate(text).value_or(text); }
    // What to tell the user about an entry in the named field; empty when it is acceptable.
    QString Complaint(const QString& text, const QString& name) const;
};

inline constexpr EditFormat CNumber{EditKind::Number, 0, 99999};
inline constexpr EditFormat CAmount{EditKind::Number, 0, 99999, 1};
inline constexpr EditFormat CMarker{EditKind::Marker, 0, 99999, 1};
inline constexpr EditFormat CCash{EditKind::Number, 0, 9999999, 2, "$"};
inline constexpr EditFormat CDollars{EditKind::Number, 0, 999999, 0, "$"};

bool ValidPhone(const QString& areaCode, const QString& number, const QString& extension);
bool ValidSSAN(const QString& text);
bool ValidZip(const QString& text);
bool ValidTime(const QString& text);
