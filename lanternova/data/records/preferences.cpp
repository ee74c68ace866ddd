#include "lanternova/data/records/preferences.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"

#include <QFileInfo>

namespace {

constexpr int LongestPaper = 2000;
constexpr int MostLabels = 100;
constexpr int LargestFont = 10000;

bool Within(std::initializer_list<int> numbers, int lowest, int highest)
{
    return std::min(numbers) >= lowest && std::max(numbers) <= highest;
}

bool IsSound(const StoredMargins& margins)
{
    return Within({margins.left, margins.right, margins.top, margins.bottom}, 0, LongestPaper);
}

bool IsSound(const StoredLabels& labels)
{
    return IsSound(labels.margins) && Within({labels.width, labels.height}, 0, LongestPaper) &&
           Within({labels.across, labels.down}, 1, MostLabels);
}

bool IsSound(const StoredPageSettings& page)
{
    return IsSound(page.margins) && IsSound(page.mailingLabels) && IsSound(page.awardLabels) &&
           Within({page.envelopeWidth, page.envelopeHeight}, 0, LongestPaper) && Within({page.paperSaver}, -3, 0);
}

bool IsSound(const StoredFonts& fonts)
{
    return std::ranges::all_of(fonts.size, [](int size) { return Within({size}, 0, LargestFont); }) &&
           std::ranges::all_of(fonts.font,
                               [](const StoredFont& font) { return Within({font.height}, -LargestFont, LargestFont); });
}

} // namespace

namespace {

QString Unscrambled(FixedText<60> field)
{
    DecryptRecord(BytesOf(field), 0);
    return field;
}

} // namespace

QString MailSettings::SmtpPassword() const
{
    const QString field = Unscrambled(scrambledPassword);
    return MarkedHostPassword(field, PasswordLead).value_or(field.startsWith(PasswordLead) ? QString() : field);
}

bool MailSettings::SetSmtpPassword(const QString& plain)
{
    if (plain.size() > HostPasswordLimit)
        return false;
    const decltype(scrambledPassword) stored = plain;
    scrambledPassword =
        stored == plain && !plain.startsWith(PasswordLead) ? plain : MarkHostPassword(plain, PasswordLead);
    EncryptRecord(BytesOf(scrambledPassword), 0);
    return true;
}

QString MailSettings::PasswordMark() const
{
    const QString field = Unscrambled(scrambledPassword);
    return field.startsWith(PasswordLead) ? field : QString();
}

std::int32_t& HiddenFields::operator[](ProtectedField field)
{
    return *std::array{&ssn, &birthDate, &driversLicense, &specialNeeds, &medicalOther, &remarks}[int(field)];
}

void PREFERENCES::Init()
{
    *this = {};
    accessPassword.Set(DefaultAdministratorPassword());
    webden.server = Setting("Addresses/WebdenServer");
}

bool PREFERENCES::Read(const QString& folder)
{
    RecordPlace place = PlaceOf(RecordFile::Preferences, 0, folder);
    place.marksDamaged = false;
    if (ReadAt(place)) {
        TellUnreadPasswords(ReadHostPasswords(place.folder, PasswordMarks()));
        return true;
    }
    if (RepairDataFiles)
        return false;
    if (QFileInfo::exists(BuildPath(place.name, place.folder, FileSet)))
        Message("Your preferences file has become damaged. A new preferences file will now be created.");
    Init();
    ApplyForcedHides(*this);
    return Create(folder);
}

void PREFERENCES::TellUnreadPasswords(const QStringList& unread) const
{
    QStringList which;
    if (const QString mark = webden.password.Mark(); unread.contains(mark) && FirstTellOfUnread(mark))
        which << "- the FTP password of the Webden site, in the Lanternova Webden settings";
    if (const QString mark = mail.PasswordMark(); unread.contains(mark) && FirstTellOfUnread(mark))
        which << "- the password of the mail server, in the Email Options";
    if (!which.isEmpty())
        Message(Format("The file that keeps the longer passwords beside your preferences (%s) is missing or damaged, "
                       "so these passwords could not be read, and none is used in their place:\n\n%s\n\nPlease "
                       "enter them again there.",
                       HostPasswordFile, which.join('\n')),
                "Preferences");
}

bool PREFERENCES::Write(const QString& folder) const
{
    const QStringList marks = PasswordMarks();
    if (!WriteHostPasswords(PlaceOf(RecordFile::Preferences, 0, folder).folder, marks) || !SingleRecord::Write(folder))
        return false;
    HostPasswordsWritten(marks);
    return true;
}

QStringList PREFERENCES::PasswordMarks() const
{
    QStringList marks;
    for (const QString& mark : {webden.password.Mark(), mail.PasswordMark()})
        if (!mark.isEmpty())
            marks << mark;
    return marks;
}

bool PREFERENCES::AfterRead()
{
    if (!IsSound(page))
        SetDefaultPageSettings();
    if (!IsSound(fonts))
        fonts = StoredFonts::Standard();
    KeepBelow(recharterGeneratedBy, MaxAdults, NoRecord);
    nextTip = std::max(nextTip, 0);
    ApplyForcedHides(*this);
    return true;
}

void PREFERENCES::SetDefaultPageSettings()
{
    page = {.printInColor = page.printInColor};
}

void PREFERENCES::SetDefaultFonts()
{
    fonts = StoredFonts::Standard();
    page.printInColor = 1;
}

bool ReadOnlyWebdenCopy()
{
    return Preferences.webden.inUse && !WebdenDownloaded;
}
