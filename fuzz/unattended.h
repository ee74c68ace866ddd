#pragma once

#include <QByteArrayView>
#include <QString>

// Sets the library up without a display, in a temporary program folder. No window opens from then on.
void StartUnattended();

// The answer to every question.
inline bool AnswerYes = false;

// Ends the run as a finding.
void Require(bool holds, const char* what);
void PutFile(const QString& path, QByteArrayView content);
