#pragma once

#include <QByteArray>
#include <optional>

// The council's SOAR file: the scouts with their households, the adults and the advancement, in four sections of
// comma-separated lines, scrambled with the setting "Keys/SOAR", whose standard value SOAR expects.

// Asks for the folder and writes "SOAR.xfr" there, telling the user how it went.
void ExportSOAR();

// The plain lines; nothing when a record could not be read, which the user has been told.
std::optional<QByteArray> BuildSOARFile();
// Each byte XORed with the key's character at its place, the key repeating.
QByteArray ScrambleSOAR(QByteArray bytes);
