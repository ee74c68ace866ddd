#pragma once

#include <QString>

#include <functional>
#include <map>

// The files of a disc: for each path on it, such as "Backup/LN4Data.bak", the file to be copied.
using DiscLayout = std::map<QString, QString>;

enum class DiscResult { Written, NoDrive, NoDisc, NotBlank, TooLarge, Failed };

// Empty when the libraries that write discs can be had; else what is missing, in words for the leader.
QString DiscWriterProblem();

// Writes an ISO 9660 disc with Joliet names and closes it. The drive is a device, or "stdio:" and the path of an
// image file. Progress is called several times a second.
DiscResult WriteDisc(const QString& drive, const QString& label, const DiscLayout& layout,
                     const std::function<void(int percent)>& progress);
