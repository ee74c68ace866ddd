#pragma once

#include "kvl/reports/report_settings.h"
#include "lanternova/data/records/field_locks.h"
#include "lanternova/data/records/host_passwords.h"
#include "lanternova/data/records/password.h"
#include "lanternova/data/records/record.h"
#include "lanternova/data/records/report_options.h"

// Lengths are in hundredths of an inch, and colours are 0x00BBGGRR.

enum class MailMethod : std::int32_t { Smtp = 0, Mapi = 1 };

struct MailSettings {
    MailMethod method = MailMethod::Smtp;
    std::int32_t addressOnly = 0; // recipients go without their names
    std::int32_t omitSmtpPrefix = 0;
    std::int32_t displayBeforeSending = 1;
    std::int32_t blindCopy = 0;
    std::int32_t eliminateDuplicates = 0;
    std::int32_t keepMapiOpen = 0;
    std::int32_t useSignature = 0;
    FixedText<200> signature;
    FixedText<60> smtpServer;
    FixedText<60> smtpUser;
    FixedText<60> scrambledPassword;
    FixedText<60> senderAddress;
    FixedText<260> outboxFolder;
    std::int32_t secureLogin = 0;
    std::int32_t delaySeconds = 0;
    // 1 when the leader has said that the server has no secure connection, so that the login may go unprotected;
    // anything else, as in every older record, keeps the user name and password back until TLS.
    std::int32_t plainLogin = 0;
    FixedText<6> smtpPort = "25"; // up to 65535
    char unused1874[246]{};

    // The field holds up to 59 letters of the code page; a longer password, or one with other letters, is kept
    // beside the record (lanternova/data/records/host_passwords.h).
    static constexpr QChar PasswordLead = u'\x01'; // no password starts with it
    QString SmtpPassword() const;
    // False, and unchanged, for one of more than HostPasswordLimit characters.
    bool SetSmtpPassword(const QString& plain);
    QString PasswordMark() const;
};

enum class PhotoTransfer : std::int32_t { Always = 0, Prompt = 1, Never = 2 };

struct WebdenSettings {
    std::int32_t inUse = 0;
    FixedText<50> server; // in a new record, the setting "Addresses/WebdenServer"
    FixedText<30> userId;
    SitePassword password;
    FixedText<260> path = "/";
    std::int32_t port = 21;
    std::int32_t passive = 1;
    // Shown to the others while this user holds the lock.
    FixedText<40> contactName;
    FixedText<60> contactEmail;
    FixedText<20> contactPhone;
    std::int32_t promptDownload = 0;
    std::int32_t promptReadOnly = 0;
    std::int32_t promptUnlock = 0;
    PhotoTransfer downloadPhotos = PhotoTransfer::Never;
    PhotoTransfer uploadPhotos = PhotoTransfer::Never;
    std::int32_t uploadDistrictFiles = 1;
    std::int32_t notUploaded = 0; // the copy here has changes that the server lacks
    // 1 when the leader has said that the site has no secure connection, so that the login may go unprotected;
    // anything else, as in every older record, requires TLS.
    std::int32_t plainLogin = 0;
    char unused2644[992]{};
    std::int32_t offerPending = 1; // the offer of the first start
};

enum class HandheldKind : std::int32_t { Palm = 0, PocketPC = 1 };

struct HandheldSettings {
    std::int32_t activityDays = 30; // before and after today
    HandheldKind kind = HandheldKind::Palm;
    FixedText<260> folder = "\\Program Files\\LN-Roamer";
    char unused3908[252]{};
};

// What reports leave out on this computer.
struct HiddenFields {
    std::int32_t lastNameToInitial = 0;
    std::int32_t firstNameToInitial = 0;
    std::int32_t ssn = 0;
    std::int32_t birthDate = 0;
    std::int32_t driversLicense = 0;
    std::int32_t specialNeeds = 0;
    std::int32_t medicalOther = 0;
    std::int32_t phones = 0;
    std::int32_t email = 0;
    std::int32_t remarks = 0;

    std::int32_t& operator[](ProtectedField field);
};

struct ExportDataChoices {
    std::int32_t fieldNames = 0;
    std::int32_t tabDelimited = 0;
    std::int32_t fullYear = 0;
};

// The settings of this installation, whichever data are open.
struct PREFERENCES : SingleRecord<PREFERENCES, RecordFile::Preferences> {
    static constexpr std::uint32_t Highlight = 0xC00000;

