/*
 * Prints the blank forms on which the personal data of adults, scouts and POC members are
 * collected by hand. Each form is described as a list of FormBlocks, whose lines hold TAB-parted
 * text and a code for the layout of each field; BuildForm turns them into report lines from top to
 * bottom. Blocks marked Special get their content from elsewhere: vehicle lines, the unit's own
 * field captions, or the skills in UserList. The Run functions at the end start each form through
 * RunReport.
 */
#include "kvl/reports/lists.h"
#include "kvl/reports/person_lines.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/reports/forms/forms.h"

namespace {

// A field of a form line: the font slot in the thousands, the width in characters below.
CellLayout Code(int code)
{
    // 1010 is slot 1 with a width of 10, 2035 is slot 2 with a width of 35, and plain 35 is slot
    // 0. Widths therefore have to stay below 1000.
    return Left(code % 1000).In(FontSlot(code / 1000));
}

struct FormLine {
    QString text; // fields parted by TABs; each line break at its end is an empty line after it
    std::vector<int> codes;
};

// What stands between the typed blocks.
enum class Special { None, Vehicles, OtherFields, Skills };

struct FormBlock {
    std::vector<FormLine> lines;
    // Empty lines after the whole block, in addition to those that line breaks in its text bring.
    int blankAfter = 0;
    Special special = Special::None;
    bool linesApart = false; // each line is a block of its own
};

const QString Blank17(17, '_');
const QString Blank30(30, '_');
const QString Blank60(60, '_');
const QString Phone = "(___) __________";
const QString Date = "__/__/__";

std::vector<FormLine> AddressLines()
{
    // The second and third line start with a TAB, which leaves the caption field empty but keeps
    // its 10 characters, so the blanks stand exactly below those of the first line. Each line is
    // 10 + 35 + 10 + 35 = 90 wide.
    return {{"Address:\t" + Blank30 + "\tMailing:\t" + Blank30, {1010, 35, 1010, 35}},
            {'\t' + Blank30 + "\t\t" + Blank30, {10, 35, 10, 35}},
            {'\t' + Blank30 + "\t\t" + Blank30, {10, 35, 10, 35}}};
}

// The health block, with the names of the three dates of its form.
std::vector<FormLine> HealthLines(const QStringList& forms)
{
    // Needs three names in forms, as they are taken by index without a check. The date column
    // begins after 21 + 20 + 8 + 17 + 15 = 81 characters, and the first line's 21 + 60 brings its
    // "Date" heading to the same place.
    const std::vector<int> codes{1021, 20, 1008, 17, 1015, 9};
    const QString phone = "\tPhone:\t" + Phone + '\t';
    return {{"Health form on file:\tY / N\tDate", {1021, 60, 2009}},
            {"Emergency Contact(s):\t" + Blank17 + phone + forms[0] + '\t' + Date, codes},
            {'\t' + Blank17 + phone + forms[1] + '\t' + Date, codes},
            {"Doctor:\t" + Blank17 + phone + forms[2] + '\t' + Date, codes},
            {"Insurance:\t" + Blank17 + phone + "Tetanus:\t" + Date, codes},
            {"Insurance Policy:\t" + Blank17 + "\tGroup:\t" + QString(15, '_'), {1021, 20, 1008, 17}},
            {"Medications:\t" + Blank60, {1021, 69}},
            {"Allergies:\t" + Blank60, {1021, 69}},
            {"Other:\t" + Blank60, {1021, 69}}};
}

bool PrintSkills()
{
    std::vector<ListedItem> items;
    // Empty entries are skipped, so the items printed can be fewer than the list has places.
    for (const auto& skill : UserList.pocSkills) {
        if (!skill.IsEmpty())
            items.push_back({{"_____", skill.Text()}});
    }
    // Between five and seven lines are left for writing in further skills: 10 skills give 10 % 3 +
    // 5 = 6. The loop stops sooner when the items reach the number of places in the skills list,
    // and a full list gets none.
    const std::size_t writeIns = items.size() % 3 + 5;
    for (std::size_t n = 0; n < writeIns && items.size() < UserList.pocSkills.size(); ++n)
        items.push_back({{"_____", QString(20, '_')}});
    return PrintListCols({{Left(6)}, {Left(30)}}, items, {.title = "Skills/Interests", .sets = 3});
}

// The captions are read only for a block of Special::OtherFields; a form without such a block may
// pass nullptr, and one with it must not.
bool BuildForm(const QString& title, const std::vector<FormBlock>& blocks, const OTHER_FIELD_LABELS* captions)
{
    if (!StartReport())
        return false;
    Header.title = title;
    Header.title.blankLines = 2;
    StartPage(0, true);
    for (const FormBlock& form : blocks) {
        Block block;
        // Stays true except for other fields without a caption to print; then the empty lines
        // after the block are left out too, so that no gap shows where nothing was printed.
        bool printed = true;
        switch (form.special) {
        case Special::Vehicles:
            PrintVehicleHeader(true);
            // Two calls on the same block give room for two vehicles under the one header.
            BuildVehicle(block);
            BuildVehicle(block);
            break;
        case Special::OtherFields:
            printed = BuildOtherFields(block, *captions, nullptr) > 0;
            break;
        case Special::Skills:
            // The skills are printed directly as a list and put nothing into the block, which is
            // why the block is tested for being empty further down.
            PrintSkills();
            break;
        case Special::None:
            for (const FormLine& line : form.lines) {
                Layouts layouts;
                for (const int code : line.codes)
                    layouts.push_back(Code(code));
                // Split at each TAB with empty parts kept, so a leading TAB or two in a row still
                // take up a field and the later fields keep their layouts.
                const QStringList fields = line.text.split('\t');
                block.Add(layouts, std::vector<CellText>(fields.begin(), fields.end()));
                // The block is used again for the next line, which counts on BuildReportLines
                // leaving it empty; the last line is then not printed a second time after the
                // switch.
                if (form.linesApart)
                    BuildReportLines(block);
            }
            break;
        }
        if (!block.IsEmpty())
            BuildReportLines(block);
        // The columns are reset only after the vehicle lines have been printed, so that the blocks
        // that follow do not inherit the vehicle header's columns.
        if (form.special == Special::Vehicles)
            ResetColumns();
        if (printed)
            BlankLine(form.blankAfter);
    }
    return EndReport();
}

bool BuildAdultPersonalDataForm()
{
    // The heading and its four rows use the same widths, 20 and then 10 for each field, so the
    // blanks stand below their headings. A change of width has to be made in both places.
    std::vector<FormLine> service{
        {"Prior Service:\tFrom\tTo\tUnit #\tCouncil #\n", {1020, 2010, 2010, 2010, 2010, 2010}}};
    for (int n = 0; n < 4; ++n)
        service.push_back({"\t" + Date + '\t' + Date + "\t________\t________", {20, 10, 10, 10, 10, 10}});
    // The empty first field of 10 characters sets both columns in, in the heading as in the five
    // rows below.
    std::vector<FormLine> training{{"\tTraining Courses\tSpecial Awards\n", {10, 2035, 2035}}};
    for (int n = 0; n < 5; ++n)
        training.push_back({'\t' + Blank30 + '\t' + Blank30, {10, 35, 35}});
    // The caption is a blank as well, for writing in which phone it is. It therefore uses code 15,
    // in slot 0, where the printed captions beside it use 1015.
    const QString phone = "_____________:\t" + Phone;
    return BuildForm("Adult Personal Data Collection Form",
                     {
                         {{{"Name:\t" + QString(40, '_') + "\tNickname:\t" + QString(20, '_'), {1010, 50, 1010, 20}},
                           {"BSA ID#:\t" + QString(20, '_'), {1010, 20}},
                           {"Sex:\tM / F\n", {1010, 20}},
                           {"Spouse:\t" + Blank17, {1010, 20}}},
                          2},
                         {AddressLines(), 2},
                         {{{"Phone(s) Home:\t" + Phone + "\tDOB:\t" + Date, {1015, 32, 1013, 10}},
                           {phone + "\tDrivers Lic:\t" + QString(15, '_') + "\tST:\t___", {15, 32, 1013, 20, 1004, 3}},
                           {phone + "\tEmployer:\t" + Blank30, {15, 32, 1013, 30}},
                           {phone + "\tOccupation:\t" + Blank30, {15, 32, 1013, 30}},
                           {"Email:\t" + Blank30 + '\n', {1015, 50}},
                           {"Boys' Life:\tY / N\n", {1015, 5}},
                           {"Joined Unit:\t" + Date + "\tBecame Leader:\t" + Date, {1015, 32, 1015, 10}}},
                          2},
                         {HealthLines({"Health Form A:", "Health Form B:", "Health Form C:"}), 3},
                         {{}, 3, Special::Vehicles},
                         {service, 2, Special::None, true},
                         {{}, 2, Special::OtherFields},
                         {{{"Remarks:\t" + Blank60, {1009, 70}}}, 2},
                         {training, 0},
                     },
                     &UnitInfo.adultLabels);
}

bool BuildScoutPersonalDataForm()
{
    const QString phone = "_____________:\t" + Phone;
    // Used twice on a line, once for each parent, with room for the number but without the
    // brackets of an area code.
    const QString work = "____________:\t" + QString(15, '_');
    // In the parents' blocks the left half is the father's and the right half the mother's. The
    // first has 15 + 30 = 45 characters to a half, the second 13 + 19 + 4 + 9 or 13 + 32, also 45,
    // so the mother's captions begin at the same place in both. A width changed on one side has to
    // be made up within the same half.
    return BuildForm(
        "Scout Personal Data Collection Form",
        {
            {{{"Name:\t" + QString(40, '_') + "\tNickname:\t" + QString(20, '_'), {1010, 50, 1010, 20}},
              {"BSA ID#:\t" + QString(20, '_') + '\n', {1010, 20}}},
             1},
            {AddressLines(), 1},
            {{{"Phone(s) Home:\t" + Phone + "\tDOB:\t" + Date, {1015, 31, 1013, 10}},
              {phone + "\tGrade:\t_____", {15, 31, 1013, 20}},
              {phone + "\tSchool:\t" + Blank30, {15, 31, 1013, 30}},
              {"Email:\t" + Blank30 + '\n', {1015, 50}},
              {"Joined Unit:\t" + Date + "\tBecame Tiger:\t" + Date + "\tBecame Cub:\t" + Date + "\tBoys' Life:\tY / N",
               {1015, 10, 1015, 10, 1017, 10, 1009, 4}},
              {"Eligible Webelos:\t" + Date + "\tBecame Webelos:\t" + Date, {1015, 10, 1015, 10}}},
             1},
            {HealthLines({"Class 1 Phys:", "Class 2 Phys:", "Class 3 Phys:"}), 1},
            {{{"Father:\t" + Blank30 + "\tMother:\t" + Blank30, {1015, 30, 1015, 30}},
              {"Guardian:\tY / N\tGuardian:\tY / N\n", {1015, 30, 1015, 30}},
              {"Phone(s) Work:\t" + QString(15, '_') + "\tPhone(s) Work:\t" + QString(15, '_'), {1015, 30, 1015, 30}},
              {work + '\t' + work, {15, 30, 15, 30}},
              {work + '\t' + work, {15, 30, 15, 30}},
              {"Email:\t" + QString(25, '_') + "\tEmail:\t" + Blank30, {1015, 30, 1015, 30}}},
             2},
            {{{"Drivers Lic:\t" + QString(15, '_') + "\tST:\t___\tDrivers Lic:\t" + QString(15, '_') + "\tST:\t___",
               {1013, 19, 1004, 9, 1013, 19, 1004, 9}},
              {"Employer:\t" + Blank30 + "\tEmployer:\t" + Blank30, {1013, 32, 1013, 32}},
              {"Occupation:\t" + Blank30 + "\tOccupation:\t" + Blank30, {1013, 32, 1013, 32}}},
             1},
            {{}, 1, Special::Vehicles},
            {{}, 2, Special::OtherFields},
            {{{"Remarks:\t" + Blank60, {1009, 70}}}, 0},
        },
        &UnitInfo.scoutLabels);
}

bool BuildPOCPersonalDataForm()
{
    const QString phone = "_____________:\t" + Phone;
    // The address and the phones share their lines here, so AddressLines is not used. There is no
    // block of other fields, which is what allows nullptr for the captions at the end. The skills
    // come last and bring their own title.
    return BuildForm("POC Personal Data Collection Form",
                     {
                         {{{"Name:\t" + QString(50, '_') + '\n', {1015, 50}},
                           {"Spouse:\t" + Blank17 + '\n', {1015, 20}},
                           {"Category:\t" + Blank30 + "\n\n", {1015, 30}}},
                          0},
                         {{{"Address:\t" + Blank30 + "\tPhone(s) Home:\t" + Phone + '\n', {1015, 35, 1015, 20}},
                           {'\t' + Blank30 + '\t' + phone + '\n', {15, 35, 15, 20}},
                           {'\t' + Blank30 + '\t' + phone + '\n', {15, 35, 15, 20}},
                           {"Email:\t" + Blank30 + '\t' + phone, {1015, 35, 15, 20}}},
                          2},
                         {{{"Position:\t" + Blank30 + '\n', {1015, 30}},
                           {"Employer:\t" + Blank30 + '\n', {1015, 30}},
                           {"Occupation:\t" + Blank30 + '\n', {1015, 30}},
                           {"Remarks:\t" + Blank60 + "\n\n", {1015, 70}}},
                          2},
                         {{}, 0, Special::Skills},
                     },
                     nullptr);
}

} // namespace

void RunAdultDataForm()
{
    RunReport(BuildAdultPersonalDataForm);
}

void RunScoutDataForm()
{
    RunReport(BuildScoutPersonalDataForm);
}

void RunPOCDataForm()
{
    RunReport(BuildPOCPersonalDataForm);
}
