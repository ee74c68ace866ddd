/*
 * Checks the records that belong to the unit or the user rather than to a member: den names, fees,
 * rights, locks, preferences and passwords. Rights depend on several shared records at once: the
 * user's password in Preferences, DBAccess, the locks in UnitInfo, and the file set in use. Many
 * tests write a record, change or damage its file, and read it again, because limits and
 * corrections are applied on reading. Passwords that don't fit their field in the preferences go
 * to a second file, which is written and read along with them.
 */
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "tests/support/empty_pack.h"

#include <QtEndian>

#include <map>
#include <span>

namespace {

using testing::ElementsAre;

class UnitRecords : public EmptyPack {
protected:
    const QString preferencesFile = Path("home/Preferences.kvl");
};

TEST_F(UnitRecords, DenNames)
{
    // Dens count from 0, so den 2 is shown as "Den 3".
    DefineDen(2, DenLevel::Wolf, "Foxes");
    // Without a number, den 4 goes by its level and name alone. Of the numbers tried below, 0 is a
    // den that isn't defined and 31 is out of range; both give an empty name.
    UnitInfo.denNumber[4].Clear();
    DefineDen(4, DenLevel::SecondYearWebelos, "Owls");
    const std::pair<int, const char*> cases[] = {{WholePack, "Pack"},
                                                 {UnassignedDen, "Unassigned"},
                                                 {2, "Den 3-Wolf Foxes"},
                                                 {4, "2yr Web Owls"},
                                                 {0, ""},
                                                 {31, ""}};
    for (const auto& [den, name] : cases)
        EXPECT_EQ(DenDisplayName(den), name);
    EXPECT_THAT(DefinedDens(), ElementsAre(2, 4));
}

TEST_F(UnitRecords, RecharterFeesAndANewTour)
{
    EXPECT_EQ(RecharterInfo.TotalFees(), 2000);
    // These four counts raise the total by 7000. They stay set, so the three below add their 2800
    // on top.
    RecharterInfo.youthPaid = 3;
    RecharterInfo.adultsTransfer = 1;
    RecharterInfo.youthSubscriptions = 2;
    RecharterInfo.adultsMultiple = 4;
    EXPECT_EQ(RecharterInfo.TotalFees(), 9000);
    RecharterInfo.adultsPaid = RecharterInfo.youthTransfer = RecharterInfo.adultSubscriptions = 1;
    EXPECT_EQ(RecharterInfo.TotalFees(), 11'800);
    // Nothing here sets this date: a new tour permit comes with it.
    EXPECT_EQ(TourPermit.departureDate, "20260912");
}

TEST_F(UnitRecords, WhoMayChangeWhat)
{
    const struct {
        const char* who;
        std::function<void()> become;
        // In turn: the right to change the active data, the data of the whole pack, and the
        // archive.
        std::array<bool, 3> activePackArchive;
    } cases[] = {
        {"leader", [&] { BecomeUser({}); }, {true, true, false}},
        {"den leader", [&] { BecomeDenUser(3); }, {true, false, false}},
        {"reader", [&] { BecomeReadOnlyUser(); }, {false, false, false}},
        {"stranger", [&] { Preferences.accessPassword.Set("guess"); }, {false, false, false}},
        {"no password", [&] { Preferences.accessPassword = {}; }, {false, false, false}},
        {"administrator", [&] { BecomeAdministrator(); }, {true, true, true}},
    };
    for (const auto& [who, become, rights] : cases) {
        become();
        std::array may{DBAccess.CanUpdate(), DBAccess.CanUpdatePackData(), false};
        // Rights depend on the file set in use, so the third one is asked for only after the
        // switch. The rollback returns to the active set for the next round.
        const QScopedValueRollback archive(FileSet, DataSet::Archive);
        may[2] = DBAccess.CanUpdate();
        EXPECT_EQ(may, rights) << who;
    }
    // The user is still the administrator of the last case. Even he may change nothing while the
    // Webden is in use and has not been downloaded, unless the call passes true to set that aside.
    Preferences.webden.inUse = 1;
    EXPECT_FALSE(DBAccess.CanUpdate());
    EXPECT_TRUE(DBAccess.CanUpdate(true));
    WebdenDownloaded = true;
    EXPECT_TRUE(DBAccess.CanUpdate());
}

TEST_F(UnitRecords, AFileCannotTakeTheAdministratorsRightsOrWidenAnothers)
{
    BecomeDenUser(3);
    // Values that no den user should have in his file: after the reread he may change nothing, and
    // all protected fields are locked, rather than his rights becoming wider.
    DBAccess.AccessDen = {5, 77};
    DBAccess.AccessReadOnly[0] = 1;
    DBAccess.AllowSSN[0] = 0;
    ASSERT_TRUE(DBAccess.Write());
    Reread();
    EXPECT_FALSE(DBAccess.CanUpdate());
    for (const ProtectedField field : ProtectedFields)
        EXPECT_TRUE(UnitInfo.Lock(field));

    const QString unpacked = PutFile("unpacked/ScoutData.ln4", "scouts");
    // When the password is refused, the unpacked data is deleted, so that nobody is left with
    // files he may not open.
    leader.WillAnswer("Please enter a valid password.");
    EXPECT_FALSE(DBAccess.ValidatePassword(Path("unpacked")));
    EXPECT_FALSE(QFile::exists(unpacked));

    // The administrator has his full rights, whatever was stored above about reading only or about
    // the SSN.
    BecomeAdministrator();
    EXPECT_TRUE(DBAccess.CanUpdatePackData() && !UnitInfo.LockSSN);
}

TEST_F(UnitRecords, LocksAndForcedHidesOutlastARereadAndEndWithTheirUser)
{
    // The user's own choice, made before any lock. It has to survive the forced hiding of the same
    // field.
    Preferences.hide.remarks = 1;
    UnitInfo.LockDOB = 1; // as another user left it
    ASSERT_TRUE(UnitInfo.Write());
    BecomeUser({.locked = {ProtectedField::SSN, ProtectedField::Remarks}});
    ASSERT_TRUE(UnitInfo.Read() && Preferences.Read());
    // The locks follow the present user, not the file: SSN is locked and hidden for him, and the
    // birth date that another user left locked is free again.
    EXPECT_THAT((std::array{UnitInfo.LockSSN, UnitInfo.LockDOB, Preferences.hide.ssn, Preferences.hide.birthDate}),
                ElementsAre(1, 0, 1, 0));

    BecomeAdministrator();
    // Hiding forced by a lock ends with the user it applied to, while remarks stay hidden because
    // that was chosen.
    EXPECT_THAT((std::array{UnitInfo.LockSSN, Preferences.hide.ssn, Preferences.hide.remarks}), ElementsAre(0, 0, 1));
}

TEST_F(UnitRecords, PreferencesAreMadeAnewWithANoticeOnlyWhenDamaged)
{
    const QByteArray fresh = FileContent(preferencesFile);
    // Changed only in memory, so that the default coming back shows that the missing file was
    // replaced by a fresh one, here without a message.
    Preferences.showTips = 0;
    QFile::remove(preferencesFile);
    EXPECT_TRUE(Preferences.Read() && Preferences.showTips);
    EXPECT_EQ(FileContent(preferencesFile), fresh);

    // Ten bytes are too few for the record. A repair gets only a failed read, with no message and
    // no new file; otherwise the user is told and the file is made anew.
    PutFile("home/Preferences.kvl", "0123456789");
    RepairDataFiles = true;
    EXPECT_FALSE(Preferences.Read());
    RepairDataFiles = false;
    leader.WillAnswer("Your preferences file has become damaged. A new preferences file will now be created.");
    EXPECT_TRUE(Preferences.Read());
    EXPECT_EQ(FileContent(preferencesFile), fresh);
    // A damaged preferences file is not damage to the pack's data, so it must not set this flag.
    EXPECT_FALSE(DataFilesDamaged);

    // No labels across is not a usable value; reading puts 3 in its place.
    Preferences.page.mailingLabels.across = 0;
    ASSERT_TRUE(Preferences.Write() && Preferences.Read());
    EXPECT_EQ(Preferences.page.mailingLabels.across, 3);
}

TEST_F(UnitRecords, NewReportOptionsLieWhereOtherEditionsExpectThem)
{
    // The offsets in the file whose values are not 0 or 1. Those that hold 1 follow in the list
    // below.
    std::map<int, int> expected{{8096, -1}, {10780, 60}, {10784, 60}, {10788, 22}, {10792, 2}};
    for (const int offset :
         {5000,  5084,  5088,  5172,  5176,  5184,  5188,  5316,  5320,  5324,  5416,  5512,  5516,  5520,  5608,
          6992,  6996,  7344,  7644,  7652,  7660,  7792,  7796,  7892,  7896,  7912,  8000,  8004,  8008,  8012,
          8112,  8136,  8224,  8232,  8248,  8256,  8340,  8344,  8348,  8364,  8368,  8452,  8456,  8464,  8468,
          8476,  8560,  8564,  8652,  8660,  8664,  8668,  8760,  8764,  8852,  8856,  8860,  8864,  8868,  8872,
          8876,  9072,  9076,  9080,  9084,  9188,  9192,  9196,  9284,  9296,  9300,  9388,  9392,  9408,  9504,
          9508,  9592,  9596,  9700,  9704,  9708,  9712,  9716,  9808,  9812,  9820,  9828,  9832,  9836,  9848,
          10020, 10028, 10040, 10128, 10136, 10140, 10316, 10320, 10324, 10328, 10420, 10424, 10524, 10704, 10708,
          10712, 10716, 10720, 10732, 10736, 10740, 10744, 10756, 10768, 10796, 12912, 12984, 13124, 13204})
        expected[offset] = 1;
    const QByteArray file = FileContent(preferencesFile);
    // Looks at all 3078 numbers of four bytes in this range. The map gives 0 for an offset that
    // isn't listed, so 5000 must hold 1 and 4996 must hold 0. A field that is moved, added or
    // given another default shows up at its offset.
    for (int offset = 4992; offset < 17304; offset += 4)
        EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + offset), expected[offset]) << offset;
}