    char unused0[20]{};
    FixedText<260> backgroundPicture = "lanternova.gif";
    FixedText<260> backupFolder;
    FixedText<260> exportFolder; // of the district and the Coinroster files
    FixedText<260> workingFolder;
    DateText programDateReminder;
    StoredPassword accessPassword; // the current user's
    StoredPassword encryptionPassword;
    char unused1109[3]{};
    std::int32_t promptForPassword = 0;
    std::int32_t largeToolbar = 1;
    std::uint32_t backgroundColor = 0x606000;
    MailSettings mail;
    WebdenSettings webden;
    HandheldSettings handheld;
    StoredPlacement reportWindow;
    std::int32_t reportZoom = ZoomWholePage; // a percentage, or the negative code of a fitted view
    StoredPageSettings page;
    StoredFonts fonts = StoredFonts::Standard();
    SavedReportOptions reports;
    char unused13212[4092]{};
    HiddenFields hide;
    char unused17344[40]{};
    ExportDataChoices exportData;
    std::int32_t formalNames = 0;
    std::int32_t promptForBackup = 1;
    std::int32_t saveReportWindow = 1;
    std::int32_t showTips = 1;
    std::uint32_t highlightColor = Highlight; // of links and ScoutNET fields; 0 is none
    char unused17416[4]{};
    std::int32_t checkForUpdates = 1;
    std::int32_t reserved17424 = 1;
    std::int32_t nextTip = 0;
    char unused17432[4]{};
    std::array<std::int32_t, 50> noticeSeen{};
    std::int32_t showActivityRemarks = 0;
    char unused17640[8]{};
    std::int32_t reserved17648 = 1;
    std::int32_t electivesByNumber = 0;
    char unused17656[8]{};
    std::int32_t recharterGeneratedBy = 0; // an adult's record number, or NoRecord
    std::int32_t backUpPhotos = 0;
    FixedText<10> updateCheckDate;
    FixedText<22> updateCheckState;
    std::int32_t handheldNoticePending = 1;
    char unused17708[1000]{};

    // Adds the defaults that come from the settings file.
    void Init();
    // A file that is missing or damaged is made anew, except during a repair.
    bool Read(const QString& folder = {});
    bool AfterRead();
    // The passwords that the record cannot hold go beside it first.
    bool Write(const QString& folder = {}) const;
    QStringList PasswordMarks() const;
    // Of the marks of this record, those whose password could not be read beside it: each told once a run.
    void TellUnreadPasswords(const QStringList& unread) const;

    void SetDefaultPageSettings();
    // Turns printing in colour on as well.
    void SetDefaultFonts();
};
static_assert(sizeof(PREFERENCES) == 18708 && offsetof(PREFERENCES, mail) == 1124 &&
              offsetof(PREFERENCES, mail.secureLogin) == 1856 && offsetof(PREFERENCES, mail.plainLogin) == 1864 &&
              offsetof(PREFERENCES, webden) == 2120 && offsetof(PREFERENCES, webden.plainLogin) == 2640 &&
              offsetof(PREFERENCES, handheld) == 3640 && offsetof(PREFERENCES, page) == 4208 &&
              offsetof(PREFERENCES, fonts) == 4312 && offsetof(PREFERENCES, hide) == 17304 &&
              offsetof(PREFERENCES, noticeSeen) == 17436 && offsetof(PREFERENCES, handheldNoticePending) == 17704);
static_assert(offsetof(PREFERENCES, reports) == 4992 && offsetof(PREFERENCES, reports.scoutLabels) == 7340 &&
              offsetof(PREFERENCES, reports.denRoster) == 8096 && offsetof(PREFERENCES, reports.packRoster) == 8968 &&
              offsetof(PREFERENCES, reports.attendanceMatrix) == 9808 &&
              offsetof(PREFERENCES, reports.awardsReport) == 10704);
static_assert(offsetof(PREFERENCES, reports.badgeProgress) == 10232 &&
              offsetof(PREFERENCES, reports.scoutsHavingNeeding) == 10616 &&
              offsetof(PREFERENCES, reports.denRecord) == 12340 &&
              offsetof(PREFERENCES, reports.activityBadgeDetails) == 12608);
static_assert(offsetof(PREFERENCES, reports.scoutWorksheet) == 7640 &&
              offsetof(PREFERENCES, reports.generalMatrix.includePhone) == 8668 &&
              offsetof(PREFERENCES, reports.generalMatrix.alwaysPortrait) == 8676 &&
              offsetof(PREFERENCES, reports.customAdults.items) == 12912 &&
              offsetof(PREFERENCES, reports.customAdults.alwaysPortrait) == 12988 &&
              offsetof(PREFERENCES, reports.customScouts.items) == 13124 &&
              offsetof(PREFERENCES, reports.customScouts.alwaysPortrait) == 13208);

inline PREFERENCES Preferences;

// This leader holds the site's lock: the active set is the copy from the Webden server that he took for changes. The
// window thread's, as the record files are (kvl/foundation/files/data_file.h).
inline bool WebdenDownloaded = false;
// The Webden copy was not downloaded for update: its record files are the site's, which this run leaves as they came,
// and nobody may change them.
bool ReadOnlyWebdenCopy();
