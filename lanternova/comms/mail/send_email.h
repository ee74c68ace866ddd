#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/comms/mail/recipients.h"

#include <QSet>

#include <optional>

class QToolButton;

enum class EmailMode { SendNow = 0, NewScheduled = 1, EditScheduled = 2 };

struct SendEmailOptions {
    // Each "To" entry of the report's e-mail list gets his own report in a message of his own.
    bool individual = false;
    // The caller has set up AdultFilter.
    bool adultPreset = false;
    EmailMode mode = EmailMode::SendNow;
};

// Composes a message to members, households, points of contact, saved recipient groups and typed addresses, and
// sends it by SMTP or through the mail program, or stores it in the outbox of the scheduled-mail program.
class CSendEmail : public FormDialog {
public:
    explicit CSendEmail(const SendEmailOptions& options = {});

    static constexpr int MaxAttachments = 20;
    // Files that do not exist are not attached.
    void AddAttachment(const QString& folder, const QString& file);

    QString subject;
    QString body;

private:
    void OnLoad() override;
    void OnOK() override;
    void OnCancel() override;

    void FillRecipientSources();
    void ListRecipients();
    void ShowRecipients(const std::vector<Recipient>& found);
    void AddToRecipients(const List& target);
    void RemoveRecipient();
    void UpdateControls();
    void UpdateAttachmentDisplay();
    void ApplySignature(const QString& previous);
    void LoadEmailList();
    void LoadScheduledMessage();
    void EditAttachments();
    void EditOptions();
    void SaveRecipientGroup();
    void DeleteRecipientGroup();
    std::vector<Recipient> ListEntries(const List& list) const;
    // The entry's own report, when one goes with him; empty otherwise.
    QString ReportOf(const Recipient& entry) const;
    void ClearReportFiles();

    // Each true when the message went out: by SMTP to everyone, through the mail program at least once.
    bool SendBySmtp();
    bool SendByMapi();
    bool StoreScheduled();
    void KeepChoices();

    bool individual;
    bool adultPreset;
    EmailMode mode;
    QStringList attachments;
    // The member files that the report window wrote for this mailing.
    QSet<QString> reportFiles;
    QString groupName = "New Group";
    int displayFirst = 0;
    int blindCopy = 0;
    int noDuplicates = 0;
    QString date;
    QString time;
    bool refilling = false;

    Combo source{"Recipients &from:"};
    List available{"&Available"};
    Text otherAddress{"Other email addr&ess:"};
    List to{"&To:"};
    List cc{"Carbon Copy:"};
    Button toButton{"To >>", [this] { AddToRecipients(to); }};
    Button ccButton{"CC >>", [this] { AddToRecipients(cc); }};
    Button removeButton{"<< Remove", [this] { RemoveRecipient(); }};
    Button saveGroupButton{"Save Recipient Group...", [this] { SaveRecipientGroup(); }};
    Button deleteGroupButton{"Delete Recipient Group", [this] { DeleteRecipientGroup(); }};
    Radio copyKind{{}, {"CC", "BCC"}, blindCopy};
    Check display{"Display message prior to sending", displayFirst};
    Check duplicates{"Eliminate duplicate addresses", noDuplicates};
    Date sendOn{"Send message on:", date};
    Typed sendAt{"Time:", EditKind::Time, time};
    Text subjectText{"&Subject:", subject};
    Memo bodyText{"&Message:", body};
    Label noteHeading{"NOTE:"};
    Label note{"Each 'To' addressee will receive a single message with his individual report attached. Each 'CC' will "
               "receive a copy of each message."};
    QToolButton* attachmentIcon;
    std::optional<Custom> attachmentField;
};
