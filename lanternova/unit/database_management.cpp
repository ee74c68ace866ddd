/*
 * Shows the access passwords and their rights on two pages, checks them, prints them and puts them
 * into force. Both pages hold a reference to one working copy of the access record, which the
 * dialog owns. Storing the pages fills that copy, CheckPasswords judges it as a whole, and Save
 * copies it over the record in force once it has been written. The Print button takes the same way
 * as far as the check, so the report shows what has been entered, saved or not.
 */
#include "lanternova/unit/database_management.h"

#include "kvl/foundation/files/scramble.h"
#include "kvl/reports/tables.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/dialogs/password_dialogs.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"

#include <QFocusEvent>
#include <QGridLayout>

namespace {

constexpr int Administrator = DB_ACCESS::Administrator;
// Used by the rule on a single row and again by the final check of the administrator's own
// password.
constexpr char NameRequired[] = "Satellites must contain a name before allowing access to protected fields.";

// In the order of ProtectedFields.
constexpr struct {
    // Line breaks keep the grid columns narrow; EntryRow turns them into spaces when it names the
    // check boxes.
    const char* heading;
    // Empty means that Heading sets no tip.
    const char* tip;
    const char* printed;
} FieldColumns[] = {{"SSN", "Social Security Number", "SSN"}, {"DOB", "Date of Birth", "DOB"},
                    {"Drivers\nLicense", "", "Drivers Lic"},  {"Special\nNeeds", "", "Special Needs"},
                    {"Medical\nOther", "", "Medical/Other"},  {"Personal\nRemarks", "", "Remarks"}};

// The grid's cells; each takes two columns of its layout.
enum { DenCell = 2, FirstFieldCell = 4 };

Item Heading(const QString& text, const QString& tip = {})
{
    Label heading(text);
    // Bottom alignment puts a one-line heading such as SSN level with the second line of its
    // neighbours.
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    heading->setMinimumWidth(48);
    return tip.isEmpty() ? heading : heading.Tip(tip);
}

// The administrator has to be able to look a password up, but not to show them all to whoever stands by. A password
// shows while the user has gone to it himself; the focus that the sheet gives its first edit on opening reveals none.
class RevealWhileVisited : public QObject {
public:
    // The edit is the parent and deletes the filter with itself, so EntryRow can create one
    // without keeping a pointer to it.
    explicit RevealWhileVisited(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because the constructor installs the filter on its own QLineEdit and
        // nowhere else.
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusOut)
            edit->setEchoMode(QLineEdit::Password);
        if (event->type() == QEvent::FocusIn) {
            // Focus that comes back in another way, for instance when the window is activated
            // again, hides the password as well.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool visited = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                                 reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
            edit->setEchoMode(visited ? QLineEdit::Normal : QLineEdit::Password);
        }
        // The event goes on to the edit, which still has to handle its own focus change.
        return false;
    }
};

void AddBanner(QGridLayout& grid, const QString& text, int firstCell, int cells)
{
    auto* banner = new QLabel(text);
    banner->setAlignment(Qt::AlignCenter);
    banner->setFrameShape(QFrame::StyledPanel);
    banner->setMargin(2);
    // Cell n lies in columns 2n and 2n + 1. The banner starts in the second column of its first
    // cell and ends with its last cell: for the den, cell 2 and two cells give column 5 and a span
    // of 3, so columns 5 to 7.
    grid.addWidget(banner, 0, 2 * firstCell + 1, 1, 2 * cells - 1);
}

Entries DenChoices()
{
    Entries dens{{"All Dens", WholePack}};
    for (const int den : DefinedDens())
        dens.push_back({DenDisplayName(den), den});
    return dens;
}

