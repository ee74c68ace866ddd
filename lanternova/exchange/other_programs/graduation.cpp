/*
 * Writes the chosen scouts and adults as comma-separated lines to one text file, then, if asked,
 * copies them to an archive and removes them from the pack. The constructor fills the lists, OnOK
 * checks the selection and commits the fields, and Graduate goes through the steps in order:
 * questions, lines, file, disc, archive, deletion. Line gathers the columns, and GraduateScoutLine
 * and GraduateAdultLine fix their order. No header is written, so a column is known only by its
 * position, and an empty value must still take its place.
 */
#include "lanternova/exchange/other_programs/graduation.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "kvl/services/burn_cd.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/data/store/member_removal.h"
#include "lanternova/data/store/record_updates.h"
#include "lanternova/exchange/other_programs/member_intake.h"

namespace {

constexpr char FileName[] = "GraduateCubs.txt";

// One line of columns. Nothing is quoted: commas and line breaks in a value become blanks.
class Line {
public:
    // Each value makes exactly one column, even when it is empty. It is cut to 999 characters
    // first, and since a blank replaces one character at a time the length stays the same: "Smith,
    // Jr" becomes "Smith", two blanks and "Jr".
    Line& operator<<(const QString& text)
    {
        QString value = text.left(999);
        for (const QChar unsafe : {u',', u'\r', u'\n'})
            value.replace(unsafe, ' ');
        columns << value;
        return *this;
    }
    Line& operator<<(int number) { return *this << QString::number(number); }

    // Six columns, whichever parts of the name are filled; leaving out an empty one would shift
    // the rest of the line.
    Line& Name(const FULL_NAME& name)
    {
        return *this << name.title << name.first << name.middle << name.last << name.suffix << name.nickname;
    }
    Line& Phone(const PHONE_NUMBER& phone)
    {
        return *this << int(phone.type) << phone.areaCode << phone.number << phone.extension;
    }
    Line& Address(const ADDRESS& address)
    {
        return *this << address.line1 << address.line2 << address.city << address.state << address.zip
                     << address.country;
    }
    // Both addresses share one column, parted by a semicolon because a comma would be turned into
    // a blank.
    Line& Emails(const std::array<FixedText<60>, 2>& email) { return *this << Format("%s;%s", email[0], email[1]); }
    Line& Vehicle(const VEHICLE& vehicle)
    {
        return *this << vehicle.year << vehicle.make << vehicle.model << vehicle.seatBelts << vehicle.trailerHitch
                     << vehicle.licensePlate << vehicle.insurancePerPerson << vehicle.insurancePerAccident
                     << vehicle.propertyInsurance;
    }
    // What reaches the file is whatever DisplayProtectedField gives for the Export audience, not
    // the raw text. The column is added whatever comes back, so the ones after it keep their
    // places.
    Line& Protected(ProtectedField field, const QString& text)
    {
        return *this << DisplayProtectedField(field, text, Audience::Export);
    }
    // Makes 32 columns: two emergency contacts, the doctor and the insurer with 5 each (a name and
    // the four of Phone), then 8 plain values and the last 4. Both kinds of line use it, so a
    // change here moves columns in scouts' and adults' lines alike.
    Line& Medical(const MedicalData& medical)
    {
        for (int contact = 0; contact < 2; ++contact)
            (*this << medical.emergencyContact[contact]).Phone(medical.emergencyPhone[contact]);
        (*this << medical.doctor).Phone(medical.doctorPhone);
        (*this << medical.insuranceCompany).Phone(medical.insurancePhone);
        *this << medical.policyNumber << medical.policyGroup << medical.healthFormA << medical.healthFormB
              << medical.healthFormC << medical.tetanusShot << medical.medications << medical.allergies;
        Protected(ProtectedField::MedicalOther, medical.other) << medical.specialNeeds;
        return Protected(ProtectedField::SpecialNeeds, medical.specialNeedsDescription) << medical.healthFormOnFile;
    }
    // The relation and guardian values are passed in because they are held by the scout, while the
    // person comes from the household record.
    Line& Person(const FamilyMember& person, Relation relation, int guardian)
    {
        Name(person.name);
        // There are as many phone columns as the record has slots, used or not, so a change in the
        // size of that array would move the columns after it.
        for (const PHONE_NUMBER& phone : person.phones)
            Phone(phone);
        Emails(person.email);
        Protected(ProtectedField::SSN, person.ssn).Protected(ProtectedField::DriversLicense, person.driversLicense);
        return *this << person.licenseState << person.occupation << person.employer << int(relation) << guardian
                     << int(person.sex) << person.occupationCode;
    }

