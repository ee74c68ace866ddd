/*
 * Lists the scheduled messages and lets the user add, edit or delete them, working on the shared
 * EmailIndex and EmailData. OnLoad reads the index from the outbox folder, and Fill rebuilds the
 * list from it after each change. Choose turns the selected row into EmailIndex.current, which is
 * how the edit dialog and Delete know which message is meant. OfferNewOutbox stands apart: it
 * supplies a default folder and can create empty outbox files.
 */
#include "lanternova/comms/mail/email_schedule.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/date8.h"
#include "lanternova/comms/mail/outbox_message.h"
#include "lanternova/comms/mail/send_email.h"
#include "lanternova/data/records/preferences.h"

#include <QDir>
#include <QGuiApplication>

namespace {

QString Folder()
{
    return Preferences.mail.outboxFolder;
}

QString DisplayedDate(int record)
{
    return CDate8(EmailIndex.dates[record].Text()).Display();
}

} // namespace

CEmailScheduleManagement::CEmailScheduleManagement() : FormDialog("Email Schedule Management", "03.05")
{
    NeverAskToSave();
    messages.Headings({"Date", "Time", "Subject"}).Rows(14).MinChars(70).OnActivate([this] { OnOK(); });
    SetContent(Row{Wide(messages), Stack{addButton, deleteButton, Stretch()}});
    SetButtons("&Edit", "Close");
}

void CEmailScheduleManagement::OnLoad()
{
    EmailIndex.Read(Folder());
    EmailIndex.Tidy();
    Fill();
}

void CEmailScheduleManagement::Fill()
{
    messages->clear();
    for (int position = 1; position <= EmailIndex.count; ++position) {
        // Positions count from 1 and the order array from 0: position 1 looks up order[0], and the
        // record number found there picks the date, time and subject. The position, not the
        // record, becomes the row's data, as Choose expects.
        const int record = EmailIndex.order[position - 1];
        messages->Add(
            QString("%1\t%2\t%3")
                .arg(DisplayedDate(record), EmailIndex.times[record].Text(), EmailIndex.subjects[record].Text()),
            position);
    }
    messages->SelectItemData(EmailIndex.current);
    addButton.SetEnabled(EmailIndex.count < MaxScheduledMessages);
    okButton.SetEnabled(EmailIndex.count > 0);
    deleteButton.SetEnabled(EmailIndex.count > 0);
}

bool CEmailScheduleManagement::Choose()
{
    if (NoneSelected("Message", messages))
        return false;
    EmailIndex.current = messages->CurrentData();
    // A position alone is not enough: it must also lead to a record, so callers can use CurRec()
    // as an array index.
    return EmailIndex.CurRec() >= 0;
}

void CEmailScheduleManagement::AddNew()
{
    CSendEmail({.mode = EmailMode::NewScheduled}).DoModal();
    Fill();
}

void CEmailScheduleManagement::OnOK()
{
    if (!Choose())
        return;
    CSendEmail({.mode = EmailMode::EditScheduled}).DoModal();
    Fill();
}

void CEmailScheduleManagement::Delete()
{
    if (!Choose())
        return;
    const int record = EmailIndex.CurRec();
    if (!YesNo(
            QString("Delete email scheduled for %1 at %2?").arg(DisplayedDate(record), EmailIndex.times[record].Text()),
            "Delete Scheduled Email", true))
        return;
    // The reset record is written before the index entry is removed. If that write fails, the
    // message stays listed.
    EmailData.Reset();
    if (!EmailData.Write(record, Folder()))
        return;
    EmailIndex.Remove(EmailIndex.current, false);
    EmailIndex.Write(Folder());
    Fill();
}

bool OfferNewOutbox()
{
    // A reference, so the default folder filled in below lands in the preferences themselves.
    auto& stored = Preferences.mail.outboxFolder;
    if (stored.IsEmpty())
        stored = JoinPath(FileDir[DataSet::Program], "Letterkite");
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) &&
        YesNo("Create New Email Files?", "Letterkite", true)) {
        // Local objects create the new files, so the shared EmailIndex keeps its contents until it
        // is next read.
        CEmailIndex index;
        CEmailData data;
        // The records first: the index is what tells the scheduled-mail program, and this one, that the outbox
        // is there.
        if (!QDir().mkpath(stored)) {
            Error(Format("Unable to create the folder %s.", stored.Text()));
            return false;
        }
        if (!data.Create(stored) || !index.Create(stored))
            return false;
    }
    return true;
}
