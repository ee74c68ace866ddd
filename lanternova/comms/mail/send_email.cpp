/*
 * Gathers a message's recipients, text, attachments and, for a scheduled one, its sending time in
 * one form. The source box decides who is listed as available: ListRecipients sets a member filter
 * or reads a saved group, GroupRecipients turns the flagged members into entries, and
 * AddToRecipients copies the chosen ones to To or CC. A row carries its whole Recipient, so later
 * steps work from the rows. The member filters, Preferences, EmailList and SingleAttachment are
 * shared with the rest of the program, so picking a source here changes the filters for others
 * too. OnLoad depends on the order of its steps, as a later one may overwrite what an earlier one
 * set.
 */
#include "lanternova/comms/mail/send_email.h"

#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/report_handover.h"
#include "kvl/foundation/text/email_address.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/common/select_member_groups.h"
#include "lanternova/comms/mail/email_attachments.h"
#include "lanternova/comms/mail/email_options.h"
#include "lanternova/comms/mail/outbox_message.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

namespace {

// The data of the source box's items.
enum Source {
    Adults = 0,
    FilteredAdults = 1,
    POCs = 2,
    FilteredPOCs = 3,
    Scouts = 4,
    FilteredScouts = 5,
    Parents = 6,
    // Den and category entries are a base plus a number: den 3 is 13 and category 2 is 102.
    // ListRecipients tells them apart by range, so den numbers must stay below 90 and category
    // numbers below 900.
    DenBase = 10,
    CategoryBase = 100,
    // A title line in the box, not a source; ListRecipients moves on from it to the first group
    // below.
    GroupHeading = -1,
    // Shared by the saved groups, which are told apart by the text of their item alone.
    SavedGroup = 1000,
    MemberGroups = 10000,
};

constexpr char GroupTitle[] = "Email Recipient Group";
constexpr int GroupNameLimit = 19;

// A row is its recipient: the cells only show him, and nothing is read back from them.
void AddRow(const List& list, const Recipient& recipient)
{
    list->AddRow({recipient.ShownName(), recipient.addresses}, recipient.code, QVariant::fromValue(recipient));
}

Recipient RecipientAt(const List& list, int row)
{
    // A row whose value is no Recipient would give a default one, with empty texts and the code
    // Typed.
    return list->ValueAt(row).value<Recipient>();
}

// Entries are the same when name, addresses and report path all agree, whatever their case. Two
// members who share one address therefore both stay in the list, each with his own name.
bool ListHolds(const List& list, const Recipient& recipient)
{
    const auto same = [](const QString& one, const QString& other) {
        return one.compare(other, Qt::CaseInsensitive) == 0;
    };
    for (int row = 0; row < list->Count(); ++row) {
        const Recipient held = RecipientAt(list, row);
        if (same(held.name, recipient.name) && same(held.addresses, recipient.addresses) &&
            same(held.reportPath, recipient.reportPath))
            return true;
    }
    return false;
}

} // namespace