    // The line end is part of the result, so lines can simply be put one after the other. It also
    // means that a finished line is never empty, which lets the callers take an empty result as a
    // failed read.
    QByteArray End() const { return ToCodePage(columns.join(',')) + "\r\n"; }

private:
    QStringList columns;
};

} // namespace

// Empty when the scout, his household or his advancement cannot be read; Graduate then stops
// before it writes anything. The parents and the other relative are written even if nobody is
// entered there, as blank values, so that each scout's line has the same columns.
QByteArray GraduateScoutLine(int number)
{
    SCOUT_DATA scout;
    PARENT_DATA household;
    ADVANCEMENT advancement;
    if (!ReadScoutWhole(number, scout, household, &advancement))
        return {};
    Line line;
    (line << "scout").Name(scout.name).Phone(scout.phones[0]).Phone(scout.phones[1]).Emails(scout.email);
    line.Protected(ProtectedField::DOB, scout.birthDate).Protected(ProtectedField::SSN, scout.ssn);
    (line << scout.grade << scout.school).Medical(scout.medical).Protected(ProtectedField::Remarks, scout.remarks);
    // The date he became a Webelos stands in when there is no date for becoming a Cub; with
    // neither, the column is empty. The rank is written one lower than its value here and not
    // below 0: a value of 4 gives 3, while 0 and 1 both give 0.
    line << (scout.becameCub.IsEmpty() ? scout.becameWebelos.Text() : scout.becameCub.Text()) << GetTodaysDate()
         << std::max(int(CurrentRank(advancement)) - 1, 0) << advancement.RankDate(Rank::ArrowOfLight);
    line.Person(household.parent1, scout.relation[Parent1], scout.guardian[Parent1]);
    line.Person(household.parent2, scout.relation[Parent2], scout.guardian[Parent2]);
    line.Phone(household.homePhone).Vehicle(household.vehicles[0]).Vehicle(household.vehicles[1]);
    line.Address(household.homeAddress).Address(household.mailingAddress);
    line.Person(household.altRelative, scout.relation[AltRelative], scout.guardian[AltRelative]);
    (line.Phone(household.altHomePhone) << household.altSpouse << household.altRemarks)
        .Address(household.altHomeAddress)
        .Address(household.altMailingAddress)
        .Vehicle(household.altVehicle);
    // The ID closes the line, as it does for adults.
    return (line << scout.bsaId).End();
}

// Empty when the adult's record cannot be read. Unlike a scout's line it needs no household
// record, as the addresses, phones and vehicles are the adult's own.
QByteArray GraduateAdultLine(int number)
{
    ADULT_DATA adult;
    if (!adult.Read(number))
        return {};
    Line line;
    ((line << "adult").Name(adult.name) << int(adult.sex) << adult.spouse)
        .Address(adult.homeAddress)
        .Address(adult.mailingAddress);
    for (const PHONE_NUMBER& phone : adult.phones)
        line.Phone(phone);
    line.Emails(adult.email).Protected(ProtectedField::DOB, adult.birthDate).Protected(ProtectedField::SSN, adult.ssn);
    line.Protected(ProtectedField::DriversLicense, adult.driversLicense);
    line << adult.licenseState << adult.occupation << adult.employer << adult.occupationCode;
    line.Vehicle(adult.vehicles[0]).Vehicle(adult.vehicles[1]).Medical(adult.medical);
    line.Protected(ProtectedField::Remarks, adult.remarks);
    const PriorService& service = adult.priorService;
    // Entries are written up to the capacity, unused ones too, at 5 columns each; stopping at the
    // last used one would pull the awards, the training and the ID forward.
    for (int entry = 0; entry < PriorService::Capacity; ++entry)
        line << service.from[entry] << service.to[entry] << service.unitNumber[entry] << service.level[entry]
             << service.councilNumber[entry];
    for (int award = 0; award < SpecialAwardList::Capacity; ++award)
        line << adult.specialAwards.name[award] << adult.specialAwards.date[award];
    for (int course = 0; course < TrainingList::Capacity; ++course)
        line << adult.training.code[course] << adult.training.date[course];
    return (line << adult.bsaId).End();
}

