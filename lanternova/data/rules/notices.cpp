/*
 * Shows a piece of advice until it is marked as seen, and tells the caller whether to go on.
 * ShowFYINotice uses the topic twice: as the index of a mark in Preferences and as the key to a
 * row in a constant table. A mark that is set ends the matter; otherwise the row and the mark go
 * to ShowFYI, whose answer is passed on. Nothing here saves Preferences. A new topic therefore
 * needs both a number that fits the array of marks and a row in the table.
 */
#include "lanternova/data/rules/notices.h"

#include "kvl/foundation/dialogs/notices.h"
#include "lanternova/data/records/preferences.h"

namespace {

// One row of the table, a plain aggregate: the braces of an entry fill the members in the order of
// their declaration, so a member that moves shifts the values of every row. Title and text have
// the same type, so swapping those two would still compile. The pointers own nothing. They point
// to string literals, which live as long as the program, so a row needs no cleanup.
struct NoticeText {
    // The key of the search. The place of a row in the table says nothing about its topic, because
    // the numbers of Notice have gaps: MasterSettings is number 7 but stands at index 5, and
    // AwardCardImages is number 20 but stands at index 16.
    Notice topic;
    const char* title;
    // Written as adjacent literals, which are joined with nothing between them, so a piece that
    // breaks between two words must end with its own space. Two newlines part the paragraphs.
    const char* text;
    // The default lets an entry stop after its text, as all but the one for ImportingData do. This
    // works only while the member stays last, since such an entry can leave out nothing but
    // trailing members.
    const char* helpTopic = "";
};

// Every value of Notice needs a row here, because the lookup uses its result without testing for
// the end of the table. The rows may stand in any order. If a topic had two, the first would be
// shown and the second never reached. The texts of FundraiserReturns and PermissionFormDisclaimer
// tell the user to click Cancel, but a row does not record whether that button is offered: the
// caller has to pass withCancel for them.
constexpr NoticeText Notices[] = {
    {Notice::DeleteActivities, "Delete Activities",
     "This feature enables you to remove outdated activities from your database to make room for new ones as you "
     "approach the file limit.\n\nYou select the time period and type(s) of the activities to be deleted. This allows "
     "you to clear activities such as old meetings from your files while retaining more important types.  You can also "
     "use it to clear out all den activities when you are ready to start a new year.\n\nBefore deleting activities you "
     "should generate all required reports on those activities. If you want to keep this information on a diskette, "
     "route the reports to a permanent unit history diskette."},
    {Notice::FundraiserReturns, "Fundraiser Returns",
     "Most fundraisers do not allow items ordered to be returned to the vendor. You should not allow items to be "
     "returned unless you have verified that this is acceptable for your particular fundraiser.\n\nIf you have already "
     "verified this and wish to proceed, click OK. Otherwise, click Cancel."},
    {Notice::FundraiserInProgress, "Fundraiser in Progress",
     "This option allows you to specify a current Fundraiser in Progress. This fundraiser will be set as the default "
     "selection for editing and when generating reports.\n\nIf you have more than one fundraiser currently in "
     "progress, you should not check this box for any fundraiser."},
    {Notice::PermissionFormDisclaimer, "Permission Form Disclaimer",
     "While we have attempted to create a 'standard' permission form that will meet the needs of your unit, legal "
     "requirements vary around the country.\n\nHOLLOWCREST SOFTWARE, INC. CANNOT GUARANTEE THAT THIS FORM IS LEGALLY "
     "ACCEPTABLE IN YOUR AREA, NOR CAN WE GUARANTEE THAT IT ADEQUATELY PROTECTS YOUR UNIT AGAINST LIABILITY "
     "LAWSUITS.\n\nIt is your responsibility to adjust the standard form we have created to meet your needs and the "
     "legal requirements in your area. See your users manual for procedures on modifying the master permission "
     "form.\n\nBy clicking 'OK' or pressing Enter, you are agreeing to accept the terms of this disclaimer. If you do "
     "not accept these terms click 'Cancel'"},
    {Notice::USPhoneFormat, "US Phone Format",
     "If your unit does not have U.S. formatted phone numbers (e.g., 434-555-1212), you should go to File>Preferences "
     "and turn off the 'U.S. phone/zip format' checkbox."},
    {Notice::MasterSettings, "Master Settings",
     "Many of the fields on the File>Preferences dialog can only be set at the Pack System level. These fields will be "
     "grayed-out on Den Systems."},
    {Notice::DuplexPrinting, "Duplex Printing",
     "This setting will allow you to print on both sides of the page when printing reports.\n\nA duplex printer is "
     "capable of printing on both sides of the page at once. If you do not have a duplex printer, you should select "
     "the 'Non-duplex printer' option. Then, when printing reports, Lanternova will print all of the front sides of "
     "the paper and then prompt you to flip over and reinsert the paper so that it can print the back sides."},
    {Notice::TourPermitAssistance, "Tour Permit Assistance",
     "The Tour Permit Assistance Report makes it easy to generate the detailed information needed for the official BSA "
     "Tour Permit. Your council should allow you to sign the official tour permit and simply attach the Lanternova "
     "report.\n\nNOTE: The BSA national office WILL accept this report as an attachment to the official BSA Tour "
     "Permit. It is NOT a replacement for the official form(s)."},
    {Notice::PaperSaver, "Paper Saver",
     "This feature will allow you to save paper by increasing the number of lines you can print on a single page. The "
     "number of lines is increased by reducing the additional spacing between lines of the report thereby printing the "
     "lines closer together.\n\nYou can further increase the number of lines available on each page by selecting "
     "smaller font(s) on the 'Report Fonts' tab."},
    {Notice::ScoutNETInterface, "ScoutNET Interface",
     "This report includes an option to generate an electronic transfer file which can be directly loaded into your "
     "council's ScoutNET computer system.\n\nIMPORTANT: If your official pack number is different than the pack number "
     "on your Lanternova system, please enter your official number on the report generation dialog. Otherwise, the "
     "council office cannot process your report.\n\nThe standard Boys' Life fee is based on US mailing addresses, "
     "including APO addresses. If your scouts/adults have foriegn mailing addresses, you will need to adjust the Boys' "
     "Life fee on the Council Recharter dialog to reflect the increased mailing costs. At the time this program was "
     "developed, the overseas subscription fee was $27 per person."},
    {Notice::ScoutNETTransferFile, "ScoutNET Transfer File",
     "The ScoutNET electronic file is in a special format for use with the ScoutNET system. If you open this file "
     "manually to view it's contents before submitting it to your council office, you must make sure not to save the "
     "file when you are done viewing it.\n\nMany spreadsheet programs will save the file in a slightly different "
     "format even if you have not modified the file. These changes will render the file unusable by ScoutNET.\n\nThe "
     "file can be viewed using Notepad without changing the format, but please do NOT modify the file or save it when "
     "you exit."},
    {Notice::SatelliteDataTransfer, "Satellite Data Transfer",
     "If this backup is being made to update the Database Administrator's system and you expect to get a subsequent "
     "redistribution from the Database Administrator, you should discontinue making updates until you have restored "
     "those new files. Otherwise you will lose any new updates you make."},
    {Notice::PageSettingsInRichText, "Page Settings in Rich Text",
     "The page settings (i.e., margins, portrait/landscape, tabs, etc.) used by Lanternova may not be the same as the "
     "settings needed for your word processor. Some adjustments in the word processor may be necessary."},
    {Notice::MAPIEmail, "MAPI Email",
     "To use email from within Lanternova you must have a MAPI compliant email system on your computer. To see if your "
     "email system is MAPI compliant, please refer to the documentation for your email program.\n\nNOTE: If your email "
     "services are set up in Corporate/Workgroup mode, you may be asked to choose a profile each time you transmit "
     "email from Lanternova. If so, select one of your existing profiles."},
    {Notice::FundraiserPricing, "Fundraiser Pricing",
     "Popcorn products and pricing vary around the country.\n\nTo help you get started, we have created a popcorn "
     "fundraiser record with some sample products and prices. You should obtain information on the actual products and "
     "prices applicable to your area before using this feature.\n\nUse the 'Fundraisers>Create/Edit Fundraisers' "
     "option to enter product/pricing information on your specific fundraiser."},
    {Notice::ImportingData, "Importing Data",
     "Importing data is a critical operation. If the import file is damaged or not formatted correctly, you will "
     "damage your database. You should backup your existing data before proceeding.",
     "03.08"},
    {Notice::AwardCardImages, "Award Card Images",
     "Award Cards may be produced by your program but, due to trademark issue, we cannot provide images for any of the "
     "award cards. You will need to supply your own images for any cards you wish to produce. Click OK to select an "
     "image now.\n\nAward cards can be printed on perforated card stock.\n\nIMPORTANT: Many images you may find on the "
     "web (or other places) are copyrighted material. You should check to make sure that any images you choose to "
     "incorporate are either copyright free or you should obtain the necessary rights to use these images."},
};

} // namespace

// A notice already marked as seen counts as agreed to: the result is true without a dialog, even
// with withCancel. A caller can thus go on when it gets true and stop when it gets false, but it
// cannot tell from true whether the user was asked this time.
bool ShowFYINotice(Notice topic, bool withCancel)
{
    // A reference, so that ShowFYI is handed the stored mark and not a local copy. The number of
    // the topic is the index, so noticeSeen needs at least 21 places for AwardCardImages, number
    // 20. Renumbering a topic would tie it to the mark of another one.
    std::int32_t& seen = Preferences.noticeSeen[std::size_t(topic)];
    // The search compares the topic member of each row and stops at the first match. It runs for a
    // seen notice too, whose row then goes unused.
    const NoticeText& notice = *std::ranges::find(Notices, topic, &NoticeText::topic);
    // The order of the operands matters: a nonzero mark ends the expression before ShowFYI is
    // called, which keeps the notice from appearing again. For DeleteActivities, noticeSeen[0] ==
    // 1 gives true at once, while 0 leads to the dialog titled "Delete Activities".
    return seen || ShowFYI(notice.title, notice.text, seen, withCancel, notice.helpTopic);
}