TEST_F(UnitRecords, NoPasswordIsStoredInTheClear)
{
    EXPECT_EQ(DBAccess.GetPassword(DB_ACCESS::Administrator), "tulip");
    // Refused are a short password with a question mark and one of 20 letters.
    EXPECT_FALSE(DBAccess.SetPassword(1, "what?"));
    EXPECT_FALSE(DBAccess.SetPassword(1, QString(20, 'a')));

    // Must be stored before Init, which takes the access password from this setting.
    EXPECT_TRUE(StoreSetting("Keys/AdministratorPassword", "daffodil"));
    Preferences.Init();
    Preferences.mail.SetSmtpPassword("s3cr€t!");
    ASSERT_TRUE(Preferences.Write() && Preferences.Read());
    EXPECT_EQ(Preferences.accessPassword.Plain(), "daffodil");
    EXPECT_EQ(Preferences.mail.SmtpPassword(), "s3cr€t!");
    // Of the second password only the letters before the euro sign are looked for, since that sign
    // may be stored as other bytes than in this source.
    EXPECT_FALSE(FileContent(preferencesFile).contains("daffodil") || FileContent(preferencesFile).contains("s3cr"));
}

// Passwords that a host or mail provider issues. One that the record's field holds is stored there as it always was,
// and nothing lies beside it; another is kept beside the record, scrambled, and comes back whole from the disk.
TEST_F(UnitRecords, HostPasswordsComeBackWholeAndFieldsThatHoldThemKeepTheirBytes)
{
    // The file begins with the record, so offsets in the record are also offsets in the file.
    constexpr int siteField = offsetof(PREFERENCES, webden.password);
    constexpr int mailField = offsetof(PREFERENCES, mail) + offsetof(MailSettings, scrambledPassword);
    const QString sidePath = Path("home/Passwords.kvl");
    // A field needs room for its closing zero: 19 characters fit the site's 20 bytes, but 60 don't
    // fit the mail's 60. The fourth mail password mixes Polish and Cyrillic letters, which no
    // single Windows code page holds. 128 characters is the longest that is accepted, as the
    // refusal of 129 below shows.
    const struct {
        QString site, mail;
        bool beside;
    } cases[] = {
        {"secret-19-character", "s3cr€t!", false},
        {"Kx9!q.Zr_7wP#m2$Lb^v4Tn@e8Yh%3", "s3cr€t!", true},
        {"secret", QString("m").repeated(60), true},
        {"pässwörd€", "Łukasz-пароль", true},
        {QString("p").repeated(128), QString("q").repeated(128), true},
    };
    for (const auto& [site, mail, beside] : cases) {
        SCOPED_TRACE(site.toStdString());
        ASSERT_TRUE(Preferences.webden.password.Set(site) && Preferences.mail.SetSmtpPassword(mail));
        ASSERT_TRUE(Preferences.Write());
        // Emptied in memory, so that the passwords compared below can only come from the disk.
        Preferences.webden.password.Set("");
        Preferences.mail.SetSmtpPassword("");
        ASSERT_TRUE(Preferences.Read());
        EXPECT_EQ(Preferences.webden.password.Plain(), site);
        EXPECT_EQ(Preferences.mail.SmtpPassword(), mail);
        EXPECT_EQ(QFile::exists(sidePath), beside);
        const QByteArray stored = FileContent(preferencesFile) + FileContent(sidePath);
        for (const QString& plain : {site, mail})
            EXPECT_FALSE(stored.contains(plain.toUtf8()) || stored.contains(ToCodePage(plain.left(6))));
        // As the record always held them, byte for byte.
        if (site.size() <= 19 && EncodeName(site)) {
            // The site's field is compared to its end, including the zeros after the text. Each
            // password is placed on its own: one that fits keeps its field even when the other
            // lies beside the record.
            EXPECT_EQ(FileContent(preferencesFile).mid(siteField, 20),
                      QByteArray(FixedText<20>(*EncodeName(site)).bytes, 20));
        }
        // True only if the field gives the text back unchanged, neither cut nor with letters lost.
        if (FixedText<60>(mail) == mail) {
            FixedText<60> old = mail;
            EncryptRecord(BytesOf(old), 0);
            EXPECT_EQ(FileContent(preferencesFile).mid(mailField, 60), QByteArray(old.bytes, 60));
        }
    }
    EXPECT_FALSE(Preferences.webden.password.Set(QString("p").repeated(129)));
    // Without what lies beside it the record names no password, rather than a wrong one, and the user hears so.
    QFile::remove(sidePath);
    leader.WillAnswer("(Passwords.kvl) is missing or damaged");
    ASSERT_TRUE(Preferences.Read());
    EXPECT_EQ(Preferences.webden.password.Plain(), "");
    EXPECT_EQ(Preferences.mail.SmtpPassword(), "");
}

