/*
 * Prints rows of member photos with centered text below, scouts first and then adults. The dialog
 * keeps its den and page boxes consistent, and BuildReport runs PrintScouts and PrintAdults. For
 * each member PhotoOf decides between a picture, an empty frame and nothing, and PhotoRow collects
 * the cells until a row is full. If the user declines to go on after a picture fails to load, a
 * flag shared with the walk's callback makes the remaining members fall through and the report
 * ends as failed.
 */
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/pictures.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

// The number alone, without the phone's label.
QString PlainPhone(PHONE_NUMBER phone)
{
    // The phone is a copy, so clearing its type leaves the member's record untouched.
    phone.type = PhoneType::None;
    return BuildPhone(phone, false, Preferences.hide.phones);
}

// The cells of a row of pictures, each with its lines of text below.
class PhotoRow {
public:
    PhotoRow(int perRow, int width) : perRow(perRow), width(width) {}

    void Add(const QString& photo, const QStringList& texts)
    {
        block.Append(0, {photo, PhotoBox(width)});
        for (int line = 0; line < texts.size(); ++line)
            block.Append(line + 1, {texts[line], Centered(width)});
        if (++cells == perRow)
            Flush();
    }
    void Flush()
    {
        BuildReportLines(block);
        cells = 0;
    }

private:
    int perRow;
    int width;
    int cells = 0;
    Block block;
};

class CRepPhotoDirectory : public ReportDialog {
public:
    CRepPhotoDirectory() : ReportDialog("Photo Directory", "10.07m")
    {
        hasPictures = true;
        scouts.box.Follow([this](bool on) {
            if (!on) {
                withDen.Set(false);
                byDen.Set(false);
            }
            withDen.SetEnabled(on);
            byDen.SetEnabled(on);
            OnGrouping();
        });
        adults.box.Follow([this](bool) { OnGrouping(); });
        // Showing the den under the photo and grouping by den exclude each other, since a grouped
        // den already stands in the title.
        withDen.OnChange([this] {
            if (withDen.Value())
                byDen.Set(false);
            OnGrouping();
        });
        byDen.OnChange([this] {
            if (byDen.Value())
                withDen.Set(false);
            OnGrouping();
        });
        SetContent(Row{
            Stack{scouts, Indented(Stack{withDen, byDen}), adults, newPage},
            Gap(12),
            Stack{
                Check("Include primary leadership position", options.includePosition),
                Check("Include home phone", options.includeHomePhone),
                Check("Include members with no photo", options.includeNoPhoto),
                Group("Photo Layout", Radio("", {"3 pictures per row", "4 pictures per row"}, options.fourPerRow)),
            },
        });
    }

private:
    void OnLoad() override { OnGrouping(); }

    void OnGrouping()
    {
        const bool scoutsToo = scouts.box.Value();
        // A new page for each group makes sense only with more than one possible group: scouts
        // with adults, or scouts split by den. Adults alone clear and disable the box.
        const bool grouped = scoutsToo && (adults.box.Value() || byDen.Value());
        if (!grouped)
            newPage.Set(false);
        newPage.SetEnabled(grouped);
    }

    bool OnCheck() override { return AnyIncluded({&scouts, &adults}); }

    bool BuildReport() override
    {
        if (!StartUnitReport("Photo Directory"))
            return false;
        StartPage();
        // Scouts come first, and if they are stopped the && skips the adults as well.
        const bool ok = (!options.includeScouts || PrintScouts()) && (!options.includeAdults || PrintAdults());
        if (!ok) {
            EndReport(false);
            return false;
        }
        return EndReport();
    }

    // Goes with PerRow: 4 pictures of 22 take 88 and 3 of 30 take 90, so both layouts fill about
    // the same width.
    int Width() const { return options.fourPerRow ? 22 : 30; }
    int PerRow() const { return options.fourPerRow ? 4 : 3; }

    // The member's photo, or an empty one after the user agreed to go on without it; none when he is to be left out,
    // or once the user has stopped the report.
    std::optional<QString> PhotoOf(MemberKind kind, int number, int photoKind, bool& stopped) const
    {
        // The walk keeps calling after the user has stopped, so this test comes first and keeps
        // the question from being asked again.
        if (stopped || (!options.includeNoPhoto && photoKind == 0))
            return {};
        const QString path = GetPhotoPath(photoKind, kind == MemberKind::Scout ? "Scout" : "Adult", number);
        QImage picture;
        // The picture is loaded only to find out whether it can be; the caller gets the path.
        if (LoadPictureFile(path, picture, false))
            return path;
        if (!YesNo(Format("Unable to load image file for %s.\n\nContinue anyway?", MemberName(kind, number)),
                   "Photo Directory")) {
            stopped = true;
            return {};
        }
        // An optional holding an empty string still counts as a value, so the member keeps a cell
        // with his texts. Only nullopt leaves him out.
        return options.includeNoPhoto ? std::optional<QString>(QString()) : std::nullopt;
    }

