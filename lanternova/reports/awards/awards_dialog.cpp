/*
 * Asks for the options of the pack and den awards report, keeps the controls consistent with one
 * another, and runs everything that follows from OK. Choices live in two places: options holds
 * what is remembered between runs, fresh what each run asks anew. OnOK commits the controls, turns
 * both into an AwardsRun, builds and shows the report with its ScoutNET and export files, then
 * prints labels and cards and offers the flag update. The report fills the list awarded, which
 * those later steps use, so the order matters.
 */
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/links.h"
#include "kvl/platform/settings.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/scoutnet_check.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/exchange/recharter/scoutnet_file.h"
#include "lanternova/exchange/recharter/scoutnet_transfer.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/awards/award_cards.h"
#include "lanternova/reports/awards/awards_export.h"
#include "lanternova/reports/awards/awards_report.h"

#include <QScopedValueRollback>

#include <optional>

namespace {

using Options = AwardsReportOptions;

// The entries carry the enumerators' numbers, so a Radio's Value() can be compared with a cast
// enumerator, and a negative value matches none of them.
const Entries ScoutNETChoices{{"ScoutNET report", int(Options::ScoutNETChoice::ScoutNET)},
                              {"Paper report only", int(Options::ScoutNETChoice::PaperOnly)}};
const Entries IncludeChoices{
    {"Include ALL awards earned during the specified starting/ending period, plus awards earned earlier than the "
     "starting date that have not been reported/presented.",
     int(Options::Include::PeriodAndUnreported)},
    {"Include ALL awards earned during the specified starting/ending period. Omit earlier awards regardless of "
     "reported/presented settings",
     int(Options::Include::PeriodOnly)},
    {"Include ONLY awards earlier than the ending date that have not been reported/presented",
     int(Options::Include::UnreportedBeforeEnd)},
};
const Entries SortChoices{{"Recipient", int(Options::SortBy::Recipient)}, {"Award", int(Options::SortBy::Award)}};
const Entries GroupChoices{{"Alphabetically", int(Options::Grouping::Alphabetically)},
                           {"Group By Den", int(Options::Grouping::ByDen)}};

// The day after the last awards whose flags were stored, or nothing.
CDate8 DayAfterLastUpdate()
{
    const CDate8 last(RecharterInfo.awardsReportedThrough);
    // An empty date stays empty, so a pack without a stored date is offered no starting date. A
    // stored 31 March gives 1 April.
    return last.IsEmpty() ? CDate8() : last.AddTime(0, 1);
}

// The caption becomes a link only when the settings hold an address; otherwise the same words
// appear as a plain label.
Item CardPaperLink()
{
    const QString caption = "(order award card paper)";
    const QString address = Setting("Addresses/AwardCardPaper");
    if (address.isEmpty())
        return Label(caption);
    const QColor colour = QColor::fromRgb(Preferences.highlightColor);
    return CStaticLink(caption, address).Colours(colour, colour);
}

// The handlers change values and then pass control on until Refresh sets the enabled states, so a
// new dependency needs its value rule in a handler and its enabled rule in Refresh.
class CRepPackDenAwards : public OptionsDialog {
public:
    CRepPackDenAwards() : OptionsDialog("Pack/Den Awards Report (w/ 4403)", "10.03i")
    {
        KeepStoredChoicesInRange();
        scoutList.Name("Scouts to include");
        adultList.Name("Adults to include");
        SetContent(Row{
            Stack{
                Group("Council", Stack{council, Indented(Stack{threeCopies, doubleSpace, scoutnet})}),
                Group("Awards",
                      Stack{awards, Indented(Stack{sortBy, Indented(Stack{grouping, separatePages}), serviceStars,
                                                   specialAwards, training, exportFile, packetLabels})}),
                Group("Summary", Stack{summary, Indented(itemNumbers)}),
                Stretch(),
            },
            Gap(12),
            Stack{
                Row{packNumber, Stretch()},
                Row{start, end},
                Row{boardOfReview, awardsNeeded},
                include,
                Group("Recipients", Grid{{scouts, scoutList}, {adults, adultList}}),
                Group("Award Cards",
                      Stack{cardLabels, awardCards, omitAcademic, Row{cardSettings, CardPaperLink(), Stretch()}}),
                Stretch(),
            },
        });
        // The handlers form two chains that end in Refresh: CouncilChanged goes through
        // CardLabelsChanged, while AwardsChanged and ScoutsChanged go through SortChanged and
        // GroupingChanged. The others call Refresh directly.
        council.OnChange([this] { CouncilChanged(); });
        awards.OnChange([this] { AwardsChanged(); });
        summary.OnChange([this] { Refresh(); });
        cardLabels.OnChange([this] { CardLabelsChanged(); });
        awardCards.OnChange([this] { AwardCardsChanged(); });
        include.OnChange([this] { IncludeChanged(); });
        scouts.OnChange([this] { ScoutsChanged(); });
        sortBy.OnChange([this] { SortChanged(); });
        grouping.OnChange([this] { GroupingChanged(); });
    }

private:
    // Choices that a den-restricted user may not make, or that the dialog cannot show, are put right.
    void KeepStoredChoicesInRange()
    {
        // A stored negative number, which no button carries, becomes 0.
        options.sortBy = Options::SortBy(std::max(int(options.sortBy), 0));
        options.scoutnet = Options::ScoutNETChoice(std::max(int(options.scoutnet), 0));
        // Anything but Alphabetically counts as by den, and a den-restricted user gets by den
        // whatever was stored.
        const bool byDen = options.grouping != Options::Grouping::Alphabetically || DBAccess.IsDenRestricted();
        options.grouping = byDen ? Options::Grouping::ByDen : Options::Grouping::Alphabetically;
        // Adults are switched off for a den-restricted user, and OnLoad disables their box to
        // match.
        options.adultLeaders = options.adultLeaders != 0 && !DBAccess.IsDenRestricted();
        // The cast number is brought into 0 to 2, so a stored 5 becomes 2 and a stored -1 becomes
        // 0.
        options.include = Options::Include(std::clamp(int(options.include), 0, 2));
    }

