#pragma once

#include "kvl/foundation/text/date8.h"
#include "lanternova/data/records/member_fields.h"

#include <QImage>

#include <random>

// Believable particulars of people who do not exist. The same seed gives the same ones everywhere.
class MadeUp {
public:
    explicit MadeUp(unsigned seed) : random(seed) {}

    int Between(int low, int high) { return low + int(random() % unsigned(high - low + 1)); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    auto OneOf(const auto& choices) { return choices[Between(0, std::size(choices) - 1)]; }
    // In the stored form.
    static QString Day(int daysAgo) { return CDate8(QDate(2026, 9, 12).addDays(-daysAgo)).GetDate(); }
    QString DayWithin(int days) { return Day(Between(1, days)); }

    // Each one is given out once.
    QString Surname();
    FULL_NAME Name(const QString& surname, Sex sex);
    ADDRESS Address();
    PHONE_NUMBER Phone(PhoneType type);
    QString Email(const FULL_NAME& name);
    QString Digits(int count);
    QString Occupation();
    QString Business();
    VEHICLE Vehicle();
    MedicalData Medical();
    QImage Portrait();

private:
    std::mt19937 random;
    int surnames = 0;
};