// The file beside the record gone, damaged, cut inside a password's line or with a byte of it changed, or holding a
// password longer than any that is kept there (which no write of ours makes): the record names no password rather
// than a wrong or cut one, and the user is told once which to enter again, however often the record is read. The
// other password, read whole, is kept, also from the lines of an earlier build, which have no check.
TEST_F(UnitRecords, APasswordThatCannotBeReadBesideTheRecordIsToldOnceAndNoneIsUsed)
{
    const QString sidePath = Path("home/Passwords.kvl");
    const QString longSite = QString("s").repeated(40), longMail = QString("m").repeated(70);
    // Builds a side file with lines of the older form, scrambled as the program does it, but with
    // no check at the end of a line.
    const auto sideFile = [](const QStringList& lines) {
        QByteArray content = lines.join("\r\n").toLatin1() + "\r\n";
        EncryptRecord(std::as_writable_bytes(std::span(content.data(), std::size_t(content.size()))), 0);
        return content;
    };
    // The file as written, with the site's line changed and put last, where a cut file ends.
    const auto siteLineChanged = [&](const std::function<QByteArray(QByteArray)>& change) {
        QByteArray content = FileContent(sidePath);
        DecryptRecord(std::as_writable_bytes(std::span(content.data(), std::size_t(content.size()))), 0);
        QList<QByteArray> lines = content.split('\n');
        // The mark kept in the record is one character followed by the name under which the side
        // file lists the password.
        const QByteArray site = Preferences.webden.password.Mark().mid(1).toLatin1();
        const auto at = std::ranges::find_if(lines, [&](const QByteArray& line) { return line.startsWith(site); });
        ASSERT_NE(at, lines.end());
        // Copied before the erase, which would leave the iterator pointing at another line.
        const QByteArray line = *at;
        lines.erase(at);
        // The line end at the close of the file leaves an empty piece, which would become a blank
        // line when joined again.
        lines.removeAll(QByteArray());
        content = lines.join('\n') + '\n' + change(line);
        EncryptRecord(std::as_writable_bytes(std::span(content.data(), std::size_t(content.size()))), 0);
        PutFile("home/Passwords.kvl", content);
    };
    // The password follows the tab in Base64. Cutting 20 characters after this point leaves 15 of
    // its 40 letters, which still decode without an error, so only a check can show that something
    // is missing.
    const auto base64At = [](const QByteArray& line) { return line.indexOf('\t') + 1; };
    const struct {
        const char* what;
        std::function<void()> damage;
        QStringList told;
    } cases[] = {
        {"gone", [&] { QFile::remove(sidePath); }, {"FTP password of the Webden site", "password of the mail server"}},
        {"garbled",
         [&] { PutFile("home/Passwords.kvl", QByteArray(300, '\x7f')); },
         {"FTP password of the Webden site", "password of the mail server"}},
        // The site's password made longer than the limit, the mail's left whole.
        {"longer",
         [&] {
             // The marks must be read from the record just written, since they name the lines that
             // the next read looks for.
             const QString site = Preferences.webden.password.Mark().mid(1),
                           mail = Preferences.mail.PasswordMark().mid(1);
             PutFile("home/Passwords.kvl", sideFile({site + '\t' + QString("x").repeated(129).toUtf8().toBase64(),
                                                     mail + '\t' + longMail.toUtf8().toBase64()}));
         },
         {"FTP password of the Webden site"}},
        {"cut inside the site's password",
         [&] { siteLineChanged([&](const QByteArray& line) { return line.left(base64At(line) + 20); }); },
         {"FTP password of the Webden site"}},
        {"cut before the end of the site's line",
         [&] { siteLineChanged([](const QByteArray& line) { return line.chopped(3); }); },
         {"FTP password of the Webden site"}},
        {"a letter of the site's password changed",
         [&] {
             siteLineChanged([&](QByteArray line) {
                 char& letter = line[base64At(line) + 10];
                 // Still a valid Base64 letter, so the line decodes to a wrong password of the
                 // right length.
                 letter = letter == 'A' ? 'B' : 'A';
                 return line + '\n';
             });
         },
         {"FTP password of the Webden site"}},
    };
    for (const auto& [what, damage, told] : cases) {
        SCOPED_TRACE(what);
        // Sets and writes both passwords anew, so that each case damages a whole file and not what
        // the case before left.
        ASSERT_TRUE(Preferences.webden.password.Set(longSite) && Preferences.mail.SetSmtpPassword(longMail));
        ASSERT_TRUE(Preferences.Write());
        damage();
        bool read = false;
        // The read stops at its message, so the text can be examined before it is answered. Its
        // result is known only after the answer.
        leader.Start([&] { read = Preferences.Read(); });
        for (const QString& one : told)
            EXPECT_TRUE(leader.Shows(one)) << one.toStdString();
        // The mail password may be named only when it is lost too. Otherwise it has to come back
        // whole, as checked below.
        EXPECT_EQ(leader.Shows("password of the mail server"), told.size() == 2);
        leader.Answer("(Passwords.kvl) is missing or damaged, so these passwords could not be read");
        EXPECT_TRUE(read);
        EXPECT_EQ(Preferences.webden.password.Plain(), "");
        EXPECT_EQ(Preferences.mail.SmtpPassword(), told.size() == 2 ? QString() : longMail);
        // Read again, nothing more is said.
        ASSERT_TRUE(Preferences.Read());
    }
}

} // namespace