    // Runs the handlers once, so that stored options which contradict each other are settled
    // before the user sees them. The loading argument lets a stored radio choice stand where a
    // click would set the default.
    void OnLoad() override
    {
        adultList.Select(AdultLeaders);
        adults.SetEnabled(!DBAccess.IsDenRestricted());
        // Archive data allows the paper report only, so the choice is moved there before its other
        // button is disabled.
        if (FileSet == DataSet::Archive) {
            scoutnet.Set(int(Options::ScoutNETChoice::PaperOnly));
            scoutnet.Choice(int(Options::ScoutNETChoice::ScoutNET))->setEnabled(false);
        }
        CouncilChanged(true);
        AwardsChanged(true);
        AwardCardsChanged();
        IncludeChanged();
        ScoutsChanged();
    }

    // Each handler follows a change of its control with the values and enabled states that go with it.
    void CouncilChanged(bool loading = false)
    {
        if (!council.Value()) {
            // The braces hold copies of the Check objects; the loop relies on a copy still
            // referring to the same control.
            for (const Check& box : {threeCopies, doubleSpace, cardLabels, awardCards})
                box.Set(false);
            // These clearings would otherwise be remembered as the user's wishes; SaveOptions puts
            // the earlier values back when the council report was not chosen.
            scoutnet.Offer(false);
        } else if (!loading || scoutnet.Value() < 0) {
            // Reached when the user ticks the box, or on loading when no button is chosen yet. A
            // stored choice is left alone while loading.
            scoutnet.Offer(true, FileSet == DataSet::Archive ? int(Options::ScoutNETChoice::PaperOnly)
                                                             : int(Options::ScoutNETChoice::ScoutNET));
        }
        // Repeated after either branch, so the ScoutNET button stays disabled for an archive after
        // a new offer too.
        if (council.Value() && FileSet == DataSet::Archive)
            scoutnet.Choice(int(Options::ScoutNETChoice::ScoutNET))->setEnabled(false);
        CardLabelsChanged();
    }

    void AwardsChanged(bool loading = false)
    {
        // Special awards and training are not cleared here: they decide what is collected, for the
        // summary too, and not only what the awards report prints.
        if (!awards.Value()) {
            for (const Check& box : {packetLabels, serviceStars, exportFile})
                box.Set(false);
            sortBy.Offer(false);
        } else if (!loading || sortBy.Value() < 0) {
            sortBy.Offer(true, int(Options::SortBy::Recipient));
        }
        SortChanged();
    }