CSendEmail::CSendEmail(const SendEmailOptions& options)
    : FormDialog("Send Email", "03.05"),
      individual(options.individual),
      adultPreset(options.adultPreset),
      mode(options.mode)
{
    NeverAskToSave();
    // The stored numbers become 0 or 1, which for blindCopy is the index of the copyKind choice: 0
    // for CC, 1 for BCC.
    displayFirst = Preferences.mail.displayBeforeSending != 0;
    blindCopy = Preferences.mail.blindCopy != 0;
    noDuplicates = Preferences.mail.eliminateDuplicates != 0;

    source.NotAChange().MinChars(24).OnChange([this] { ListRecipients(); });
    available.Sorted().Multiple(true).Rows(12).MinChars(34).OnActivate([this] { AddToRecipients(to); });
    // A selection in the list and a typed address exclude each other, so AddToRecipients has one
    // source to take from. Both handlers act only when their own side holds something; otherwise
    // clearing one side would in turn clear the other.
    available.OnSelect([this] {
        if (available->ItemsSelected() > 0 && !otherAddress.Value().isEmpty())
            otherAddress.Set({});
    });
    // Its field takes the same two addresses as a member's entry, each perhaps with the name to show.
    otherAddress.Limit(49).NotAChange().EmailAddresses(MaxAddressesPerField, true).OnChange([this] {
        if (!otherAddress.Value().trimmed().isEmpty())
            available->clearSelection();
    });
    // To and CC are never both selected, so RemoveRecipient knows which list is meant.
    to.Sorted().Rows(7).MinChars(60).OnSelect([this] {
        if (to->ItemsSelected() > 0)
            cc->clearSelection();
    });
    cc.Sorted().Rows(5).MinChars(60).OnSelect([this] {
        if (cc->ItemsSelected() > 0)
            to->clearSelection();
    });
    // An address is shown whole; a list too narrow for it scrolls sideways.
    for (const List* list : {&available, &to, &cc})
        (*list)->header()->setStretchLastSection(false);
    copyKind.Across().Follow([this](int) { UpdateControls(); });
    toButton.Tip("Add to primary recipient list");
    ccButton.Tip("Add to carbon copy list");
    saveGroupButton.Tip("Save the current list of addressees\nfor reuse on future messages");
    display.Tip("Display the message in your email editor prior to sending");
    copyKind.Choice(0)->setToolTip("Carbon Copy");
    copyKind.Choice(1)->setToolTip("Blind Carbon Copy");
    subjectText.Limit(79);
    bodyText.Limit(9999).Lines(8);
    note.Wrap(50);

    attachmentIcon = new QToolButton;
    attachmentIcon->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    attachmentIcon->setAccessibleName("Attachments");
    attachmentIcon->setAutoRaise(true);
    connect(attachmentIcon, &QToolButton::clicked, this, [this] { EditAttachments(); });

    attachmentField.emplace("Attached files", attachmentIcon);
    const Button attachButton("Atta&chment(s)...", [this] { EditAttachments(); });
    const Button optionsButton("Email &Options...", [this] { EditOptions(); });
    SetContent(Stack{
        Row{Stack{source, available, otherAddress},
            Stack{Gap(40), toButton, ccButton, removeButton, Gap(12), saveGroupButton, deleteGroupButton, Stretch()},
            Stack{to, cc, copyKind, duplicates, display, Row{sendOn, sendAt}}},
        subjectText,
        Row{Wide(bodyText), Stack{attachButton, optionsButton, *attachmentField, Stretch()}},
        Row{noteHeading, Wide(note)},
    });
    SetButtons("Send", "Cancel");
}

// A call beyond MaxAttachments is passed over without a message. With an empty folder, file is
// taken as the full path; otherwise "out" and "a.pdf" give "out/a.pdf".
void CSendEmail::AddAttachment(const QString& folder, const QString& file)
{
    if (attachments.size() >= MaxAttachments)
        return;
    const QString path = folder.isEmpty() ? file : folder + "/" + file;
    if (FileExists(path))
        attachments << path;
}

void CSendEmail::OnLoad()
{
    // The report's own file goes ahead of those that AddAttachment brought before the form opened,
    // and it too counts towards the limit.
    if (!SingleAttachment.isEmpty() && attachments.size() < MaxAttachments && FileExists(SingleAttachment))
        attachments.prepend(SingleAttachment);
    sendOn.SetVisible(false);
    sendAt.SetVisible(false);
    FillRecipientSources();
    toButton.SetEnabled(!individual);
    // Each of them gets a child's data sheet: the leader reads the whole list and changes none of it.
    if (individual)
        to->setSelectionMode(QAbstractItemView::NoSelection);
    noteHeading.SetVisible(individual);
    note.SetVisible(individual);
    if (individual)
        display.SetCaption("Display message(s) prior to sending");
    LoadEmailList();
    UpdateControls();
    ApplySignature({});
    UpdateAttachmentDisplay();
    // Last, because a stored message replaces the body, signature included, and hides controls
    // that the steps above have set up.
    if (mode != EmailMode::SendNow)
        LoadScheduledMessage();
}

