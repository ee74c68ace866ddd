/*
 * Holds the texts of the tips as one constant table and lends it out as a read-only span. Each row
 * is a title followed by its text, and the position in the table is the only order the tips have.
 * Nothing is loaded, allocated or changed while the program runs, so calls may come at any time
 * and in any number, and each returns the same rows. Choosing a tip and remembering which one was
 * shown are left to the caller.
 */
#include "lanternova/shell/tips.h"

// The span is a pointer and a length; it owns nothing and copies no tip. The caller need not free
// anything and may keep the result as long as the program runs. Since the elements are const, the
// texts cannot be changed through it. The length comes from the table itself, so callers should
// use the span's size and not a number of their own. Tips()[0] is "Welcome" and Tips().back() is
// "Last Tip".
std::span<const TipText> Tips()
{
    // The table must be static: without that it would end with the call and the returned span
    // would point to dead memory. Order matters. "Welcome" opens the series, "Last Tip" says that
    // it is the last, and the tips called "More on" or "(continued)" follow the one they build on.
    // A row inserted in the middle moves all later ones up by one: put before "Default Settings",
    // it changes that tip's index from 1 to 2. Adjacent literals are joined without a space, so
    // each piece must end with its own. Two newlines start a new paragraph.
    static constexpr TipText tips[] = {
        {"Welcome", "Welcome to Lanternova! This helpful 'Tip of the Day' screen will appear each time you start the "
                    "program. It's designed to give you information on various program features/options of which you "
                    "may not be aware.\n\nIf you would like more information on any of the tips displayed here, simply "
                    "click the question mark in the upper right corner of the display. This will take you to the "
                    "appropriate section of Lanternova's help."},
        {"Default Settings",
         "Before you enter your scouts, visit File > Preferences. The city, state, ZIP code, area code and school that "
         "you give there are filled in for every new member, which saves a great deal of typing.\n\nYou can always "
         "type over a default for the family that lives elsewhere."},
        {"Date Entry", "Type a date as 3/5/26, 3-5-26 or 030526. Leave the year off for this year, or give all four "
                       "digits for a date long ago.\n\nIn any date field, T enters today's date and S repeats the last "
                       "date that you entered. Right-click the field to pick a day from a calendar."},
        {"Data Collection Forms",
         "It is quickest to enter a new family from one sheet of paper. The blank personal data forms, under Reports > "
         "Forms, ask for the same things as the screens and in the same order.\n\nSuch sheets hold medical and family "
         "details: keep them safe, and shred them when you are done."},
        {"Data Access Passwords",
         "Other leaders can have passwords of their own. Under File > Database Management/Passwords the administrator "
         "decides, for each password, whether it covers the whole pack or one den, whether it may change anything, and "
         "which sensitive fields it may see.\n\nTo work under another password, use File > Data Access Password."},
        {"Data Encryption Password",
         "Backups are always encrypted, but any copy of Lanternova can read one until you choose a Data Encryption "
         "Password of your own. Set it under File > Database Management/Passwords.\n\nWrite it down and keep it "
         "somewhere safe. Without it nobody, not even you, can restore the backup."},
        {"Link Siblings",
         "Brothers can share one household, so that the address, home phone and parents are entered and corrected only "
         "once.\n\nWhen a new scout's last name is already in the pack, Lanternova offers to link him. For brothers "
         "with different last names, press Link Sibling in the scout editor."},
        {"Adult Links", "A parent who is also a leader need not be entered twice. On the scout's Parents page, tick "
                        "Adult to make an adult record for that parent or to link to one that exists.\n\nFrom then on "
                        "a change to the name, address or phones in either place shows in both."},
        {"Training Expiration Periods",
         "Some courses, such as Youth Protection, must be taken again every few years. Under Adults > Adult Members > "
         "Define Training you can say how long each course is valid.\n\nA leader whose course has run out no longer "
         "counts as trained."},
        {"Page Settings", "The margins of your reports and the sizes of your labels are set under File > Preferences, "
                          "on the Page Settings page.\n\nTo change them for one report only, press Settings in the "
                          "report window. Your usual settings come back when you close it."},
        {"Report Fonts", "You can choose the typeface, size and color of each part of a report under File > "
                         "Preferences, on the Report Fonts page.\n\nA smaller font fits more on a page. A report that "
                         "is still too wide for the paper is scaled down to fit."},
        {"List Boxes",
         "There is no need to scroll through a long list of names. Click in the list and type the first letters of the "
         "name that you want.\n\nThe arrow keys, Page Up, Page Down, Home and End work too."},
        {"Multiple Selection List Boxes",
         "Many lists let you choose several lines at once, for instance the scouts who are to appear on a "
         "report.\n\nIn some, each click turns a line on or off. In the others, hold Ctrl to add single lines and "
         "Shift to add a whole run of them. Look for a Select All button when you want everyone."},
        {"More on List Boxes", "A double click on a line of a management list opens that member or activity at "
                               "once.\n\nThe drop-down list above the names narrows them to one den or one kind of "
                               "adult. Prev and Next in the editor then step through just those members."},
        {"Modifying Dates",
         "To move a date by a day, click in it and press + or -. Hold the key down to run through a "
         "week.\n\nRight-click a date to copy it, then right-click another date field to paste it there."},
        {"Schedule Generation", "Regular meetings need not be entered one by one. Activities > Generate Schedule makes "
                                "a whole year of weekly or monthly meetings from a first date and a last.\n\nYou see "
                                "the list before it is saved, so you can take out the holidays."},
        {"Activity Attendance Marker",
         "Attendance is usually marked with an X, but any single character will do: E for excused, say, or U for in "
         "uniform.\n\nAn asterisk is special. It means that the activity does not count for that member, either for or "
         "against him, as for a scout who joined later in the year."},
        {"More on Crediting Attendance",
         "When a member did only part of an activity, enter a number in place of the X: one night of a two-night "
         "campout, or three of five service hours.\n\nThe participation reports add up these amounts for you."},
        {"Backup and Restore",
         "Computers fail and laptops get lost. Use File > Backup Data Files after every evening's work, and keep a "
         "copy away from this computer, on a memory stick for instance.\n\nFile > Restore Data Files brings everything "
         "back, here or on a new computer."},
        {"Archiving Scouts/Adults",
         "When a member leaves, archive him instead of only deleting him. His records move out of the active pack but "
         "are not lost.\n\nFile > Open Archive Files lets you look at former members, and Retrieve From Archive brings "
         "one back with his advancement."},
        {"Points of Contact", "The camp ranger, the fire station, the parent who owns a band saw: keep them under "
                              "Adults > Points Of Contact.\n\nGive each a category and list their skills and "
                              "interests, and next year's leaders will know whom to call."},
        {"Group Credit of Advancement",
         "When the whole den finishes a requirement at one meeting, use Advancement > Group Credit. Tick the scouts "
         "and the requirements, give the date, and all of them are credited at once.\n\nA date that a scout already "
         "has is never overwritten."},
        {"Award Item Numbers",
         "Your Scout shop finds badges and pins by their item numbers. Check the numbers on an awards list against the "
         "shop's current catalog before you order, since they change from time to time."},
        {"Combined Activities",
         "A campout with a hike and a service project is really three activities. Enter each with its own type on the "
         "same date, and the nights, miles and hours will each be added up in the right place."},
        {"Filtered Selection", "Wherever you choose members from a drop-down list, the last entry is Filtered "
                               "Selection. It picks members by several things at once, such as den, grade or a saved "
                               "group.\n\nThe filter lasts until you return to the main window."},
        {"Defining Awards/Requirements",
         "Your pack or council may give awards of its own. Add them under Advancement > Define Special Awards for "
         "scouts, and under Adults > Adult Members > Define Special Awards for adults.\n\nThey can then be credited "
         "like any other award."},
        {"Email Addresses", "Every scout, parent and adult has room for two email addresses. Tick 'Email reports' "
                            "beside those that should receive that member's own reports.\n\nThe Email button beside an "
                            "address starts a message to it in your usual mail program."},
        {"Emailing Reports", "A report need not be printed to be shared. In the report window, save it as a PDF file, "
                             "which looks the same on every computer, and attach that to a message.\n\nThink before "
                             "you send: many reports hold children's addresses and phone numbers."},
        {"Email System Security Warnings",
         "Some mail programs and providers warn you, or ask for permission, when another program starts a message. "
         "That is a sensible precaution.\n\nAllow it only when you have just asked Lanternova to send something."},
        {"Emailing Member Reports",
         "Reports that give each member his own pages, such as Individual Participation, can be saved as one file per "
         "member.\n\nEach family can then be sent its own scout's pages and nobody else's."},
        {"Emailing Member Reports (continued)",
         "A scout's own report is meant for the addresses that have 'Email reports' ticked, whether his own or his "
         "parents'.\n\nIf none is ticked when you save a scout, Lanternova ticks the first address that the family "
         "has."},
        {"Startup Password", "If other people use this computer, have Lanternova ask for your Data Access Password "
                             "each time it starts. You will find the option under File > Preferences.\n\nMake sure "
                             "that you know the password before you turn it on."},
        {"Background Image",
         "The main window can show a picture of your own, such as the pack's flag or last summer's camp. Choose it, "
         "and the color around it, under File > Preferences on the Background page."},
        {"Software Errors and Updates",
         "If Lanternova ever reports a problem with the data files, do not go on entering data. Try File > Repair "
         "Database first, and File > Restore Data Files if that does not help.\n\nAlways make a backup before you "
         "install a newer version."},
        {"Rank Requirements", "In a rank's window, click a requirement's name to see its parts and tick them off one "
                              "by one.\n\nIf you do not know the day on which something was done, press C in its date "
                              "field for Complete, or X for work brought along from another pack."},
        {"Minimum Attendance Percentages",
         "Does your pack give an award for good attendance? The Participation Summary, under Reports > Activities, "
         "shows each member's percentage for the types of activity and the dates that you choose."},
        {"Printing Envelopes",
         "The label reports can print on envelopes as well as on sheets of labels. Give the size of your envelopes in "
         "the report's settings.\n\nPrinters feed envelopes in different ways, so try one on plain paper first."},
        {"Attaching External Documents",
         "Each member's Remarks/Other page has four buttons that can be linked to files on your computer, such as a "
         "scanned health form.\n\nLanternova keeps only the link. The files themselves are not part of its backups."},
        {"Faith in God", "An LDS unit can keep track of the Faith in God award beside its scouts' other advancement. "
                         "Tick LDS Unit under Unit > General Information, and it appears in Individual Advancement."},
        {"Palm and Pocket PC", "LN-Roamer is a separate companion program for taking attendance and crediting "
                               "advancement on a handheld computer at a meeting.\n\nWithout it, print a roster to mark "
                               "up at the meeting, and use Group Credit when you get home."},
        {"Last Tip", "This is the last system tip. Lanternova will now cycle through the tips again.\n\nIf you prefer "
                     "not to see the tips again, simply uncheck the 'Display tips at startup' checkbox below."},
    };
    // The array turns into the span here, and its size is counted from the rows, so adding or
    // removing a tip needs no other change in this function. The texts do need care when the
    // program changes. They name menus, pages and buttons in plain words, such as Reports >
    // Activities for the Participation Summary or the Page Settings page under File > Preferences,
    // and the compiler cannot check those names. After renaming a command or moving it to another
    // submenu, search the table for the old name.
    return tips;
}