    void CardLabelsChanged()
    {
        // Labels and printed cards exclude each other, so ticking labels clears the cards. Without
        // labels the academic option is cleared, and Refresh leaves it open again only if cards
        // are chosen.
        if (cardLabels.Value())
            awardCards.Set(false);
        else
            omitAcademic.Set(false);
        Refresh();
    }

    void AwardCardsChanged()
    {
        if (awardCards.Value()) {
            cardLabels.Set(false);
            omitAcademic.Set(false);
        }
        Refresh();
    }

    // Unreported awards up to the end have no start, so the date is blanked, service stars go off,
    // and an empty end becomes today. Going back to a period fills an empty start with the day
    // after the last update; a start already typed is kept.
    void IncludeChanged()
    {
        if (include.Value() == int(Options::Include::UnreportedBeforeEnd)) {
            start.Set({});
            serviceStars.Set(false);
            if (end.IsEmpty())
                end.Set(CDate8::Today());
        } else if (start.IsEmpty()) {
            start.Set(DayAfterLastUpdate());
        }
        Refresh();
    }

    // Separate pages divide the scouts' groups, so they go off with the scouts.
    void ScoutsChanged()
    {
        if (!scouts.Value())
            separatePages.Set(false);
        SortChanged();
    }

    // A list sorted by award has no dens to group by, so grouping and separate pages fall back.
    void SortChanged()
    {
        if (sortBy.Value() == int(Options::SortBy::Award)) {
            grouping.Set(int(Options::Grouping::Alphabetically));
            separatePages.Set(false);
        }
        GroupingChanged();
    }

    void GroupingChanged()
    {
        if (grouping.Value() != int(Options::Grouping::ByDen))
            separatePages.Set(false);
        Refresh();
    }

    // Sets the enabled states from the current values, whichever control changed. Handlers must
    // finish their value changes before calling it, or the states would follow the old values. The
    // one value it changes is itemNumbers, cleared when there is no summary to show them in.
    void Refresh()
    {
        const bool withCouncil = council.Value();
        for (Check box : {threeCopies, doubleSpace, cardLabels, awardCards})
            box.SetEnabled(withCouncil);
        scoutnet.SetEnabled(withCouncil);
        // Follows the SetEnabled on the whole group, so that for an archive the disabled state is
        // the last one set.
        if (withCouncil && FileSet == DataSet::Archive)
            scoutnet.Choice(int(Options::ScoutNETChoice::ScoutNET))->setEnabled(false);
        const bool withAwards = awards.Value();
        const bool untilEnd = include.Value() == int(Options::Include::UnreportedBeforeEnd);
        for (Check box : {packetLabels, exportFile})
            box.SetEnabled(withAwards);
        sortBy.SetEnabled(withAwards);
        serviceStars.SetEnabled(withAwards && !untilEnd);
        start.SetEnabled(!untilEnd);
        if (!summary.Value())
            itemNumbers.Set(false);
        itemNumbers.SetEnabled(summary.Value());
        cardSettings.SetEnabled(withCouncil && awardCards.Value());
        omitAcademic.SetEnabled(cardLabels.Value() || awardCards.Value());

        const bool withScouts = scouts.Value();
        const bool byRecipient = sortBy.Value() == int(Options::SortBy::Recipient);
        const bool byDen = grouping.Value() == int(Options::Grouping::ByDen);
        grouping.Choice(int(Options::Grouping::Alphabetically))->setEnabled(withScouts);
        // By den needs both scouts and the recipient order; SortChanged has already moved the
        // choice away when sorting by award.
        grouping.Choice(int(Options::Grouping::ByDen))->setEnabled(withScouts && byRecipient);
        scoutList.SetEnabled(withScouts);
        separatePages.SetEnabled(withScouts && byRecipient && byDen);
    }

