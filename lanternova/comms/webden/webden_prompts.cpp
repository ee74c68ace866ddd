/*
 * Puts together the texts and dialogs that tell a leader who holds the Webden lock and what
 * saving, cancelling or a refused unlock leads to. The functions only return their words and leave
 * showing them to the caller. CWebdenLocked builds its message from the holder's lines and the
 * flags it is given, while CWebdenUploadPrompt hands back the leader's choice.
 */
#include "lanternova/comms/webden/webden_prompts.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"

namespace {

// A valid date is shown in display form. Anything else is shown as the record has it, passed
// through OutsideText like the other fields, so a damaged date does not leave the line blank.
QString LoginDate(const WEBDEN_STATUS& status)
{
    const CDate8 date(status.loginDate.Text());
    return date.IsDate() ? date.Display() : OutsideText(status.loginDate.Text());
}

} // namespace

QString WebdenDamagedWords()
{
    return QString(WebdenDamagedRecord) + "\n\n" + WebdenWhoFrees;
}

// The record comes from the site, and anyone who can write there: each field is shown as a line of data.
QString WebdenHolderLines(const WEBDEN_STATUS& status)
{
    if (status.locked)
        return Format("Locked By:  %s\n\nEmail:\t%s\nPhone:\t%s\n\nLogin:\t%s   %s", OutsideText(status.name.Text()),
                      OutsideText(status.email.Text()), OutsideText(status.phone.Text()), LoginDate(status),
                      OutsideText(status.loginTime.Text()));
    // A free record names who held it last, if anyone, and no login.
    if (status.name.IsEmpty())
        return {};
    return Format("Last Held By:  %s\n\nEmail:\t%s\nPhone:\t%s", OutsideText(status.name.Text()),
                  OutsideText(status.email.Text()), OutsideText(status.phone.Text()));
}

// The title follows lockChanged alone. The paragraphs are gathered in a list and joined by blank
// lines: with only uploadedSince set, the box holds the warning about the other upload and then
// the explanation of Save and Cancel.
CWebdenLocked::CWebdenLocked(const WEBDEN_STATUS& holder, bool lockChanged, bool uploadedSince, bool held)
    : FormDialog(lockChanged ? "Webden Database Locked" : "Webden Database Changed")
{
    QStringList text;
    if (lockChanged)
        text << "Another person has " + QString(holder.locked ? "locked" : "unlocked") +
                    " the Webden database since you downloaded it."
             << WebdenHolderLines(holder);
    // WebdenHolderLines gives an empty text for a free record without a name. Left in the list, it
    // would put an extra gap between the paragraphs.
    text.removeAll(QString());
    if (uploadedSince)
        text << "Another leader has uploaded the Webden database since you downloaded it. If you save, your changes "
                "will replace that upload, and the changes made in it will be lost.";
    // What Cancel leaves is the record that the site holds now.
    const QString left = held            ? "and the site stays locked for you."
                         : holder.locked ? "and the site stays locked by the leader named above, who may change it."
                                         : "and the site stays unlocked: other leaders may download it and change it. "
                                           "You may then keep it locked for yourself.";
    // The ending for Cancel is chosen with held first, so a lock of this leader's own is told as
    // his even though the record says locked; only without it does holder.locked decide.
    text << "Save uploads your changes over the site's files and unlocks them. Cancel keeps your changes on this "
            "computer only, " +
                left;
    SetContent(Label(text.join("\n\n")).Wrap());
    SetButtons("Save", "Cancel");
    NeverAskToSave();
}

CWebdenUploadPrompt::CWebdenUploadPrompt() : FormDialog("Upload/Unlock Webden Database")
{
    // The captions are tied to choice only by their order, so a caption moved or added here has to
    // stay in step with the values of WebdenExit.
    SetContent(Stack{Radio({},
                           {"Upload and unlock web database",
                            "Exit program without uploading database and leave web database locked."},
                           choice),
                     Indented(Label("NOTE: If you are using a mobile computer and wish to take the database with you "
                                    "to make updates while away from your internet connection, this option will leave "
                                    "the database locked so other leaders cannot make changes until you upload the "
                                    "database.")
                                  .Wrap())});
    NeverAskToSave();
}

// Closing the box without accepting gives nullopt, which the caller must keep apart from the
// second option: that one is a decision to exit and leave the site locked.
std::optional<WebdenExit> CWebdenUploadPrompt::Ask()
{
    if (DoModal() != Accepted)
        return std::nullopt;
    return choice;
}

QString WebdenNotUnlocked(const QString& refusal)
{
    // Ends on a comma because both messages below go on with "until" and what has to happen first.
    const QString stays = "The Webden database stays locked in your name, and other leaders can open it only in "
                          "read-only mode,";
    // With a refusal, opening and exiting again is not offered as a way out: the host has to deal
    // with the folder before the administrator can free the database. Without one, the text below
    // names both ways.
    if (!refusal.isEmpty())
        return Format("Data entries you have made have been uploaded to the FTP site, but the site could not be "
                      "unlocked. %s\n\n%s until the site's host removes that folder, or lets it be removed or "
                      "renamed, and the database administrator then frees the database with the Unlock Database "
                      "button of the Lanternova Webden settings.",
                      refusal, stays);
    return Format("Data entries you have made have been uploaded to the FTP site, but the site could not be "
                  "unlocked.\n\n%s until you open it for update and exit again, or the database administrator frees "
                  "it with the Unlock Database button of the Lanternova Webden settings.",
                  stays);
}

// Meant for an unlock that was refused: the reason goes in as a sentence of its own, and unlike
// WebdenNotUnlocked there is no other wording for an empty one.
QString WebdenLockKept(const QString& refusal)
{
    return Format("Unable to unlock the Webden database. %s\n\nThe database stays locked until the site's host "
                  "removes the folder %s from the Webden folder, or lets it be removed or renamed; then press Unlock "
                  "Database again.",
                  refusal, WebdenLockFolder);
}
