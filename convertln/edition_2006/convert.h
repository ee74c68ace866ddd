#pragma once

#include "convertln/area_runner.h"

#include <QByteArray>

#include <optional>
#include <span>
#include <utility>

// The last step of every conversion: the edition 2006 files of the source folder become the current files of the
// set in FileDir[FileSet]. The bar moves 11 times.
bool ConvertEdition2006(const QString& source, Outcome& outcome, CProgressBar* bar);

// Every file of edition 2006 made anew in the folder, the den's file once for each den. False when one could not be;
// the others are made all the same.
bool CreateFiles2006(const QString& folder);

// The photos of the source folder into the target's "Photo".
bool CopyPhotoFiles(const QString& source, const QString& target);
// The members' own attendance files of an archive or transfer set, from one edition's extension ("3" for ".ln3a")
// to the next's. A failed copy of a file that is there is told.
bool CopyAttendanceFiles(const QString& source, const QString& target, const QString& from, const QString& to);
// The areas of a step to edition 2006 or later, from the source into the target; then the photos and, for an archive
// or transfer set, the members' own attendance files, from one edition's extension to the next's. The bar moves once
// for each area and twice after them. True when all converted; false at once when the user chose to leave.
bool RunStep(std::span<const Area> areas, const QString& source, const QString& target, const QString& edition,
             Outcome& outcome, CProgressBar* bar, std::pair<QString, QString> extensions);

// The key under which edition 2006 kept its passwords: the setting "Keys/Edition2006", else the program's own.
QByteArray PasswordKey2006();
// A password of edition 2006 as typed; nothing for one that cannot be decoded.
std::optional<QString> DecodePassword2006(const QString& encoded);
std::optional<QString> EncodePassword2006(const QString& plain);

// The pack number of the current files in the folder, which the program's first start may have made; for the
// active set only.
QString PackNumberIn(const QString& folder);

// Tells that a den's scouts are still out at the den, and gives false: edition TS's and 2006's words alike.
bool RefuseDensCheckedOut();

// The areas of the step, each true when it converted to the end.
bool CheckDensUploaded(const QString& source);
// The unit takes the pack number given, when its own files name none.
bool ConvertUnitInfo(const QString& source, const QString& packNumber);
bool ConvertRecharterAccessAndPermit(const QString& source);
bool ConvertUserLists(const QString& source);
bool ConvertScouts(const QString& source);
bool ConvertAdults(const QString& source);
bool ConvertPOCs(const QString& source);
bool ConvertPackActivities(const QString& source);
bool ConvertDenActivities(const QString& source);
