/*
 * Runs the dialog that prepares permission slips, empty or filled in from an outing, and hands its
 * contents to BuildPermissionSlips as a SlipRequest. The outing's fields are bound to QString
 * members, while the body is read from its edit and the scouts from the pick list. A change of
 * language rewrites captions and previews from WordingOf and reloads the body, unless the user has
 * typed in it; bodyEdited carries that state between the body edit, ShowBody and OnLanguage.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/activity_summary.h"
#include "lanternova/reports/forms/forms.h"
#include "lanternova/reports/forms/permission_slip.h"

#include <QGridLayout>

namespace {

constexpr int LongestBody = 4999;

const LayoutKind BodyFiles{
    .extension = ".pfb",
    .newEntry = "Default",
    .caption = "Permission Form Body",
    .noneSelected = "No permission form body selected.",
    .unreadable = "Unable to read the permission form body %1. The body text has not been changed.",
    .prompt = "Enter Form Name",
    .newName = "New Body Text",
};

// As the body edit holds it: CR LF, at most so many characters, a line break counting two.
QString FittedBody(QString text)
{
    // Line breaks are first brought down to LF, since replacing LF straight away would turn CR LF
    // into CR CR LF. The cut can fall inside a pair: with 4998 characters before a line break,
    // left(4999) ends in the CR, which is then dropped so that no half line break remains.
    text = text.replace("\r\n", "\n").replace('\n', "\r\n").left(LongestBody);
    if (text.endsWith('\r'))
        text.chop(1);
    return text;
}

// The preview of the dialog shows what the slips print, laid out in lines instead of one paragraph.
QString PreviewText(const QString& text)
{
    // Trimming also removes the two TABs in front of the parent label, which are empty fields on
    // the slip but have no use in the preview.
    return text.trimmed().replace('\t', "    ");
}

// Controls laid out in a grid of their own, where a control may take several columns.
struct TableCell {
    Item item;
    int row = 0;
    int column = 0;
    int columns = 1;
};

// The fields of all cells are gathered into the one Item returned, because the caller sees only
// that Item; a cell whose fields were not copied would be shown but unknown to the dialog.
Item Table(const std::vector<TableCell>& cells)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    Item table;
    table.layout = grid;
    for (const TableCell& cell : cells) {
        grid->addWidget(cell.item.widget, cell.row, cell.column, 1, cell.columns);
        table.fields.insert(table.fields.end(), cell.item.fields.begin(), cell.item.fields.end());
    }
    // Column 3 holds the locations, so the spare width goes to them and the times and dates keep
    // their size.
    grid->setColumnStretch(3, 1);
    return table;
}

class CRepPermissionForm : public ReportDialog {
public:
    CRepPermissionForm(const ACTIVITY_SUMMARY* activity, int den)
        : ReportDialog("Permission Form", "10.09b"), scouts("Select Scout(s)", MemberKind::Scout, den)
    {
        bodies.combo.Name("Body");
        body.Name("Body Text").Limit(LongestBody).Lines(10).MinChars(60).OnChange([this] { bodyEdited = true; });
        consentPreview.Wrap(70);
        signaturePreview.Wrap(70);
        scouts.display.OnChange([this] { PickForDisplay(); });
        language.OnChange([this] { OnLanguage(); });
        SetContent(Row{
            Wide(
                Stack{
                    consentPreview,
                    Gap(4),
                    ActivityTable(),
                    Gap(4),
                    Tall(Group("Body Text", Stack{bodies, Tall(body)})),
                    signaturePreview,
                    parentPreview,
                },
                3),
            Gap(12),
            Stack{
                Tall(scouts),
                Check("Include medical info", options.includeMedical),
                groupByDen,
                language,
            },
        });
        // This has to come before TakeActivity. With the whole pack on display it clears the
        // selection, which would otherwise drop the scouts picked for the outing.
        PickForDisplay();
        if (activity)
            TakeActivity(*activity);
    }

private:
    // The remembered body goes by its place in the list; when the list has grown shorter, it is "Default".
    void OnLoad() override
    {
        bodies.List(BodyFiles.newEntry);
        const int remembered = options.body;
        // Index 0 is "Default". With 4 entries a remembered 3 is still taken, while 4 falls back
        // to 0. The body itself is loaded by OnLanguage below, so the choice has to be made first.
        bodies.combo->setCurrentIndex(remembered > 0 && remembered < bodies.combo->count() ? remembered : 0);
        OnLanguage();
    }

    Item ActivityTable()
    {
        type.Name("Activity Type").Limit(30).MinChars(24);
        location.Name("Activity Location").Limit(45).MinChars(30);
        departureTime.Name("Departure Time").Limit(10).Chars(10);
        departureDate.Name("Departure Date");
        departureLocation.Name("Departure Location").Limit(45).MinChars(30);
        returnTime.Name("Return Time").Limit(10).Chars(10);
        returnDate.Name("Return Date");
        returnLocation.Name("Return Location").Limit(45).MinChars(30);
        // Column 0 has the row captions, 1 the times, 2 the dates and 3 the locations. The
        // activity type has no time or date beside it and so spans columns 1 and 2.
        return Table({
            {typeHeading, 0, 1, 2},
            {locationHeading, 0, 3},
            {activityCaption, 1, 0},
            {type, 1, 1, 2},
            {location, 1, 3},
            {timeHeading, 2, 1},
            {dateHeading, 2, 2},
            {departureLocationHeading, 2, 3},
            {departureCaption, 3, 0},
            {departureTime, 3, 1},
            {departureDate, 3, 2},
            {departureLocation, 3, 3},
            {returnCaption, 4, 0},
            {returnTime, 4, 1},
            {returnDate, 4, 2},
            {returnLocation, 4, 3},
        });
    }

    // A den or a filtered selection takes all its scouts; the whole pack nobody, for a blank slip.
    void PickForDisplay()
    {
        if (scouts.display.Value() == AllMembers)
            scouts.list->clearSelection();
        else
            scouts.list->selectAll();
    }

    // The outing as the activity editor holds it; those who attend are picked too.
    void TakeActivity(const ACTIVITY_SUMMARY& activity)
    {
        const CDate8 start(activity.startDate);
        departureDateText = start.GetDate();
        // The first day counts as one of the days, so an outing of 3 days ends 2 days after its
        // start. With days at 1 or less it returns on the day it starts.
        returnDateText = activity.days >= 2 ? start.AddTime(0, activity.days - 1).GetDate() : start.GetDate();
        departureTimeText = activity.startTime;
        returnTimeText = activity.endTime;
        typeText = activity.type;
        locationText = activity.location;
        for (int row = 0; row < scouts.list->Count(); ++row) {
            // The row is only the place in the list; the number stored with it is what indexes
            // activity.scouts. A number outside that vector is passed over, and scouts not in the
            // list are not picked.
            const int scout = scouts.list->DataAt(row);
            if (scout >= 0 && std::size_t(scout) < activity.scouts.size() && activity.scouts[std::size_t(scout)])
                scouts.list->SelectItemData(scout);
        }
    }

    // Button 1 is Spanish and everything else English, so the order of the radio's captions has to
    // stay as it is.
    SlipLanguage Language() const { return SlipLanguage(language.Value() == 1); }

    void OnLanguage()
    {
        const SlipWording& words = WordingOf(Language());
        consentPreview.Set(PreviewText(FormatConsent(Language(), "'SCOUT", "NAME'")));
        // The joints are the reverse of those on the slip, which passes a space, a line break and
        // a space to the same format.
        signaturePreview.Set(PreviewText(Format(words.signature, "\n", " ", "\n")));
        parentPreview.Set(PreviewText(words.parentLabel));
        // The indent stands in for the leading TABs that PreviewText has trimmed away.
        parentPreview.Get()->setIndent(120);
        activityCaption.Set(words.activity + ':');
        departureCaption.Set(words.departure + ':');
        returnCaption.Set(words.returning + ':');
        locationHeading.Set(words.location);
        departureLocationHeading.Set(words.location);
        timeHeading.Set(words.time);
        dateHeading.Set(words.date);
        // A typed body survives a change of language. An untouched one is loaded again, which
        // brings the built-in text in the new language when "Default" is chosen.
        if (!bodyEdited)
            bodies.Load();
    }

    // The built-in body for "Default", else the file's text; a file that cannot be read leaves the text alone.
    void ShowBody(const QString* saved)
    {
        // No text although a file is chosen means that the file could not be read. Returning here
        // leaves bodyEdited as it was too, so typed text still counts as typed.
        if (!saved && !bodies.Chosen().isEmpty())
            return;
        body.Set(saved ? FittedBody(*saved) : WordingOf(Language()).body);
        // Cleared after Set, so that a change reported by Set itself does not count as the user's
        // typing.
        bodyEdited = false;
    }

    bool BuildReport() override
    {
        SlipRequest request{
            .language = Language(),
            .anyListed = scouts.list->Count() > 0,
            .scouts = scouts.Records(),
            .includeMedical = options.includeMedical != 0,
            .groupByDen = options.groupByDen != 0,
            .body = body.Value(),
            .type = typeText,
            .location = locationText,
            .departureTime = departureTimeText,
            .departureDate = departureDateText,
            .departureLocation = departureLocationText,
            .returnTime = returnTimeText,
            .returnDate = returnDateText,
            .returnLocation = returnLocationText,
        };
        // A blank slip is for the whole pack: there is no den to group by, and none is remembered.
        if (request.anyListed && request.scouts.empty() && options.groupByDen) {
            // The option and the check box are changed together, so that the dialog shows what was
            // printed. The request was filled in before this and takes the new value below.
            options.groupByDen = 0;
            groupByDen.Set(false);
        }
        request.groupByDen = options.groupByDen != 0;
        return BuildPermissionSlips(request);
    }

    void SaveOptions() override
    {
        // A combo box with no current entry gives -1, which is stored as 0, the place of
        // "Default".
        options.body = std::max(bodies.combo->currentIndex(), 0);
        ReportDialog::SaveOptions();
    }

    // Members are initialized in the order of declaration, so the options and the strings have to
    // stay above the controls that are bound to them.
    PermissionFormOptions& options = Remember(Preferences.reports.permissionForm);
    QString typeText;
    QString locationText;
    QString departureTimeText;
    QString departureDateText;
    QString departureLocationText;
    QString returnTimeText;
    QString returnDateText;
    QString returnLocationText;
    bool bodyEdited = false;

    Label consentPreview;
    Label activityCaption{"Activity:"};
    Label departureCaption{"Departure:"};
    Label returnCaption{"Return:"};
    Label typeHeading{"Type"};
    Label locationHeading{"Location"};
    Label timeHeading{"Time"};
    Label dateHeading{"Date"};
    Label departureLocationHeading{"Location"};
    Text type{"", typeText};
    Text location{"", locationText};
    Text departureTime{"", departureTimeText};
    Date departureDate{"", departureDateText};
    Text departureLocation{"", departureLocationText};
    Text returnTime{"", returnTimeText};
    Date returnDate{"", returnDateText};
    Text returnLocation{"", returnLocationText};
    LayoutChooser<QString> bodies{"", BodyFiles, [this](const QString* saved) { ShowBody(saved); },
                                  [this] { return body.Value(); }};
    Memo body{""};
    Label signaturePreview;
    Label parentPreview;
    MemberPicks scouts;
    Check groupByDen{"Group by den", options.groupByDen};
    Radio language{"Language", {"English", "Spanish"}, options.language};
};

} // namespace

void RunPermissionForm()
{
    // With no outing the text fields start empty, and what is left empty prints as a line to write
    // on.
    CRepPermissionForm(nullptr, -1).DoModal();
}

void RunPermissionFormFor(const ACTIVITY_SUMMARY& activity, int den)
{
    // The outing is read only while the dialog is constructed, where its values go into the
    // dialog's own strings.
    CRepPermissionForm(&activity, den).DoModal();
}
