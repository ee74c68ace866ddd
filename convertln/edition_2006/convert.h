#pragma once

#include "convertln/area_runner.h"

#include <QByteArray>

#include <optional>
#include <span>
#include <utility>

namespace Edition2006 {

// The last step of every conversion: the edition 2006 files of the source folder become the current files of the
// set in FileDir[FileSet]. The bar moves 11 times.
bool Convert(const QString& source, Outcome& outcome, CProgressBar* bar);

// The areas of a step to edition 2006 or later, from the source into the target; then the photos and, for an archive
// or transfer set, the members' own attendance files, from one edition's extension to the next's. The bar moves once
// for each area and twice after them. True when all converted; false at once when the user chose to leave.
bool RunStep(std::span<const Area> areas, const QString& source, const QString& target, const QString& edition,
             Outcome& outcome, CProgressBar* bar, std::pair<QString, QString> extensions);
// Tells that a den's scouts are still out at the den, and gives false: edition TS's and 2006's words alike.
bool RefuseDensCheckedOut();

} // namespace Edition2006

// Every file of edition 2006 made anew in the folder, the den's file once for each den. False when one could not be;
// the others are made all the same.
bool CreateFiles2006(const QString& folder);

// The key under which edition 2006 kept its passwords: the setting "Keys/Edition2006", else the program's own.
QByteArray PasswordKey2006();
// A password of edition 2006 as typed; nothing for one that cannot be decoded.
std::optional<QString> DecodePassword2006(const QString& encoded);
std::optional<QString> EncodePassword2006(const QString& plain);