    bool PrintScouts() const
    {
        // Without grouping the loop runs once, for the whole pack.
        const std::vector<int> dens = options.groupByDen ? ChosenDens(WholePack) : std::vector<int>{WholePack};
        for (const int number : dens) {
            Header.subtitle = options.groupByDen ? DenDisplayName(number) : options.includeAdults ? "Scouts" : "";
            // A new row for each den, so two dens never share a line of pictures.
            PhotoRow row(PerRow(), Width());
            bool stopped = false;
            const int count = WalkMembers(MemberKind::Scout, ScoutsOfDen(scouts.Records(), number),
                                          [&](int scout) {
                                              const std::optional<QString> photo =
                                                  PhotoOf(MemberKind::Scout, scout, ScoutData.photoKind, stopped);
                                              if (!photo)
                                                  return;
                                              // The title waits for the first scout who passes
                                              // PhotoOf, so a den with nobody to show gets none.
                                              // Resetting it at once keeps it from being repeated
                                              // for the next scout.
                                              PrintSubtitle();
                                              ResetSubtitle();
                                              QStringList texts{ReportName(MemberKind::Scout, scout)};
                                              if (options.includeDen && !options.groupByDen)
                                                  texts << DenDisplayName(UnitInfo.DenOf(scout));
                                              // This reads Advancement, which is why the walk is
                                              // started with withAdvancement.
                                              if (options.includePosition)
                                                  texts << Advancement.CurrentDennerPosition();
                                              if (options.includeHomePhone)
                                                  texts << PlainPhone(ParentData.homePhone);
                                              row.Add(*photo, texts);
                                          },
                                          {.withAdvancement = true});
            // Returns before the flush, so a row begun when the user stopped is not printed.
            if (stopped)
                return false;
            // Prints the last, unfilled row. With 10 pictures at 4 in a row, Add flushes after 4
            // and 8, and the other 2 come out here.
            row.Flush();
            ResetSubtitle();
            if (count > 0 && options.groupByDen) {
                if (options.newPagePerGroup)
                    FormFeed(1, false);
                else
                    BlankLine(2);
            }
        }
        return true;
    }

    bool PrintAdults() const
    {
        // Without scouts the adults are the only group and need no title. Otherwise the subtitle
        // is set before either branch; the one that stays on the page prints it, the other leaves
        // it to FormFeed.
        if (options.includeScouts) {
            Header.subtitle = "Adults";
            if (options.newPagePerGroup) {
                FormFeed(1, false, true);
            } else {
                BlankLine();
                PrintSubtitle();
            }
            ResetSubtitle();
        }
        PhotoRow row(PerRow(), Width());
        bool stopped = false;
        WalkMembers(MemberKind::Adult, adults.Records(), [&](int adult) {
            const std::optional<QString> photo = PhotoOf(MemberKind::Adult, adult, AdultData.photoKind, stopped);
            if (!photo)
                return;
            QStringList texts{ReportName(MemberKind::Adult, adult)};
            // Added even when the title is empty, so that the texts stay level across the row.
            if (options.includePosition)
                texts << AdultData.positions.title[0];
            if (options.includeHomePhone)
                texts << PlainPhone(AdultData.phones[0]);
            row.Add(*photo, texts);
        });
        if (stopped)
            return false;
        row.Flush();
        return true;
    }

    // Has to precede the boxes, which bind to its fields while the dialog is being constructed.
    PhotoDirectoryOptions& options = Remember(Preferences.reports.photoDirectory);
    IncludeMembers scouts{"Include scouts", MemberKind::Scout, options.includeScouts};
    Check withDen{"Include den", options.includeDen};
    Check byDen{"Group by den", options.groupByDen};
    IncludeMembers adults{"Include adult leaders", MemberKind::Adult, options.includeAdults};
    Check newPage{"Start each group on a new page", options.newPagePerGroup};
};

} // namespace

void RunPhotoDirectory()
{
    // The temporary dialog lives until the end of the statement, so the callbacks that captured it
    // stay valid while it is open.
    CRepPhotoDirectory().DoModal();
}
