/*
 * Edits a private copy of the mail settings and puts it back into the preferences when the form is
 * saved. The constructor lays out fields bound to that copy, OnCheck refuses values that cannot
 * work together, and Save tidies the flags and replaces Preferences.mail as a whole. The password
 * travels apart from the other fields, in its own string, and joins the copy only in Save.
 */
#include "lanternova/comms/mail/email_options.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/edit_format.h"

CEmailOptions::CEmailOptions() : FormDialog("Email Options", "03.05")
{
    NeverAskToSave();
    // Only the leader's tick allows a plain login, never stray bytes of an older record.
    settings.plainLogin = settings.plainLogin == 1 ? 1 : 0;
    // Five characters are enough for the highest port number, 65535. Whether they are digits is
    // left to OnCheck.
    port.Limit(5).Chars(6);
    SetContent(Stack{
        Radio({},
              {"Direct SMTP (required for scheduling email message)",
               "Mail program (hands each message to your own mail program, which shows it before it goes)"},
              settings.method),
        Group("SMTP Settings",
              Stack{Row{Stack{Row{Text("SMTP Server:", settings.smtpServer).MinChars(30), port},
                              Text("User Name:", settings.smtpUser).Tip("(if required)"),
                              Text("Password:", password).Limit(HostPasswordLimit).Password().Tip("(if required)"),
                              Text("E-mail Address:", settings.senderAddress).EmailAddresses()},
                        Stack{Label("NOTE:").Bold(),
                              Label("To obtain these settings, please contact your Internet Service Provider (e.g., "
                                    "Earthlink, AOL, etc.).")
                                  .Wrap(28),
                              Stretch()}},
                    Row{secureLogin, plainLogin, Stretch()}}),
        Group("Email Delay",
              Stack{Label("Some email providers will limit the number or frequency of email messages you are allowed "
                          "to send. Increasing the following setting may allow you to work around these restrictions.")
                        .Wrap(80),
                    Row{Number("Delay:", EditFormat{EditKind::Number, 0, 60}, settings.delaySeconds)
                            .Called("Email Delay")
                            .Chars(4),
                        Label("seconds between each message"), Stretch()}}),
        // Side by side, so that the window has room on a small screen for a note beneath a field.
        Row{Group("Mail Program Settings",
                  Stack{Radio("Build messages using", {"Name and email address", "Email address only"},
                              settings.addressOnly)
                            .Across(),
                        Check("Retain email session until exiting Lanternova", settings.keepMapiOpen),
                        Check("Omit 'SMTP:' from recipient email address", settings.omitSmtpPrefix)}),
            Wide(Stack{Check("Use default signature", settings.useSignature),
                       Memo("Signature:", settings.signature).Limit(199).Lines(4)})},
    });
}

// Returning false refuses the values; each refusal also moves the focus to the field to be
// changed.
bool CEmailOptions::OnCheck()
{
    const QString typed = port.Value();
    // An empty port passes, since all_of is true for an empty range; "58a" fails at the letter.
    if (!std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); })) {
        port.Focus();
        return false;
    }
    // One asks for a secure connection, the other says that the server has none: the login would fail either way.
    if (secureLogin.Value() && plainLogin.Value()) {
        Message(Format("\"%s\" and \"%s\" cannot both be ticked: the first logs in only over a secure connection, "
                       "and the second says that your mail server has none.\n\nUntick the one that does not fit your "
                       "mail server.",
                       SmtpSecureCaption, SmtpPlainCaption));
        plainLogin.Focus();
        return false;
    }
    return true;
}

bool CEmailOptions::Save()
{
    // Both flags are brought to exactly 0 or 1. For the plain login this matters, because the
    // constructor and the SMTP sending code take only the value 1 as permission.
    settings.secureLogin = settings.secureLogin != 0;
    settings.plainLogin = settings.plainLogin != 0;
    // The field takes no more than the record keeps.
    static_cast<void>(settings.SetSmtpPassword(password));
    // Until this assignment Preferences.mail is untouched, so leaving the form without saving
    // changes nothing. The password must be in the copy by now, or the old one would be written
    // back.
    Preferences.mail = settings;
    return true;
}
