/*
 * Prints a one-unit fact sheet: photo, identity and mail address, remarks, special needs, charter
 * and meeting details, then vehicles. BuildUnitGeneralInfo fills one Block section by section and
 * hands it to PrintSection, which leaves out an empty section together with its blank lines.
 * Whether a photo can be shown is settled first, because the spacing of the later sections depends
 * on it.
 */
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_lines.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

QString UnitPhoto()
{
    return GetPhotoPath(UnitInfo.photoKind, "Unit", 0);
}

// Prints the block, if it holds anything, with the blank lines that keep the sheet's blocks apart.
void PrintSection(Block& block, int blankLines)
{
    if (!block.IsEmpty())
        BuildReportLines(block.Blank(blankLines));
}

bool BuildUnitGeneralInfo()
{
    if (!StartReport())
        return false;
    const QString photo = UnitPhoto();
    QImage picture;
    // The picture is loaded only to learn whether it can be read, as the cell below takes the
    // path. With a readable photo the sections stand 1 line apart, otherwise 3, which spreads them
    // over the room that the photo would take.
    const bool withPhoto = !photo.isEmpty() && LoadPictureFile(photo, picture, false);
    const int spacing = withPhoto ? 1 : 3;
    Header.title = Format("BSA %s %s", UnitInfo.TypeName(), UnitInfo.unitNumber);
    Header.title.blankLines = photo.isEmpty() ? 3 : 1;
    StartPage();

    Block block;
    if (withPhoto)
        block.Add({Cell(Left(15)), Cell(photo, ArtworkBox(60))}).Blank();
    const Layouts pairs{Left(15).Bold(), Left(30), Left(15).Bold(), Left(30)};
    const QStringList mail = PackAddress(true, UnitInfo.mailAddress);
    block.Add(pairs, {"BSA Unit ID:", UnitInfo.bsaId, "Website:", UnitInfo.website});
    block.Add(pairs, {"Council:", UnitInfo.councilName, "Mail Recipient:", UnitInfo.mailRecipient});
    block.Add(pairs, {"District:", UnitInfo.district, "Address:", mail.value(0)});
    // The address always takes three rows: value() gives an empty string past the end of the list,
    // so a short address needs no test.
    for (int line = 1; line < 3; ++line)
        block.Add(pairs, {"", "", "", mail.value(line)});
    PrintSection(block, spacing);

    BuildParagraph(block, UnitInfo.remarks, {"Remarks", 9});
    PrintSection(block, spacing);
    const QString needs = SpecialNeeds[UnitInfo.specialNeeds];
    // The label's width follows its text, with one column to spare: a label of 13 characters gets
    // 14.
    BuildParagraph(block, UnitInfo.specialNeedsDescription, {needs, int(needs.size()) + 1});
    PrintSection(block, spacing);

    const QStringList meeting = PackAddress(true, UnitInfo.meetingAddress);
    const QStringList organization = PackAddress(true, UnitInfo.organizationAddress);
    // The two empty cells take 15 + 30 = 45 columns, as wide as the left half of the pairs, so the
    // charter dates start under the right half. Their own cells, 15 + 9 + 13 + 8, make 45 again.
    block.Add({Left(15), Left(30), Left(15).Bold(), Left(9), Left(13).Bold(), Left(8)},
              {"", "", "Orig Charter:", DisplayDate(UnitInfo.originalCharterDate),
               "Charter Exp:", DisplayDate(UnitInfo.charterExpiration)});
    block.Blank();
    block.Add(pairs, {"Meeting Place:", UnitInfo.meetingPlace, "Charter Org:", UnitInfo.organization});
    block.Add(pairs, {"Address:", meeting.value(0), "Address", organization.value(0)});
    // The longer address sets the number of rows for both. With 2 and 3 lines the loop adds rows 1
    // and 2; with 1 and 2 lines it adds row 1 only.
    const qsizetype lines = std::max(meeting.size(), organization.size()) > 2 ? 3 : 2;
    for (qsizetype line = 1; line < lines; ++line)
        block.Add(pairs, {"", meeting.value(line), "", organization.value(line)});
    block.Blank();
    // A phone's label shares the number's cell, so that the columns stay in place.
    block.Add(pairs, {"Phone:", BuildPhone(UnitInfo.meetingPhone).replace('\t', ' '),
                      "Phone:", BuildPhone(UnitInfo.organizationPhone).replace('\t', ' ')});
    PrintSection(block, spacing);

    PrintVehicleHeader(false);
    for (const VEHICLE& vehicle : UnitInfo.vehicles)
        BuildVehicle(block, vehicle);
    BuildReportLines(block);
    return EndReport();
}

} // namespace

void RunUnitGeneralInfo()
{
    RunReport(BuildUnitGeneralInfo, UnitPhoto().isEmpty());
}
