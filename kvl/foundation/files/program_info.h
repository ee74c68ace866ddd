#pragma once

#include <QString>

#include <optional>

// The running program's own texts, which it declares at start with SetProgramInfo.
struct ProgramInfo {
    QString productName;
    QString productVersion;
    QString companyName;
    QString copyright;
    QString comments;
    QString internalName;
};
void SetProgramInfo(const ProgramInfo& info);
const ProgramInfo& RunningProgram();

QString WebFileVersion();

// The help page whose name begins with a section code such as "05.01"; empty when there is none.
QString FindHelpTopic(const QString& code);
// From low to high, both included; a seed starts a repeatable sequence. Not for secrets.
int GetRandomNumber(int low, int high, std::optional<unsigned> seed = {});

bool CopyToClipboard(const QString& text);
QString GetFromClipboard();
