/*
 * Lists the adults who have, or lack, one award or training course, and can pass those lacking a
 * course on to e-mail or mailing labels. The chosen kind governs the dialog: OnKind swaps the list
 * and clears choices that no longer apply, and SetEnables follows the resulting state. BuildReport
 * settles the item to look for, and PrintAdult decides for each adult whether to list them,
 * marking the needing ones in the needing array. ShowReport runs the report first, because
 * ContactNeeding builds its temporary filter from those marks.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/comms/mail/send_email.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/reports/adults/adult_reports.h"
#include "lanternova/reports/labels/label_reports.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

// The order is relied on in several places: the radio's index is cast to it, Titles is indexed by
// it, SplitInFrames puts the first two buttons in one frame and the last two in the other, and
// "less than NeedingAward" means having.
enum class Kind { HavingAward, HavingCourse, NeedingAward, NeedingCourse };
enum class Credited { After = 0, On = 1 };
enum class ContactMode { Email = 0, Labels = 1 };

bool IsCourse(Kind kind)
{
    return kind == Kind::HavingCourse || kind == Kind::NeedingCourse;
}

// The phone text fills two cells, 3 + 15, so five texts cover these six layouts. That is why the
// heading uses one cell of 18, and why FurtherPosition starts after 48 = 30 + 3 + 15 columns,
// under the first position.
const Layouts LineLayouts{Left(30), Left(3), Left(15), Left(20), Centered(12), Centered(10)};
const Layouts FurtherPosition{Left(48), Left(20)};

// The four kinds stand in two frames, yet are one choice.
void SplitInFrames(const Radio& radio, const QString& first, const QString& second)
{
    auto* box = static_cast<QBoxLayout*>(radio->layout());
    box->setDirection(QBoxLayout::LeftToRight);
    // The buttons are collected before any is moved, since adding one to a frame's layout gives it
    // a new parent and it would no longer be a direct child. Qt's automatic exclusivity covers
    // only buttons that share a parent, so one choice across both frames depends on the radio
    // grouping its buttons itself.
    const QList<QRadioButton*> buttons = radio->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (const int half : {0, 1}) {
        auto* frame = new QGroupBox(half == 0 ? first : second);
        auto* inner = new QVBoxLayout(frame);
        for (QRadioButton* button : buttons.mid(2 * half, 2)) {
            box->removeWidget(button);
            inner->addWidget(button);
        }
        box->addWidget(frame);
    }
}

class CRepAdultHavingNeeding : public ReportDialog {
public:
    CRepAdultHavingNeeding() : ReportDialog("Adult Leaders Having/Needing Awards/Training", "10.02c")
    {
        SplitInFrames(kind, "Having", "Needing");
        kind.OnChange([this] { OnKind(); });
        items.Sorted().Name("Awards and courses").Rows(12).MinChars(44);
        // The list and the "Other" text exclude each other. Typing deselects the row, and the row
        // test here keeps that deselection from wiping the text just typed. The filling flag keeps
        // out selections caused by refilling the list.
        items.OnSelect([this] {
            if (items->CurrentRow() >= 0 && !filling) {
                other.Set({});
                OnRetraining();
            }
        });
        // Emptying the text selects the first row again, so that an item remains chosen as long as
        // the list has entries.
        other.Limit(19).OnChange([this] {
            if (!other.IsEmpty())
                items->SelectRow(-1);
            else if (items->Count() > 0)
                items->SelectRow(0);
        });
        byCode.OnChange([this] { FillItems(); });
        retraining.OnChange([this] {
            if (!retraining.Value())
                earlierThan.Set({});
            OnRetraining();
            SetEnables();
        });
        // Turning contact on starts with e-mail; turning it off leaves neither way chosen.
        contact.OnChange([this] {
            contactMode.Set(contact.Value() ? int(ContactMode::Email) : -1);
            SetEnables();
        });
        SetContent(Row{
            Stack{kind, items, other},
            Gap(12),
            Stack{
                Row{credited, creditedDate},
                retraining,
                Indented(earlierThan),
                contact,
                Indented(contactMode.Across()),
                adults,
                Check("Double space", options.doubleSpace),
                byCode,
            },
        });
    }

private:
    void OnLoad() override
    {
        FillItems();
        credited.Offer(false);
        contactMode.Offer(false);
        SetEnables();
    }

    void FillItems()
    {
        filling = true;
        Entries entries;
        if (IsCourse(Chosen())) {
            const CourseText form = byCode.Value() ? CourseText::CodeAndName : CourseText::NameAndCode;
            // Unnamed course slots are skipped. The slot number goes along as the row's data
            // because the list is sorted, so a row's position says nothing about its slot;
            // OnRetraining needs the slot to find the course code.
            for (int course = 0; course < MaxCourses; ++course) {
                if (!UserList.trainingNames[course].IsEmpty())
                    entries.push_back({UserList.TrainingText(course, form), course});
            }
        } else {
            entries = DefinedEntries(UserList.adultAwards);
        }
        items->clear();
        for (const Entry& entry : entries)
            items->Add(entry.text, entry.data);
        filling = false;
        shownCourses = IsCourse(Chosen());
    }

    void OnKind()
    {
        const Kind chosen = Chosen();
        // Going from having to needing the same sort of item keeps the list and the selected row.
        if (IsCourse(chosen) != shownCourses)
            FillItems();
        // Only HavingCourse uses the credited date. It must be cleared for the other kinds, not
        // just disabled, because OnCheck looks at the value without asking for the kind: a
        // leftover "Credited on" would demand a date in a disabled field.
        if (!IsCourse(chosen) || chosen == Kind::NeedingCourse) {
            credited.Offer(false);
            creditedDate.Set({});
        } else {
            credited.Offer(true, int(Credited::After));
        }
        // Retraining is cleared for the same reason, as OnCheck would insist on its date.
        if (chosen != Kind::NeedingCourse) {
            retraining.Set(false);
            earlierThan.Set({});
            contact.Set(false);
            contactMode.Offer(false);
        }
        SetEnables();
    }

    void SetEnables()
    {
        const bool needingCourse = Chosen() == Kind::NeedingCourse;
        credited.SetEnabled(Chosen() == Kind::HavingCourse);
        creditedDate.SetEnabled(Chosen() == Kind::HavingCourse);
        retraining.SetEnabled(needingCourse);
        earlierThan.SetEnabled(needingCourse && retraining.Value());
        contact.SetEnabled(needingCourse);
        contactMode.SetEnabled(needingCourse && contact.Value());
        byCode.SetVisible(IsCourse(Chosen()));
    }

    // A course that must be renewed sets the date before which its training is too old.
    void OnRetraining()
    {
        // A course typed under "Other" has no row, so its date is left to the user. A course
        // without an expiry date leaves the field as it was.
        if (Chosen() != Kind::NeedingCourse || !retraining.Value() || items->CurrentRow() < 0)
            return;
        const QString expiry = UserList.TrainingExpiryDate(UserList.trainingCodes[items->CurrentData()]);
        if (!expiry.isEmpty())
            earlierThan.Set(CDate8(expiry));
    }

    bool OnCheck() override
    {
        // Either a typed text or a selected row is enough. A date is required for "Credited on"
        // and for retraining, but not for "Credited after".
        if (other.IsEmpty() && items->CurrentRow() < 0)
            return !NoneSelected(IsCourse(Chosen()) ? "Training Course" : "Award", items);
        if (credited.Value() == int(Credited::On) && !RequireText(creditedDate->Text(), "Date"))
            return creditedDate.Focus(), false;
        if (retraining.Value() && !RequireText(earlierThan->Text(), "Date"))
            return earlierThan.Focus(), false;
        return true;
    }

    void ShowReport() override
    {
        ReportDialog::ShowReport();
        if (Chosen() == Kind::NeedingCourse && contact.Value())
            ContactNeeding();
    }

    // Hands exactly the adults listed as needing to e-mail or to mailing labels. The user's own filter comes back
    // afterwards.
    void ContactNeeding()
    {
        // Must be taken before the filter is changed. It restores the copy on leaving the
        // function, by the early return for labels too, and both the labels and the mail dialog
        // run before that happens.
        const QScopedValueRollback keep(AdultFilter);
        AdultFilter.Reset(false);
        if (adults.Value() != FilteredSelection)
            AdultFilter.SetSelection(adults.Value());
        AdultFilter.active = true;
        AdultFilter.groups = QStringList{"TempAdultNeedingTraining"};
        AdultFilter.inGroups.reset();
        // The membership bits are copied directly from the marks, by record index.
        for (int adult = 0; adult < MaxAdults; ++adult)
            AdultFilter.inGroups[adult] = needing[adult];
        if (contactMode.Value() == int(ContactMode::Labels)) {
            RunAdultLabels(true);
            return;
        }
        CSendEmail mail({.adultPreset = true});
        const QString item = other.Value().trimmed();
        mail.subject = Format("BSA Training - %s", item.isEmpty() ? items->CurrentText() : item);
        mail.DoModal();
    }

    bool BuildReport() override
    {
        // Marks from an earlier run would otherwise add adults who are not on the new list.
        needing.fill(false);
        if (!StartReport())
            return false;
        const Kind chosen = Chosen();
        QString item = other.Value().trimmed();
        if (item.isEmpty())
            item = items->CurrentText();
        static const char* const Titles[] = {"Having Award", "Having Training Course", "Needing Award",
                                             "Needing Training Course"};
        Header.title = Format("Adults %s", Titles[int(chosen)]);
        Header.title.blankLines = 0;
        const bool retrain = chosen == Kind::NeedingCourse && retraining.Value();
        SetSubtitle(retrain ? Format("%s (includes training before %s)", item, earlierThan.Value().Display()) : item);
        const Layouts headings{Left(30), Left(18), Left(20), Centered(12), Centered(10)};
        Column = {Spread(headings, {"Name", "Phone Number", "Leadership Posn(s)", "Joined Unit"})};
        // The date column is headed only when it can hold something: for the having kinds, and for
        // retraining, where outdated dates are shown.
        if (chosen < Kind::NeedingAward || retrain)
            Column.main.emplace_back(IsCourse(chosen) ? "Completed" : "Earned", headings.back());
        // From here on a course is known by its code, which PrintAdult compares and tests for
        // expiry. The subtitle above needs the readable text, so this step cannot come earlier.
        if (IsCourse(chosen))
            item = USER_LIST::TrainingCodeFromText(item);
        StartPage();
        WalkMembers(MemberKind::Adult, adults.Records(), [&](int adult) { PrintAdult(adult, chosen, item, retrain); },
                    {.doubleSpace = options.doubleSpace != 0});
        if (UserList.HasExpiringTraining())
            Report.countText = "( # Training Course Expired )";
        return EndReport();
    }

    void PrintAdult(int adult, Kind chosen, const QString& item, bool retrain)
    {
        const auto sameAward = [&](const auto& name) { return name.Text().compare(item, Qt::CaseInsensitive) == 0; };
        const SpecialAwardList& awards = AdultData.specialAwards;
        // The latest date found, or no value when the adult lacks the item. An award entered
        // without a date still gives a value, an empty text, and so counts as held.
        std::optional<QString> best;
        QString mark;
        switch (chosen) {
        case Kind::HavingAward:
        case Kind::NeedingAward:
            for (int entry = 0; entry < SpecialAwardList::Capacity; ++entry) {
                // An empty item must not match, since it would equal the name of every unused
                // entry. Dates are compared as text, which relies on their stored form sorting by
                // time.
                if (!item.isEmpty() && sameAward(awards.name[entry]) && (!best || awards.date[entry].Text() > *best))
                    best = awards.date[entry].Text();
            }
            break;
        case Kind::HavingCourse: {
            const QString from = creditedDate.Value().GetDate();
            // "Credited after" includes the day itself: a course completed on the given date
            // passes both settings, one completed a day later passes only "after".
            best = LatestCourseDate(AdultData.training, item, [&](const QString& date) {
                return credited.Value() == int(Credited::On) ? date == from : date >= from;
            });
            if (best && TrainingExpired(item, *best))
                mark = "#";
            break;
        }
        default:
            best = LatestCourseDate(AdultData.training, item);
        }
        const bool having = chosen < Kind::NeedingAward;
        // Having lists those with a date, needing those without. The exception is retraining: an
        // adult whose latest date lies before the limit is listed although a date was found, while
        // one dated exactly on the limit is not.
        const bool tooOld = retrain && best && *best < earlierThan.Value().GetDate();
        if (having != best.has_value() && !tooOld)
            return;
        if (!having)
            needing[adult] = true;
        const CurrentPositions& held = AdultData.positions;
        // In both cases best is sure to hold a value; an adult who never took the course has none
        // to read and gets an empty date.
        const QString date = having || tooOld ? DisplayDate(*best) : QString();
        Block block;
        block.Add(LineLayouts, {ReportName(MemberKind::Adult, adult), ReportPhone(AdultData.phones[0]), held.title[0],
                                DisplayDate(AdultData.joinedUnit), date + mark});
        for (int slot = 1; slot < CurrentPositions::Capacity; ++slot) {
            if (!held.title[slot].IsEmpty())
                block.Add(FurtherPosition, {"", held.title[slot]});
        }
        BuildReportLines(block);
    }

    // The cast expects a chosen button, as a negative index matches no Kind.
    Kind Chosen() const { return Kind(kind.Value()); }

    AdultsHavingNeedingOptions& options = Remember(Preferences.reports.adultsHavingNeeding);
    Radio kind{"", {"Special award", "Training course", "Special award", "Training course"}};
    List items{""};
    Text other{"Other:"};
    Radio credited{"", {"Credited after", "Credited on"}};
    Date creditedDate{"Credited date"};
    Check retraining{"Include adults who need retraining"};
    Date earlierThan{"Training earlier than:"};
    Check contact{"Contact leaders needing training"};
    Radio contactMode{"", {"Email", "Mailing Labels"}};
    SelectionCombo adults{"Include:", MemberKind::Adult, AdultLeaders};
    Check byCode{"Sort by code"};
    std::array<bool, MaxAdults> needing{}; // those listed as needing, for contacting them
    // Tells whether the list now shows courses or awards, so that OnKind can tell when a refill is
    // needed.
    bool shownCourses = false;
    bool filling = false;
};

} // namespace

void RunAdultsHavingNeeding()
{
    CRepAdultHavingNeeding().DoModal();
}
