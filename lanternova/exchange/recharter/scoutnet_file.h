#pragma once

#include "kvl/foundation/text/person_fields.h"

#include <QByteArray>
#include <QString>

struct ADULT_DATA;
struct FamilyMember;

// The only writer of the files that go to the council's ScoutNET system. Each record is one line of fields, each
// field followed by a comma, the line by CR LF, in Windows-1252; fields are never quoted, so commas, line breaks and
// TABs inside them become spaces. The file is built in memory and written whole by Finish.
//
//     ScoutNETFile file(ScoutNETKind::Advancement, packNumber);
//     file.WriteHeader();
//     file.WritePack(awardsNeeded, boardOfReview);
//     ... file.WriteAdvancement(award, date) for each award line, with the scout in ScoutData ...
//     file.WriteTrailer();
//     if (file.Finish("Unable to create ScoutNET advancement file.")) offer CScoutNETTransferFile(file.Name())
enum class ScoutNETKind { Renewal, Enrollment, Advancement };

class ScoutNETFile {
public:
    // Takes the moment of its creation, which the reports of the run show too, and the number of the unit whose
    // file it is.
    ScoutNETFile(ScoutNETKind kind, const QString& unitNumber);

    ScoutNETKind Kind() const { return kind; }
    bool Enrollment() const { return kind == ScoutNETKind::Enrollment; }
    // Such as "CHTC0057.CSV", after the unit number.
    QString Name() const;
    QString Date() const { return date; } // YYYYMMDD
    QString Time() const { return time; } // HH:MM:SS
    const QByteArray& Bytes() const { return bytes; }
    int Records() const { return records; }

    // 001, and 900 with the number of records.
    void WriteHeader();
    void WriteTrailer();
    // 010, from RecharterInfo and UnitInfo; an enrollment's ends after the chartered organization.
    void WriteUnit();
    // 011 and his addresses; the slot of his current position, or -1 for a Tiger adult partner.
    void WriteAdult(int adult, const ADULT_DATA& record, int slot);
    // 011, the household's addresses and its persons, from ScoutData and ParentData; his advancement is read here.
    // False when it cannot be read, and nothing is written.
    bool WriteYouth(int scout);
    // 015 and its addresses; nothing for a person whose ScoutNET data are not complete.
    void WriteParent(const FamilyMember& person, const ADDRESS& home, const ADDRESS& mailing, const PHONE_NUMBER& phone,
                     int relation, bool guardian);
    // 012 for a member, 016 for a household person: the home address, then the mailing address; nothing for one
    // that has no street lines.
    void WriteAddresses(const ADDRESS& home, const ADDRESS& mailing, const PHONE_NUMBER& phone, bool household);

    // 020, the pack with the Cubmaster as the contact and the dates (YYYYMMDD) of the awards report; 021 for an
    // award that is a rank, of the scout in ScoutData.
    void WritePack(const QString& awardsNeeded, const QString& boardOfReview);
    void WriteAdvancement(const QString& award, const QString& awardDate);

    // Writes the file into the program folder in place of an older one. Tells the user and gives false when it
    // cannot.
    bool Finish(const QString& failure);

private:
    void Begin(const char* code);
    void Field(const QString& text, bool endLine = false);
    void Int(int value, bool endLine = false) { Field(QString::number(value), endLine); }
    void Empty(int count);
    // The five parts and two empty fields.
    void Name(const FULL_NAME& name);
    void SSN(const QString& ssn, bool endLine = false);
    void Zip(const QString& zip, bool endLine = false);
    void Phone(const PHONE_NUMBER& phone, bool endLine);

    ScoutNETKind kind;
    QString unitNumber;
    QString date;
    QString time;
    QByteArray bytes;
    int records = 0;
};

// The letters and codes of the records.
QString CharterLetter(int status);
QString SpecialNeedsLetter(int code);
// The council's number of a relation; 0 for none or one out of range.
int RelationNumber(int relation);
// Empty for an award that is no rank.
QString RankCode(const QString& award);
// The digits, or nothing for a placeholder such as 111-11-1111.
QString ScoutNETSSN(const QString& ssn);
// Exchange and line number, split at "-", ".", "/" and blanks.
std::pair<QString, QString> SplitPhoneNumber(const QString& number);
