#pragma once

#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/text/date8.h"

// Small dialogs that ask one thing each. Cancel gives false and leaves the value as it was.
// This header needs no widgets, so that rules can use it.

// The value comes in stored or shown form; keys are the status words allowed.
bool GetDate(QString& value, const QString& prompt, const QString& allowedKeys = {}, bool storedForm = true);
// An entry is required.
bool GetText(QString& text, int maxLength, const QString& caption, const QString& prompt, bool password = false);
// Several lines. True only when they were changed and accepted.
bool GetLargeText(QString& text, int maxLength, const QString& caption, const QString& prompt);
// The date in the century that the user chooses.
CDate8 GetCentury(const CDate8& date, const QString& prompt);

// A new password, typed twice.
bool GetNewPassword(QString& password);
// Asks until the stored password is typed or the user gives up. True at once when none is set.
bool CheckPassword(const QString& storedEncoded, const QString& prompt, const QByteArray& key = EncodeString);

// Where on the first sheet of labels to begin, counted from 1; the caller leaves the places before it empty.
std::optional<int> GetLabelStart(int rows, int columns);
