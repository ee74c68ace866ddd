/*
 * Puts invented people together from short word lists and number ranges. Almost everything draws
 * on the object's one random generator, so what comes out depends on the seed and on the order of
 * the calls: one draw more or less changes everything after it. Surname steps a counter instead
 * and leaves the generator alone. The larger records are built from the smaller ones, as Medical
 * is from Name, Phone and Digits.
 */
#include "bench/made_up.h"

#include "kvl/foundation/text/format.h"

#include <QPainter>

namespace {

// 29 stems and 31 endings. If the lists change, the number of stems must not become a multiple of
// 11, nor that of endings a multiple of 7, or Surname would skip some of them.
constexpr std::array Stems{"Ash",  "Black", "Brad",  "Brook", "Cald", "Craw",  "Dun",   "Eller", "Fair", "Gold",
                           "Hart", "Holl",  "Ingle", "Kings", "Lang", "Marsh", "McAl",  "North", "Oak",  "O'Dun",
                           "Pem",  "Quarn", "Red",   "Rosen", "Stan", "Thorn", "Under", "Wake",  "Whit"};
constexpr std::array Endings{"berg",  "bridge", "brook", "burn",    "by",   "combe", "croft", "dale",
                             "den",   "er",     "field", "ford",    "gate", "ham",   "hurst", "ington",
                             "land",  "ley",    "low",   "man",     "more", "ridge", "sen",   "shaw",
                             "smith", "son",    "stead", "thwaite", "well", "wood",  "worth"};
constexpr std::array Men{"Aiden", "Andrew",    "Ben",   "Carlos", "Christopher", "Daniel", "Darnell", "Eli",
                         "Ethan", "Henry",     "Isaac", "Jack",   "José",        "Kenji",  "Liam",    "Lucas",
                         "Mateo", "Nathaniel", "Noah",  "Omar",   "Owen",        "Ravi",   "Samuel",  "William"};
constexpr std::array Women{"Aisha", "Amy",   "Carmen", "Elizabeth", "Emma",  "Grace", "Hannah", "Jennifer",
                           "Karen", "Laura", "Maria",  "Mei",       "Priya", "Renée", "Sarah",  "Stephanie"};

} // namespace

QString MadeUp::Surname()
{
    // The lengths of the two lists have no common factor, so all pairs come up before one comes again.
    const int n = surnames++;
    // The first name is Ashberg; n = 1 takes stem 11 and ending 7, Holldale; n = 29 is back at
    // Ash, but with ending 203 % 31 = 17, Ashley. After 29 * 31 = 899 names they start over.
    return QString(Stems[n * 11 % Stems.size()]) + Endings[n * 7 % Endings.size()];
}

FULL_NAME MadeUp::Name(const QString& surname, Sex sex)
{
    // Both names come from the same list, so the middle name can equal the first.
    const QString first = sex == Sex::Male ? OneOf(Men) : OneOf(Women);
    const QString middle = sex == Sex::Male ? OneOf(Men) : OneOf(Women);
    return {.first = first, .middle = middle, .initial = middle.left(1), .last = surname, .nickname = first};
}

ADDRESS MadeUp::Address()
{
    constexpr std::array Streets{"Elm St",     "Oak Ave",       "Meadowbrook Pkwy", "Fox Run Ct", "Lakeview Dr",
                                 "Orchard Ln", "Old Mill Road", "Chestnut Hill Rd", "Canal Way"};
    constexpr std::array Towns{std::pair{"Reston", "20190"}, std::pair{"Vienna", "22180"},
                               std::pair{"Falls Church", "22046-1520"}};
    // Drawn as a pair, so that the zip code belongs to the town.
    const auto [city, zip] = OneOf(Towns);
    // Drawn before the call below because C++ leaves the order of a call's arguments open, and the
    // same seed must give the same address.
    const int number = Between(1, 12000);
    return {Format("%d %s", number, OneOf(Streets)), Percent(10) ? "Apt " + Digits(3) : "", city, "VA", zip, "US"};
}

PHONE_NUMBER MadeUp::Phone(PhoneType type)
{
    return {type, Percent(80) ? "703" : "571", "555-" + Digits(4), type == PhoneType::Work ? Digits(3) : ""};
}

QString MadeUp::Email(const FULL_NAME& name)
{
    // Renée O'Dunham becomes rodunham. Two people can get the same address.
    const QString user = name.first.Text().left(1) + name.last.Text().remove('\'');
    return user.toLower() + OneOf(std::array{"@example.com", "@example.org", "@mail.example.net"});
}

QString MadeUp::Digits(int count)
{
    // Kept as text, so leading zeros stay: 007 is a possible result. A count of zero gives an
    // empty string.
    QString digits;
    while (digits.size() < count)
        digits += QChar('0' + Between(0, 9));
    return digits;
}

QString MadeUp::Occupation()
{
    return OneOf(std::array{"Teacher", "Nurse", "Electrician", "Accountant", "Software Engineer", "Chef", "Librarian"});
}

QString MadeUp::Business()
{
    const QString owner = OneOf(Stems);
    return owner + "ton " + OneOf(std::array{"Hardware", "Medical Center", "& Sons", "Logistics", "Campground"});
}

VEHICLE MadeUp::Vehicle()
{
    const auto [make, model] =
        OneOf(std::array{std::pair{"Honda", "Odyssey"}, std::pair{"Ford", "Explorer"}, std::pair{"Subaru", "Outback"}});
    return {Between(5, 8), Percent(20), QString::number(Between(12, 25)), make, model, "VAX-" + Digits(4), "100",
            "300",         "50"};
}

MedicalData MadeUp::Medical()
{
    // Takes a stem directly, which uses up none of Surname's names.
    const FULL_NAME contact = Name(QString(OneOf(Stems)) + "ley", Sex::Female);
    return {.emergencyContact = {contact.first.Text() + ' ' + contact.last.Text()},
            .emergencyPhone = {Phone(PhoneType::Cellular)},
            .doctor = Format("Dr. %sman", OneOf(Stems)),
            .doctorPhone = Phone(PhoneType::None),
            .insuranceCompany = "Commonwealth Mutual",
            .insurancePhone = Phone(PhoneType::None),
            .policyNumber = Digits(10),
            .policyGroup = Digits(5),
            .medications = Percent(15) ? "Inhaler before exercise" : "",
            .allergies = Percent(20) ? "Peanuts, bee stings" : "",
            .healthFormA = DayWithin(400),
            .tetanusShot = DayWithin(1800),
            .healthFormOnFile = Percent(90)};
}

QImage MadeUp::Portrait()
{
    QImage picture(120, 150, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(Between(0, 359), 50, 235));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 50, 120));
    // Reaches down to 210 in a picture 150 high, so only the top shows, as shoulders. The head
    // comes after it and covers the overlap from 100 to 104.
    painter.drawEllipse(10, 100, 100, 110);
    painter.setBrush(QColor::fromHsv(25, 110, Between(110, 245)));
    painter.drawEllipse(30, 28, 60, 76);
    return picture;
}