// Lists the dens, archives and adults once; the scouts depend on the den shown and are left to
// LoadScoutList.
CGraduateMembers::CGraduateMembers() : FormDialog("Graduate to Boy Scouts", "04.07"), folder(WorkingDir)
{
    // -1 stands for all dens here, and LoadScoutList takes a negative den that way. Dens below
    // Webelos are not offered.
    Entries dens{{" All Scouts", -1}};
    for (int den = 0; den < MaxDens; ++den)
        if (UnitInfo.denLevel[den] >= DenLevel::Webelos)
            dens.push_back({DenDisplayName(den), den});
    displayBox = Combo("Display:", dens, display);
    Entries archives;
    for (const int number : GetArchiveList())
        archives.push_back({ArchiveName(number), number});
    // The archive in use is preselected only if it is among those listed. Otherwise archive stays
    // -1, which Graduate does not accept as a choice.
    if (const int current = GetArchiveNumber(FileDir[DataSet::Archive]);
        std::ranges::find(archives, current, &Entry::data) != archives.end())
        archive = current;
    archiveList = Combo("Select Archive", archives, archive);
    scouts.Sorted().Multiple(true).Rows(12).MinChars(30);
    adults.Sorted().Multiple(true).Rows(12).MinChars(30);
    Entries everyAdult;
    for (const int adult : AdultIndex.Records())
        everyAdult.push_back({AdultIndex.FormatName(adult), adult});
    adults->SetEntries(everyAdult);
    SetContent(Stack{
        Label("This option will graduate scouts and adults to a Boy Scout troop using a current version of "
              "Hollowcrest.")
            .Wrap(90),
        Label("Select the graduating scouts and adults from the two lists.  Only Webelos are included on the scouts "
              "list.  Members of locked dens are not listed.  If desired, you can move the graduating scouts/adults "
              "to your archive as part of the graduation process.")
            .Wrap(90),
        Label("NOTE: Graduating members will overwrite any previous graduation file you have created. You should "
              "specify a different path for each group that you graduate.")
            .Wrap(90),
        Row{Stack{displayBox, scouts}, Gap(8), Stack{adults}},
        FolderField("Export Path:", folder).Required("Transfer Path"),
        Row{Stack{deleteScoutsBox, deleteAdultsBox, archiveBox}, Gap(12), archiveList, Stretch()},
    });
    SetButtons("&Graduate", "Close");
    NeverAskToSave();
    displayBox.NotAChange().OnChange([this] { LoadScoutList(displayBox.Value()); });
    // The handler above serves later choices, so the list needs this first filling, with display
    // still at -1.
    LoadScoutList(display);
    deleteScoutsBox.Follow([this](bool) { OnDeleteOption(); });
    deleteAdultsBox.Follow([this](bool) { OnDeleteOption(); });
}

// Builds the scouts list anew for one den, or for all dens when den is negative.
void CGraduateMembers::LoadScoutList(int den)
{
    Entries webelos;
    for (const int scout : ScoutIndex.Records()) {
        const int his = UnitInfo.scoutDen[scout];
        // The range of his den is tested before it is used as an index into denLevel, so a scout
        // without a valid den is passed over; keep that order. With den at 3 only scouts of den 3
        // go on, with -1 those of any den, and both still need the Webelos level.
        if ((den < 0 || his == den) && his >= 0 && his < MaxDens && UnitInfo.denLevel[his] >= DenLevel::Webelos &&
            ConfirmSaveScoutData(scout, false))
            webelos.push_back({ScoutIndex.FormatName(scout), scout});
    }
    scouts->SetEntries(webelos);
}

// Archiving goes with deletion, so the archive box is cleared and disabled when neither delete box
// is ticked. Ticking one again enables the box but does not tick it: the user must choose
// archiving anew.
void CGraduateMembers::OnDeleteOption()
{
    const bool deleting = deleteScoutsBox.Value() || deleteAdultsBox.Value();
    if (!deleting)
        archiveBox.Set(false);
    archiveBox.SetEnabled(deleting);
}

void CGraduateMembers::OnOK()
{
    if (scouts->ItemsSelected() == 0 && adults->ItemsSelected() == 0)
        return Message("No members selected.");
    // Graduate reads the folder and the options from the members, so the fields are committed
    // first. If either step fails, the form stays open with the selection for another try.
    if (Commit() && Graduate())
        done(Accepted);
}