// Rebuilds the source box and lists the members of its first choice. It runs again after a group
// is saved or deleted, which also puts the box back to its starting entry.
void CSendEmail::FillRecipientSources()
{
    // Clearing and filling the box changes its current item; while this is set, ListRecipients
    // ignores those changes instead of working through half a list.
    QScopedValueRollback keep(refilling, true);
    Entries entries{{"Adults", Adults}, {"   Adults w/ Filter", FilteredAdults}, {"POCs", POCs}};
    for (std::size_t k = 0; k < UserList.pocCategories.size(); ++k)
        if (!UserList.pocCategories[k].IsEmpty())
            entries.push_back({"   " + UserList.pocCategories[k].Text(), CategoryBase + int(k)});
    entries.push_back({"   POCs w/ Filter", FilteredPOCs});
    // A den leader is offered his own den in place of all scouts and the other dens, and the
    // shared scout filter is set to that den at once.
    if (DBAccess.IsDenRestricted()) {
        const int den = DBAccess.CurrentDen();
        entries.push_back({DenDisplayName(den), DenBase + den});
        ScoutFilter.SetSelection(den);
    } else {
        entries.push_back({"Scouts", Scouts});
        for (int den = 0; den < MaxDens; ++den)
            if (IsDenDefined(den))
                entries.push_back({"   " + DenDisplayName(den), DenBase + den});
    }
    entries.push_back({"   Scouts w/ Filter", FilteredScouts});
    entries.push_back({"Parents", Parents});
    const QStringList groups = GroupNames(RecipientGroupFiles);
    if (!groups.isEmpty())
        entries.push_back({"Recipient Group", GroupHeading});
    for (const QString& group : groups)
        entries.push_back({"   " + group, SavedGroup});
    // Its value lies above SavedGroup, so it falls in none of the ranges that ListRecipients
    // tests.
    entries.push_back({"Select Member Group(s)", MemberGroups});
    source->clear();
    for (const Entry& entry : entries)
        source->addItem(entry.text, entry.data);
    // Item 1 is the filtered adults and item 0 all adults, so the order of the first two entries
    // must not change.
    source->setCurrentIndex(adultPreset ? 1 : 0);
    source.SetEnabled(!adultPreset);
    // Lowered by hand, since the rollback acts only when the function ends and ListRecipients
    // would return at once while it is set.
    refilling = false;
    ListRecipients();
}

