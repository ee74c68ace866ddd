#pragma once

#include "lanternova/exchange/recharter/scoutnet_file.h"

#include <QStringList>

// One run of the council recharter or of an additional enrollment: the ScoutNET file, the problems found while it
// was written, and the reports that go with it. The member walks serve all three passes.

enum class WalkMode { Writer, Report, Transmittal };

struct CharterRun {
    CharterRun(bool enrollment, const QString& unitNumber)
        : file(enrollment ? ScoutNETKind::Enrollment : ScoutNETKind::Renewal, unitNumber)
    {
    }

    bool Enrollment() const { return file.Enrollment(); }

    ScoutNETFile file;
    QStringList problems;    // what ERRORS.TXT will hold
    bool collecting = false; // problems are noted only while the file is written
    bool readFailed = false;
    int adults = 0;
    int scouts = 0;
    int firstGraders = 0;
    bool tigerLeader = false;
    bool denLeader = false;
    bool webelosLeader = false;
};

// The rules of the positions that a pack must fill; a renewal only.
void CheckCharterPositions(CharterRun& run);
// The chartered positions, or the Tiger adult partners. Gives the adults counted.
int ProcessCharterAdults(CharterRun& run, bool tigers, WalkMode mode);
// Section 0 is every chartered scout; 1 to 3 the Tigers, Cub Scouts and Webelos of the reports.
int ProcessCharterScouts(CharterRun& run, int section, WalkMode mode);
void ReportCharterProblem(CharterRun& run, const QString& text);
// His age on the day after the old expire date, or after the effective date of an enrollment.
int CharterAge(const CharterRun& run, const QString& birthDate);

// The lines of the renewal report and of the enrollment roster. The member is in the global records.
bool PrintCharterAdultLine(const CharterRun& run, int adult, int slot);
void PrintCharterYouthLine(const CharterRun& run, int scout, int group);
void PrintEnrollmentYouthLine(int scout);
void PrintEnrollmentLeaderLine(int adult, int slot);
void PrintCharterPageHeader(const CharterRun& run, bool titlePage);
// "T" or "N" for the adult in AdultData; an empty code is the Cubmaster's.
QString GetTrainedLetter(const QString& positionCode);
// A member's address as the recharter's address choice says.
QStringList CharterAddress(const ADDRESS& home, const ADDRESS& mailing);
QString CharterName(const FULL_NAME& name);

// The printed reports of the run; both show the report window.
void BuildCharterRenewalReport(const CharterRun& run);
void BuildTransmittalReport(CharterRun& run);
void PrintTransmittalUnitBlock(const CharterRun& run);
void PrintTransmittalAdultBlock();
void PrintTransmittalScoutBlock();

// The file step that the Recharter Selection runs on OK. True when that dialog is to stay open.
bool WriteCharterFile(bool enrollment);

// The meeting days and frequencies; empty out of range.
QString MeetingDayName(int day);
QString MeetingFrequencyName(int frequency);