    // Reads the controls themselves, and stops at the first failing test so the user deals with
    // one problem at a time. The ScoutNET tests come first and apply only when the council report
    // is chosen as well.
    bool OnCheck() override
    {
        const bool toScoutNET = council.Value() && scoutnet.Value() == int(Options::ScoutNETChoice::ScoutNET);
        if (toScoutNET) {
            if (!CheckScoutNETData())
                return false;
            // The sense is the reverse of CheckScoutNETData: here true is the answer that stops
            // the run.
            if (CheckProtectedFields({ProtectedField::SSN, ProtectedField::DOB},
                                     "Social Security Number\nDate of Birth",
                                     "Pack/Den Awards Report (w/ ScoutNET option)"))
                return false;
        }
        if (!awards.Value() && !council.Value() && !summary.Value()) {
            Message("No report selected.");
            return false;
        }
        // The start is asked for only when the run has a period; IncludeChanged blanks it for the
        // other mode.
        const bool untilEnd = include.Value() == int(Options::Include::UnreportedBeforeEnd);
        if ((!untilEnd && !Required(start, "Start Date")) || !Required(end, "End Date"))
            return false;
        if (BadDateOrder(start.Value(), end.Value(), false)) {
            start.Focus();
            return false;
        }
        // Both dates go into the ScoutNET file through WritePack, so they are compulsory there and
        // optional for a paper report.
        if (toScoutNET && (!Required(boardOfReview, "For ScoutNET report, Board of Review is") ||
                           !Required(awardsNeeded, "For ScoutNET report, Date Awards Needed is")))
            return false;
        if (packNumber.IsEmpty()) {
            MissingField("Unit Number");
            packNumber.Focus();
            return false;
        }
        return true;
    }

    // Reports an empty date by name and puts the cursor into its field, so the caller only has to
    // return false.
    static bool Required(const Date& date, const QString& name)
    {
        if (!date.IsEmpty())
            return true;
        MissingField(name);
        date.Focus();
        return false;
    }

    // Reads options and fresh, not the controls, so it must come after a successful Commit. The
    // initializers have to keep the order in which AwardsRun declares its members; members not
    // named here, such as update, keep their defaults.
    AwardsRun Run() const
    {
        // The start is dropped again here, and with an empty start the collector skips the bead
        // counts.
        const bool untilEnd = options.include == Options::Include::UnreportedBeforeEnd;
        return {
            .councilReport = fresh.council,
            .awardsReport = fresh.awards,
            .awardsSummary = fresh.summary,
            .scoutnet = fresh.council && options.scoutnet == Options::ScoutNETChoice::ScoutNET,
            .include = options.include,
            .start = CDate8(untilEnd ? QString() : fresh.start),
            .end = CDate8(fresh.end),
            .boardOfReview = CDate8(fresh.boardOfReview),
            .awardsNeeded = CDate8(fresh.awardsNeeded),
            .scouts = options.scouts != 0,
            .adults = options.adultLeaders != 0,
            .byAward = options.sortBy == Options::SortBy::Award,
            .byDen = options.scouts != 0 && options.grouping == Options::Grouping::ByDen,
            .separatePages = options.separatePages != 0,
            .specialAwards = options.includeSpecialAwards != 0,
            .training = options.includeTraining != 0,
            .serviceStars = options.includeServiceStars != 0,
            .itemNumbers = options.itemNumbers != 0,
            .doubleSpace = options.doubleSpace != 0,
            .threeCopies = options.threeCopies != 0,
            .exportFile = options.exportFile != 0,
        };
    }

    void OnOK() override;
    void SaveOptions() override;
    std::optional<ScoutNETFile> StartScoutNETFile(const AwardsRun& run) const;
    bool ShowAwardsReport(const AwardsRun& run, const std::vector<int>& scoutRecords,
                          const std::vector<int>& adultRecords, std::optional<ScoutNETFile>& file,
                          AwardsExport& exporter);
    void PrintLabelsAndCards();
    // An unticked group gives an empty list, whatever its selection box still shows.
    std::vector<int> Members(bool wanted, const SelectionCombo& list) const
    {
        return wanted ? list.Records() : std::vector<int>{};
    }

    // Declared ahead of the controls because members are initialized in order and each control is
    // built on a field of options or fresh. Moving either below the controls would hand them
    // objects not yet initialized.
    Options::Dialog& options = Remember(Preferences.reports.awardsReport.dialog);
    // What each run asks afresh: the parts of the report, the pack and the dates.
    struct {
        // The three parts of the report start ticked each time. The starting date is a first
        // proposal, which IncludeChanged may blank or refill on loading.
        bool council = true, awards = true, summary = true;
        QString packNumber = RecharterInfo.unitNumber.Text();
        QString boardOfReview = CDate8::Today().GetDate(), awardsNeeded, end, start = DayAfterLastUpdate().GetDate();
    } fresh;
    // The awards of this run, for the labels and cards that follow its report.
    AwardList awarded;