// Refills the available list from the chosen source. Members are not gathered here: the shared
// filter for their kind is set, and FilteredMembers or FilteredHouseholds then reads it.
void CSendEmail::ListRecipients()
{
    if (refilling)
        return;
    // The steps below may move the box to another item, which would call this method again in the
    // middle of its work.
    QScopedValueRollback keep(refilling, true);
    available->clear();
    int data = source.Value();
    if (data == GroupHeading && source->currentIndex() + 1 < source->count()) {
        source->setCurrentIndex(source->currentIndex() + 1);
        data = SavedGroup;
    }
    // LoadEmailList hides both group buttons for a report's mailing; testing the save button keeps
    // this one hidden when the source changes afterwards.
    deleteGroupButton.SetVisible(data == SavedGroup && !saveGroupButton.Get()->isHidden());
    const auto fallBack = [this](int to) { source->setCurrentIndex(source->findData(to)); };
    // When the filter refuses the selection, it is set to all members and the box moves to the
    // matching entry, so that the box and the list agree.
    const auto choose = [&](MemberFilter& filter, int selection, int all) {
        if (!filter.SetSelection(selection)) {
            filter.SetSelection(AllMembers);
            fallBack(all);
        }
    };
    // The filter's members: all, the filtered ones, or those of a den or category, whose entries count from first.
    const auto showSelection = [&](MemberFilter& filter, int all, int filtered, int first) {
        if (data == all)
            filter.SetSelection(AllMembers);
        else
            choose(filter, data == filtered ? FilteredSelection : data - first, all);
        // For den 3 the data is 13 and first is 10, so the filter was given 3 and lists that den.
        ShowRecipients(GroupRecipients(FilteredMembers(filter.Kind())));
    };
    if (data == Adults || data == FilteredAdults) {
        if (data == Adults)
            AdultFilter.SetSelection(AllMembers);
        else if (!adultPreset)
            choose(AdultFilter, FilteredSelection, Adults);
        ShowRecipients(GroupRecipients(FilteredMembers(MemberKind::Adult)));
        if (adultPreset)
            available->selectAll();
    } else if (data == POCs || data == FilteredPOCs || (data >= CategoryBase && data < SavedGroup)) {
        showSelection(POCFilter, POCs, FilteredPOCs, CategoryBase);
    } else if (data == Scouts || data == FilteredScouts || (data >= DenBase && data < CategoryBase)) {
        showSelection(ScoutFilter, Scouts, FilteredScouts, DenBase);
    } else if (data == Parents) {
        // The scout filter is not set here, so the households follow the scouts chosen last: after
        // den 3, these are the families of den 3.
        ShowRecipients(GroupRecipients(FilteredHouseholds(), false));
    } else if (data == SavedGroup) {
        // The trim takes off the blanks that indent the item. The name is kept as the suggestion
        // for the next save.
        groupName = source.CurrentText().trimmed();
        RecipientGroup group;
        // A group that cannot be read leaves the available list empty.
        if (group.Read(groupName)) {
            ShowRecipients(GroupRecipients(group));
            available->selectAll();
        }
    } else if (data == MemberGroups) {
        CSelectMemberGroups chooser(GroupPurpose::Email);
        // The list was cleared above, so cancelling the chooser leaves it empty.
        if (chooser.DoModal() != QDialog::Accepted)
            return;
        RecipientGroup group;
        // FilteredMembers gives the members of one kind at a time; joining their flags makes one
        // group, which GroupRecipients then lists in its usual order.
        for (const MemberKind kind : MemberKinds) {
            const RecipientGroup ofKind = FilteredMembers(kind);
            for (std::size_t i = 0; i < group.adults.size(); ++i)
                group.adults[i] |= ofKind.adults[i];
            for (std::size_t i = 0; i < group.scouts.size(); ++i)
                group.scouts[i] |= ofKind.scouts[i];
            for (std::size_t i = 0; i < group.pocs.size(); ++i)
                group.pocs[i] |= ofKind.pocs[i];
        }
        ShowRecipients(GroupRecipients(group));
        available->selectAll();
    }
}

void CSendEmail::ShowRecipients(const std::vector<Recipient>& found)
{
    for (const Recipient& recipient : found)
        AddRow(available, recipient);
}

// Copies the typed addresses or the selected rows into To or CC. The rows stay in the available
// list, and an entry is compared with the target list alone, so one person can stand in both To
// and CC.
void CSendEmail::AddToRecipients(const List& target)
{
    // Activating a row in the available list comes here as well, past the disabled To button, so
    // the fixed list of a report mailing needs its own guard.
    if (&target == &to && individual)
        return;
    const QString typed = otherAddress.Value().trimmed();
    if (typed.isEmpty() && available->ItemsSelected() == 0) {
        NoneSelected("Recipient", available);
        return;
    }
    if (!typed.isEmpty()) {
        // Typed text that is not valid stays in its field, as the method returns before clearing
        // it.
        if (!otherAddress.Valid())
            return;
        for (const Recipient& entry : TypedRecipients(typed))
            if (!ListHolds(target, entry))
                AddRow(target, entry);
    } else {
        for (const int row : available->SelectedRows())
            if (const Recipient entry = RecipientAt(available, row); !ListHolds(target, entry))
                AddRow(target, entry);
    }
    otherAddress.Set({});
    UpdateControls();
}

void CSendEmail::RemoveRecipient()
{
    if (to->ItemsSelected() > 0)
        DeleteLBString("Recipient", to);
    else if (cc->ItemsSelected() > 0)
        DeleteLBString("Recipient", cc);
    else
        Message("No recipient selected.");
    UpdateControls();
}