// The file is written whole, beside the old one, and on the disc before anyone is archived; nobody is deleted unless
// all of that, and his archive copy, succeeded.
bool CGraduateMembers::Graduate()
{
    folder = TrimFolder(folder);
    const bool deleting = deleteScouts || deleteAdults;
    if (deleting && !toArchive) {
        if (!YesNo("All graduating members will be deleted from your database without being archived.\n\nContinue "
                   "anyway?",
                   "Delete Members"))
            return false;
    } else if (archiveList.Value() < 0) {
        Message("No archive selected. You may need to create a new archive before you can archive these members.");
        return false;
    }
    CBurnCD disc("Transfer");
    const bool toDisc = disc.SelectBurner(folder);
    // For a disc the file is first made in TempFolder, and the disc step below takes it from
    // there.
    const QString target = toDisc ? TempFolder() : folder;
    if (!MakeDirectory(target))
        return false;
    const QString path = JoinPath(target, FileName);
    if (QFile::exists(path) &&
        !YesNo("A previous graduation file already exists at this location. Graduating scouts/adults will overwrite "
               "this file.\n\nDo you wish to continue?",
               "Graduate Members"))
        return false;

    // Taken once, so that the lines, the archive copies and the deletions all work on the same
    // scouts.
    const std::vector<int> leaving = scouts->SelectedData();
    std::vector<int> leaders;
    std::vector<int> departing; // adults who are no household person
    // The lines are gathered in memory first; a member who cannot be read ends the graduation with
    // any earlier file untouched.
    QByteArray file;
    {
        const WaitCursor wait;
        for (const int scout : leaving) {
            const QByteArray line = GraduateScoutLine(scout);
            if (line.isEmpty())
                return Tell(Warned("Error creating transfer file - Members will not be deleted. Graduation terminated.",
                                   "Graduate to Boy Scouts"));
            file += line;
        }
        for (const int adult : adults->SelectedData()) {
            const QByteArray line = GraduateAdultLine(adult);
            // GraduateAdultLine returns only text, so the record is read again here for its
            // household link.
            ADULT_DATA record;
            if (line.isEmpty() || !record.Read(adult))
                return Tell(Warned("Error creating transfer file - Members will not be deleted. Graduation terminated.",
                                   "Graduate to Boy Scouts"));
            file += line;
            leaders.push_back(adult);
            // An adult linked to a household is written to the file but is neither archived nor
            // deleted here. Of three chosen adults with one such link, the closing message counts
            // 3 and two leave the pack.
            if (record.householdLink < 0)
                departing.push_back(adult);
        }
        if (!ReplaceFile(path, file)) {
            Error("Unable to write export file");
            return Tell(Warned("Error creating transfer file - Members will not be deleted. Graduation terminated.",
                               "Graduate to Boy Scouts"));
        }
    }
    // The disc dialog opens only if the file could be added. Cancelling it ends the graduation
    // here, with nobody archived or deleted.
    if (toDisc && !(disc.AddFile(folder, FileName, target) && disc.DoModal() == Accepted))
        return false;

    const WaitCursor wait;
    // A file is flushed once, at the end or before an index is written: the archive's copies, which end with its
    // index, reach the disk before any deletion does.
    const auto depart = [&] {
        if (toArchive && deleting) {
            // Must come before the copies: they name only the Archive data set, not which archive
            // is meant.
            if (!MakeCurrentArchive(archiveList.Value()))
                return Tell(Warned("Archive Error - Members will not be deleted. Graduation terminated",
                                   "Graduate to Boy Scouts"));
            // Made once, so the adults' copies all carry the same date, unit and council.
            const Departure departure{GetTodaysDate(), UnitInfo.unitNumber, UnitInfo.councilNumber};
            for (const int scout : leaving) {
                // He leaves the pack as a Boy Scout; the record that stays is not changed unless he goes.
                const auto boyScout = [](SCOUT_DATA& record) {
                    // A date already entered is kept.
                    if (record.becameBoyScout.IsEmpty())
                        record.becameBoyScout = GetTodaysDate();
                };
                // The date goes into the record before the copy is made, so that the archived
                // scout has it too. When scouts are not being deleted, the first test skips the
                // update.
                if ((deleteScouts && !UpdateRecord<SCOUT_DATA>(scout, boyScout)) ||
                    !CopyScoutToFileSet(DataSet::Archive, scout))
                    return Tell(Warned("Archive Error - Members will not be deleted. Graduation terminated",
                                       "Graduate to Boy Scouts"));
            }
            if (deleteAdults)
                for (const int adult : departing)
                    if (!CopyAdultToFileSet(DataSet::Archive, adult, departure))
                        return Tell(Warned("Archive Error - Members will not be deleted. Graduation terminated",
                                           "Graduate to Boy Scouts"));
        }
        // Deletion starts only after the last copy has succeeded. A failure stops at that member
        // and leaves those after him in the pack.
        if (deleteScouts)
            for (const int scout : leaving)
                if (!RemoveMember(MemberKind::Scout, scout))
                    return false;
        if (deleteAdults)
            for (const int adult : departing)
                if (!RemoveMember(MemberKind::Adult, adult))
                    return false;
        return true;
    };
    // When no deletion was asked for, depart has nothing to do and returns true, so a plain export
    // also reaches the message below.
    if (!WithHeldFileWrites(depart))
        return false; // which the user has been told
    Success(Format("Graduation successful.\n\nScouts Transferred: %d\nAdults Transferred: %d", int(leaving.size()),
                   int(leaders.size())),
            "Info");
    // Remembered only after success; the next form starts with this folder. For a disc it is the
    // user's choice, not the temporary folder.
    WorkingDir = toDisc ? folder : target;
    return true;
}