    Check council{"Pack Advancement Report (4403)", fresh.council};
    Check threeCopies{"Print three copies", options.threeCopies};
    Check doubleSpace{"Double space", options.doubleSpace};
    Radio scoutnet{"", ScoutNETChoices, options.scoutnet};
    Check awards{"Pack Awards Report", fresh.awards};
    Radio sortBy = Radio("Sort by", SortChoices, options.sortBy).Across();
    Radio grouping = Radio("", GroupChoices, options.grouping).Across();
    Check separatePages{"Print each group on separate page", options.separatePages};
    Check serviceStars{"Include service stars", options.includeServiceStars};
    Check specialAwards{"Include special awards", options.includeSpecialAwards};
    Check training{"Include training", options.includeTraining};
    Check exportFile{"Create tab delimited export file", options.exportFile};
    Check packetLabels{"Print award packet labels", options.packetLabels};
    Check summary{"Awards summary", fresh.summary};
    Check itemNumbers{"Include award item numbers", options.itemNumbers};
    Text packNumber = Text("Pack Number:", fresh.packNumber).Limit(4).Chars(6);
    Date start{"Starting Date:", fresh.start};
    Date end{"Ending Date:", fresh.end};
    Date boardOfReview{"Board Of Review Date:", fresh.boardOfReview};
    Date awardsNeeded{"Date Awards Needed:", fresh.awardsNeeded};
    Radio include{"Awards to Include", IncludeChoices, options.include};
    Check scouts{"Scouts", options.scouts};
    SelectionCombo scoutList{"", MemberKind::Scout};
    Check adults{"Adult leaders", options.adultLeaders};
    SelectionCombo adultList{"", MemberKind::Adult, AdultLeaders};
    Check cardLabels{"Print labels for award cards", options.cardLabels};
    Check awardCards{"Print award cards", options.awardCards};
    Check omitAcademic{"Omit academic/sports awards", options.omitAcademicSports};
    Button cardSettings{"Award Card Settings", [this] { RunAwardCardSettings(this); }};
};

// Runs the whole job in order. The pack values go into RecharterInfo before the report is built,
// because its title prints the unit number from there; SaveOptions decides later whether they are
// also written to the file.
void CRepPackDenAwards::OnOK()
{
    if (!Commit())
        return;
    AwardsRun run = Run();
    RecharterInfo.unitType = 0;
    RecharterInfo.unitNumber = fresh.packNumber;
    RecharterInfo.awardsNeededDate = fresh.awardsNeeded;
    RecharterInfo.boardOfReviewDate = fresh.boardOfReview;

    // Started before the report, so that the header and pack lines precede the advancement lines
    // written while awards are collected.
    std::optional<ScoutNETFile> file = StartScoutNETFile(run);
    AwardsExport exporter;
    // A failed export does not stop the report. The run, the option and the box are all switched
    // off, so the later Finish is skipped and the option is not saved as chosen.
    if (run.exportFile && !exporter.Open()) {
        Message("Unable to create export file.");
        run.exportFile = false;
        options.exportFile = 0;
        exportFile.Set(false);
    }
    // Taken once and used for both the report and the flag update, so that both cover the same
    // members.
    const std::vector<int> scoutRecords = Members(run.scouts, scoutList);
    const std::vector<int> adultRecords = Members(run.adults, adultList);
    // With no awards there is nothing to label, export or mark, so the remaining steps are left
    // out.
    if (!ShowAwardsReport(run, scoutRecords, adultRecords, file, exporter) || awarded.entries.empty())
        return;
    PrintLabelsAndCards();
    if (run.exportFile)
        exporter.Finish();
    // Comes last, after the report, labels, cards and export have been made from the awards as
    // collected.
    OfferAwardFlagUpdate(run, awarded, scoutRecords, adultRecords);
}

// Gives an empty optional when no ScoutNET file is wanted; the later steps test for that instead
// of asking the options again.
std::optional<ScoutNETFile> CRepPackDenAwards::StartScoutNETFile(const AwardsRun& run) const
{
    std::optional<ScoutNETFile> file;
    if (run.scoutnet) {
        file.emplace(ScoutNETKind::Advancement, fresh.packNumber);
        file->WriteHeader();
        file->WritePack(fresh.awardsNeeded, fresh.boardOfReview);
    }
    return file;
}

// Builds the report, with the ScoutNET file and the export beside it, and shows it; false when there is nothing
// more to do.
bool CRepPackDenAwards::ShowAwardsReport(const AwardsRun& run, const std::vector<int>& scoutRecords,
                                         const std::vector<int>& adultRecords, std::optional<ScoutNETFile>& file,
                                         AwardsExport& exporter)
{
    // The report fills awarded through this constructor argument, and a null file pointer means no
    // ScoutNET lines.
    AwardsReport report(run, awarded, scoutRecords, adultRecords, file ? &*file : nullptr, &exporter);
    {
        // The inner braces end the held reads before the file is finished, RecharterInfo may be
        // written and the preview opens.
        const HeldFileReads reads;
        if (!report.BuildReport())
            return false;
    }
    if (file) {
        // The trailer can be written only now, when building the report has added its last
        // advancement line. If finishing fails, neither the preview nor the saving of options
        // takes place.
        file->WriteTrailer();
        if (!file->Finish("Unable to create ScoutNET advancement file."))
            return false;
    }
    SaveOptions();
    PreviewReport({}, true);
    // The transfer is offered only when the council report listed at least one award.
    if (file && report.CouncilAwards() > 0)
        CScoutNETTransferFile(file->Name()).DoModal();
    return true;
}

// Labels come first, then cards, both from the awards the report collected. Declining the labels
// does not end the method, so the cards are still offered.
void CRepPackDenAwards::PrintLabelsAndCards()
{
    const AwardPrintOptions printOptions{.packNumber = fresh.packNumber,
                                         .omitAcademicSports = options.omitAcademicSports != 0,
                                         .packetLabels = options.packetLabels != 0,
                                         .cardLabels = options.cardLabels != 0};
    // The && runs the steps in turn: PrintAwardLabels is reached only when labels are wanted and
    // RunAwardPacketLabels gives true, and the preview only when there is output.
    if ((printOptions.cardLabels || printOptions.packetLabels) && RunAwardPacketLabels() &&
        PrintAwardLabels(awarded, printOptions))
        PreviewReport({}, true);
    if (!options.awardCards || !OKCancel("Lanternova will now produce the award cards for the awards included on "
                                         "this report.",
                                         "Award Cards"))
        return;
    // The cards set their own page; the user's report settings come back afterwards.
    const QScopedValueRollback placement(Preferences.reportWindow);
    const QScopedValueRollback zoom(Preferences.reportZoom);
    const QScopedValueRollback page(Preferences.page);
    const QScopedValueRollback fonts(Preferences.fonts);
    // The preview belongs inside this scope: the rollbacks restore the settings when the method
    // ends, and the cards must be shown with their own.
    if (PrintAwardCards(awarded, printOptions))
        PreviewReport({}, false);
}

// The options that were in use go back, but a part of the report that was not chosen keeps those it had: its
// controls were cleared for this run only.
void CRepPackDenAwards::SaveOptions()
{
    // A copy, not a reference, because the base call below overwrites the stored options.
    const Options::Dialog before = Preferences.reports.awardsReport.dialog;
    OptionsDialog::SaveOptions();
    Options::Dialog& saved = Preferences.reports.awardsReport.dialog;
    // Takes pointers to members and copies each named field back from before. If export was stored
    // as 1 and the awards report is unticked, AwardsChanged clears it, the base call saves 0, and
    // this restores 1.
    const auto keepUnless = [&](bool chosen, auto... fields) {
        if (!chosen)
            ((saved.*fields = before.*fields), ...);
    };
    using D = Options::Dialog;
    // Each list must name the options that its part's handlers clear; one left out would lose its
    // stored value after a run without that part.
    keepUnless(fresh.awards, &D::includeSpecialAwards, &D::includeTraining, &D::includeServiceStars, &D::packetLabels,
               &D::exportFile, &D::sortBy);
    keepUnless(fresh.summary, &D::itemNumbers);
    keepUnless(fresh.council, &D::threeCopies, &D::doubleSpace, &D::cardLabels, &D::omitAcademicSports, &D::scoutnet,
               &D::awardCards);
    // A user who may not change the pack's data still gets his report, with these values for this run only.
    if (ConfirmSavePackData(false))
        RecharterInfo.Write();
}

} // namespace

// The dialog is a temporary that lives until DoModal returns, so the collected awards and the
// fresh values last for one opening only.
void RunPackDenAwards()
{
    CRepPackDenAwards().DoModal();
}