// Brings buttons and choices into line with the lists and the mail method. It is called after
// changes to the lists and after the options dialog, which can switch the method.
void CSendEmail::UpdateControls()
{
    removeButton.SetEnabled(to->Count() + cc->Count() > 0);
    const bool smtp = Preferences.mail.method == MailMethod::Smtp;
    // With SMTP the copies go as plain CC and there is no mail program to display the message, so
    // both choices are reset, not just hidden or disabled.
    if (smtp) {
        copyKind.Set(0);
        display.Set(false);
    }
    ccButton.SetCaption(copyKind.Value() == 1 ? "BCC >>" : "CC >>");
    // The mode is tested too, so that a later call does not bring back what LoadScheduledMessage
    // has hidden.
    copyKind.SetVisible(!smtp && mode == EmailMode::SendNow);
    display.SetEnabled(!smtp);
}

void CSendEmail::UpdateAttachmentDisplay()
{
    if (individual) {
        attachmentIcon->setToolTip("A separate attachment will be sent to each recipient in the 'To' box");
        attachmentField->SetVisible(true);
        setWindowTitle("Send Email (with individual attachments)");
        return;
    }
    QStringList names;
    for (const QString& path : attachments)
        names << QFileInfo(path).fileName();
    attachmentIcon->setToolTip(names.join('\n'));
    attachmentField->SetVisible(!attachments.isEmpty());
    setWindowTitle(attachments.isEmpty() ? QString("Send Email")
                                         : QString("Send Email (with %1 attachment%2)")
                                               .arg(attachments.size())
                                               .arg(attachments.size() == 1 ? "" : "s"));
}

// Swaps the signature at the end of the body. The previous one is found by its exact text with the
// blank line before it, so one that the user has edited stays, and the new one is added after it.
void CSendEmail::ApplySignature(const QString& previous)
{
    QString text = bodyText.Value();
    if (!previous.isEmpty())
        text.remove("\r\n\r\n" + previous);
    if (Preferences.mail.useSignature)
        text += "\r\n\r\n" + Preferences.mail.signature.Text();
    bodyText.Set(text);
}

// Moves the report's mailing list into To. Members without an address are collected and named in
// one message at the end, with those who merely lack the "Email reports" tick kept apart from
// those with no address at all.
void CSendEmail::LoadEmailList()
{
    QString missing;
    QString unticked;
    // The shared list is emptied as it is taken, so another form opened later does not load the
    // same mailing again.
    for (const ReportMail& mail : std::exchange(EmailList, {})) {
        const QString name = ReportMemberName(mail.member);
        if (mail.address.trimmed().isEmpty()) {
            (mail.unticked ? unticked : missing) += name + "\n";
            continue;
        }
        // Only a mailing of one report a member attaches them, and only the files written for it.
        if (individual)
            reportFiles.insert(mail.path);
        AddRow(to, {name, mail.address, individual ? mail.path : QString()});
    }
    // These entries have the code Typed, which MarkInGroup refuses, so there would be nothing to
    // save as a group.
    if (to->Count() > 0) {
        saveGroupButton.SetVisible(false);
        deleteGroupButton.SetVisible(false);
    }
    QStringList told;
    if (!missing.isEmpty())
        told << "The following members do not have email addresses:\n\n" + missing;
    if (!unticked.isEmpty())
        told << "The following members have email addresses, but none of them has \"Email reports\" ticked, so "
                "their reports have no address to go to:\n\n" +
                    unticked +
                    "\nTo send a member his reports, tick \"Email reports\" beside the addresses that should get them "
                    "in his record: for a scout on the Personal #1, Parents and Alt Relative pages of Scout "
                    "Management, for an adult on the Personal #1 page of Adult Management, and for a point of "
                    "contact in POC Management.";
    if (!told.isEmpty())
        Message(told.join("\n"));
}

