#pragma once

#include "convertln/area_runner.h"

#include <QByteArray>

#include <optional>

namespace Edition2006 {

// The last step of every conversion: the edition 2006 files of the source folder become the current files of the
// set in FileDir[FileSet]. The bar moves 11 times.
bool Convert(const QString& source, Outcome& outcome, CProgressBar* bar);

} // namespace Edition2006

// Every file of edition 2006 made anew in the folder, the den's file once for each den. False when one could not be;
// the others are made all the same.
bool CreateFiles2006(const QString& folder);

// The key under which edition 2006 kept its passwords: the setting "Keys/Edition2006", else the program's own.
QByteArray PasswordKey2006();
// A password of edition 2006 as typed; nothing for one that cannot be decoded.
std::optional<QString> DecodePassword2006(const QString& encoded);
std::optional<QString> EncodePassword2006(const QString& plain);