// False means that there is nothing to preview, either because the report could not be started or
// because EndReport said so.
bool BuildSettingsReport(DB_ACCESS access)
{
    if (!StartReport())
        return false;
    Header.title = "Database Management Settings";
    Header.title.blankLines = 0;
    Header.subtitle = "(please keep this list in a safe place)";
    Header.subtitle.blankLines = 2;
    StartPage();

    Table.title = "Profile/Password";
    SetTableWidth(60, 7, 5);
    Table.nameWidth = 35;
    Table.Add("Allow Access To").width = CharsToInches(25);
    Table.Add("Read-Only").rule = HeavyRule;
    for (const auto& column : FieldColumns)
        Table.Add(column.printed);
    PrintTableHeader();
    for (int entry = 0; entry < DB_ACCESS::Capacity; ++entry) {
        if (access.AccessPassword[entry].IsEmpty())
            continue;
        const int den = access.AccessDen[entry];
        // An entry keeps its den even when that den has lost its definition; the report then
        // prints the den's stored number instead of its display name.
        QStringList cells{den == WholePack    ? "All Dens"
                          : IsDenDefined(den) ? DenDisplayName(den)
                                              : UnitInfo.denNumber[den].Text(),
                          access.AccessReadOnly[entry] ? "X" : ""};
        // These cells fall under the right titles because FieldColumns, which gave the titles, has
        // the same order.
        for (const ProtectedField field : ProtectedFields)
            cells << (access.Allow(field)[entry] ? "X" : "");
        const QString profile = entry == Administrator ? "Administrator" : Format("Profile %d", entry);
        TableData({{Format("%s:   %s", profile, access.GetPassword(entry)), cells}}, {.nameFont = FontSlot::DataLabel});
    }
    ResetTable();
    BlankLine();
    // This password comes from Preferences and not from the working copy, so it is printed as it
    // stands there at the moment.
    const StoredPassword& encryption = Preferences.encryptionPassword;
    PrintLine(
        {Left(25).Bold(), Left(40)},
        {"Encryption Password:", encryption.IsEmpty() ? "(no encryption password specified)" : encryption.Plain()});
    return EndReport();
}

} // namespace

CPasswordList::CPasswordList(const QString& title, DB_ACCESS& access, int firstEntry)
    : FormPage(title), access(access), firstEntry(firstEntry)
{
    // The empty first row keeps layout row 0 free for the banners. The headings follow the cells
    // of EntryRow: number, password, den, read-only, then the protected fields. The den has no
    // heading of its own because the banner stands above it.
    std::vector<std::vector<Item>> rows{{}, {Item(), Heading("Data Access Password"), Item(), Heading("Read\nOnly")}};
    for (const auto& column : FieldColumns)
        rows.back().push_back(Heading(column.heading, column.tip));
    for (int entry = firstEntry; entry < firstEntry + Rows; ++entry)
        rows.push_back(EntryRow(entry));
    const Grid table(rows);
    auto& grid = static_cast<QGridLayout&>(*table.layout);
    grid.setVerticalSpacing(3);
    AddBanner(grid, "Allow access to", DenCell, 2);
    AddBanner(grid, "Allow access to protected fields", FirstFieldCell, ProtectedFields.size());
    // Explains the asterisk that EntryRow shows in place of a number, so it appears just on the
    // page that holds the administrator.
    SetContent(Stack{table, firstEntry == Administrator ? Item(Label("*Database Administrator")) : Item(), Stretch()});
}

std::vector<Item> CPasswordList::EntryRow(int entry)
{
    // The administrator's den and rights are shown but disabled; only the password can be changed.
    const bool editable = entry != Administrator;
    const auto named = [&](const QString& what) {
        return (editable ? Format("Profile %d ", entry) : "Administrator ") + QString(what).replace('\n', ' ');
    };
    Label number(editable ? QString::number(entry) : "*");
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->setMinimumWidth(18);
    // The record holds the password encoded, so the box is bound through GetPassword and
    // SetPassword. The functions run after this method has returned, which is why they capture the
    // entry number by value.
    Text password = Text({}, {[=, this] { return access.GetPassword(entry); },
                              [=, this](const QString& plain) { access.SetPassword(entry, plain.trimmed()); },
                              StoredPassword::Limit})
                        .Name(named("Password"))
                        .MinChars(StoredPassword::Limit)
                        .Password(IsEncodable, EncodableCharacters);
    new RevealWhileVisited(password.Get());
    // Rows are built in rising order of entry, and FocusPassword relies on that when it takes
    // entry - firstEntry as the index.
    passwords.push_back(password);
    // A den that is no longer defined shows as no choice, and is kept.
    const Combo den =
        Combo({}, DenChoices(), access.AccessDen[entry]).Name(named("Den")).MinChars(24).SetEnabled(editable);

    // Read Only has to stay first, because the rule below skips one box to reach the protected
    // fields.
    std::vector<Check> boxes{Check({}, access.AccessReadOnly[entry]).Name(named("Read Only"))};
    for (const ProtectedField field : ProtectedFields)
        boxes.push_back(Check({}, access.Allow(field)[entry]).Name(named(FieldColumns[int(field)].heading)));
    // A profile with SSN ticked and no password is refused, while one with just Read Only ticked
    // gets past the first test. The administrator is left out of that test since his boxes cannot
    // be changed; CheckPasswords deals with his empty password. The typed text is tried on a
    // temporary StoredPassword, so the record stays untouched.
    password.Rule([edit = password.Get(), boxes, editable] {
        const QString typed = edit->text().trimmed();
        if (typed.isEmpty() && editable && std::any_of(boxes.begin() + 1, boxes.end(), std::mem_fn(&Check::Value)))
            Message(NameRequired);
        else if (!StoredPassword().Set(typed))
            Message(Format("A password may hold only %s.", EncodableCharacters));
        else
            return true;
        return false;
    });

    std::vector<Item> row{number, password, den};
    for (Check& box : boxes) {
        Item centred = Row{Stretch(), box.SetEnabled(editable), Stretch()};
        row.push_back(Wide(centred, 0));
    }
    return row;
}