// Turns the form into one for the outbox, without copies or display, and for EditScheduled fills
// it from the current outbox record. A new message, or a record that cannot be read, keeps the
// empty date and the body that OnLoad prepared.
void CSendEmail::LoadScheduledMessage()
{
    okButton.SetCaption("OK");
    cc.SetVisible(false);
    ccButton.SetVisible(false);
    copyKind.SetVisible(false);
    duplicates.SetVisible(false);
    display.SetVisible(false);
    sendOn.SetVisible(true);
    sendAt.SetVisible(true);
    to.Rows(12);
    if (mode != EmailMode::EditScheduled || EmailIndex.CurRec() < 0)
        return;
    const auto message = std::make_unique<SCHEDULED_MESSAGE>();
    if (!EmailData.Read(EmailIndex.CurRec(), Preferences.mail.outboxFolder))
        return;
    message->ReadFrom(EmailData);
    subjectText.Set(message->subject);
    bodyText.Set(message->body);
    sendOn.Set(CDate8(message->date.Text()));
    sendAt.Set(message->time);
    // Names and addresses are stored in parallel places and unused places are empty. The entries
    // come back without a member code, so they cannot go into a recipient group.
    for (int i = 0; i < SCHEDULED_MESSAGE::MaxRecipients; ++i)
        if (!message->addresses[i].IsEmpty())
            AddRow(to, {message->names[i], message->addresses[i]});
    for (const auto& path : message->attachments)
        if (!path.IsEmpty() && attachments.size() < MaxAttachments)
            attachments << path.Text();
    UpdateAttachmentDisplay();
    UpdateControls();
}

void CSendEmail::EditAttachments()
{
    CEmailAttachments dialog(attachments);
    if (dialog.DoModal() == QDialog::Accepted)
        attachments = dialog.Paths();
    UpdateAttachmentDisplay();
}

void CSendEmail::EditOptions()
{
    // Both are copied before the dialog opens, because it changes Preferences and the old
    // signature is needed to find it in the body.
    const bool used = Preferences.mail.useSignature != 0;
    const QString signature = Preferences.mail.signature;
    CEmailOptions().DoModal();
    if (used != (Preferences.mail.useSignature != 0) || signature != Preferences.mail.signature.Text())
        ApplySignature(used ? signature : QString());
    UpdateControls();
}

std::vector<Recipient> CSendEmail::ListEntries(const List& list) const
{
    std::vector<Recipient> entries;
    for (int row = 0; row < list->Count(); ++row)
        entries.push_back(RecipientAt(list, row));
    return entries;
}

QString CSendEmail::ReportOf(const Recipient& entry) const
{
    // A path counts only when LoadEmailList noted it for this mailing, so an entry with another
    // path goes without a report.
    return individual && reportFiles.contains(entry.reportPath) ? entry.reportPath : QString();
}

// Saves the members of To and CC together as one group. Typed addresses are reported, once for
// each list that has them, and left out.
void CSendEmail::SaveRecipientGroup()
{
    if (to->Count() + cc->Count() == 0) {
        Message("No recipients in To/CC List.");
        return;
    }
    RecipientGroup group;
    for (const List* list : {&to, &cc}) {
        bool typed = false;
        for (const Recipient& entry : ListEntries(*list))
            typed = !MarkInGroup(group, entry.code) || typed;
        if (typed)
            Message("Manually entered email addresses cannot be saved in a recipient group.");
    }
    // A copy is edited, so cancelling leaves the suggested name as it was.
    QString name = groupName;
    if (!GetText(name, GroupNameLimit, GroupTitle, "Enter Group Name"))
        return;
    name = CleanRecipientGroupName(name);
    if (name.isEmpty() || !group.Write(name)) {
        Message("Unable to create file. File name may be invalid.");
        return;
    }
    // Reads the group names anew, so that the saved one appears in the source box.
    FillRecipientSources();
}

void CSendEmail::DeleteRecipientGroup()
{
    if (source.Value() != SavedGroup) {
        Message("No recipient group selected.");
        return;
    }
    const QString name = source.CurrentText().trimmed();
    if (!YesNo(QString("Delete %1?").arg(name), "Recipient Group", true))
        return;
    DeleteGroup(name, RecipientGroupFiles);
    FillRecipientSources();
}

// OnLoad reads SingleAttachment without emptying it, so without this the next form would attach
// the same file.
void CSendEmail::ClearReportFiles()
{
    EmailList.clear();
    reportFiles.clear();
    SingleAttachment.clear();
}

void CSendEmail::OnCancel()
{
    ClearReportFiles();
    QDialog::reject();
}
