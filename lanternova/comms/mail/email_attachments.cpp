/*
 * Lets the user add and remove the files attached to an email. While the dialog is open the list
 * box holds the current state, each row being the file name, a tab and the full path; paths is
 * brought up to date from the rows when a file is added and when the dialog stores.
 */
#include "lanternova/comms/mail/email_attachments.h"

#include "kvl/foundation/dialogs/locations.h"
#include "lanternova/comms/mail/send_email.h"

#include <QFileInfo>

CEmailAttachments::CEmailAttachments(const QStringList& paths)
    : FormDialog("Email Attachment(s)", "03.05"), paths(paths)
{
    list.Rows(10).MinChars(60);
    SetContent(Row{Wide(list), Stack{addButton, removeButton, Stretch()}});
}

void CEmailAttachments::OnLoad()
{
    Fill();
}

void CEmailAttachments::Fill()
{
    list->clear();
    for (const QString& path : paths)
        if (!path.isEmpty())
            list->Add(QFileInfo(path).fileName() + "\t" + path);
    list->SelectRow(list->Count() > 0 ? 0 : -1);
    addButton.SetEnabled(list->Count() < CSendEmail::MaxAttachments);
    removeButton.SetEnabled(list->Count() > 0);
}

QStringList CEmailAttachments::Listed() const
{
    // Everything after the first tab is the path, so "a.txt", tab, "C:/x/a.txt" gives
    // "C:/x/a.txt".
    QStringList listed;
    for (int row = 0; row < list->Count(); ++row)
        listed << list->TextAt(row).section('\t', 1);
    return listed;
}

void CEmailAttachments::Add()
{
    QString chosen;
    if (!SelectFile(chosen, {}, "Select Attachment"))
        return;
    // Read back from the rows first, because Remove changes only the list and Fill would otherwise
    // bring removed files back.
    paths = Listed() << chosen;
    Fill();
    SetChanged();
}

void CEmailAttachments::Remove()
{
    if (!DeleteLBString("Attachment", list))
        return;
    SetChanged();
    addButton.SetEnabled(list->Count() < CSendEmail::MaxAttachments);
    removeButton.SetEnabled(list->Count() > 0);
}

void CEmailAttachments::OnStore()
{
    paths = Listed();
}