// Without a password the den and the read-only mark have no use, and clearing them keeps old
// choices from returning when the number is used again. Protected fields need no clearing for a
// profile, as the rule in EntryRow does not let them stand without a password.
void CPasswordList::OnStore()
{
    for (int entry = firstEntry; entry < firstEntry + Rows; ++entry) {
        if (access.AccessPassword[entry].IsEmpty()) {
            access.AccessDen[entry] = WholePack;
            access.AccessReadOnly[entry] = 0;
        }
    }
}

CDatabaseManagement::CDatabaseManagement() : CTabDialog("Database Management/Passwords", "03.15")
{
    for (CPasswordList& page : pages)
        AddPage(page);
    AddButton("Print...", [this] {
        if (!CheckAll())
            return;
        // CheckPasswords and the report read the working copy and not the boxes, so the pages must
        // be stored first. The rights in force do not change by this.
        Store();
        if (CheckPasswords())
            Print();
    });
    AddButton("Data Encryption Password", [] { CDataEncryptionPassword().DoModal(); });
}

bool CDatabaseManagement::Refuse(int entry, const QString& text)
{
    Message(text);
    // With 16 rows to a page, entry 20 is on pages[1], where FocusPassword picks row 4.
    pages[entry / CPasswordList::Rows].FocusPassword(entry);
    return false;
}

bool CDatabaseManagement::CheckPasswords()
{
    bool others = false;
    for (int entry = Administrator + 1; entry < DB_ACCESS::Capacity; ++entry) {
        if (access.AccessPassword[entry].IsEmpty())
            continue;
        others = true;
        // A lookup that ends at a different entry means that the password is already taken there.
        if (access.FindEntry(access.AccessPassword[entry].encoded) != entry)
            return Refuse(entry, "You cannot use the same password for more than one profile.");
    }
    // An empty one would become the default at the next start.
    const QString own = access.GetPassword(Administrator);
    // The default password is accepted only as long as no profile has a password.
    if (others && (own.isEmpty() || own == DefaultAdministratorPassword()))
        return Refuse(Administrator, "If you are defining additional passwords for your other leader, you must also "
                                     "change the default administrator password.");
    // An empty password gets this far only when no profile has one, so it needs a message of its
    // own.
    return !own.isEmpty() || Refuse(Administrator, NameRequired);
}

void CDatabaseManagement::Print() const
{
    if (BuildSettingsReport(access))
        PreviewReport({});
}

bool CDatabaseManagement::Save()
{
    if (!CheckPasswords())
        return false;
    const QString own = access.GetPassword(Administrator);
    // The offer is made only for a password that is both new and not the default. It comes before
    // the write, so the report may show settings that then fail to be saved.
    if (own != DBAccess.GetPassword(Administrator) && own != DefaultAdministratorPassword() &&
        YesNo("You have changed the administrator* password on this dialog. You should either print these settings or "
              "write this password down and store it in a safe place. This new password will be required to view this "
              "screen in the future. If you lose this password, Hollowcrest Software can recover the password for you "
              "for a small fee.\n\nWould you like to print these settings now?",
              "Admin Password Changed"))
        Print();

    if (!access.Write())
        return false;
    // The old and new passwords of the current user must be compared before DBAccess is
    // overwritten, because the old one is gone afterwards.
    const int user = DBAccess.CurrentEntry();
    const bool renamed = user != NoRecord && access.GetPassword(user) != DBAccess.GetPassword(user);
    DBAccess = access;
    UndoForcedFieldHides();
    // Preferences holds a password of its own for the current user, and it has to follow the
    // change or it would no longer match his entry.
    if (renamed)
        Preferences.accessPassword = access.AccessPassword[user];
    const bool written = !renamed || Preferences.Write();
    // The new rights are in force by now, so the locks are reloaded even if Preferences could not
    // be written.
    LoadProtectedFieldLocks();
    return written;
}
