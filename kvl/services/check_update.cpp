/*
 * Looks for a newer program version on a worker thread and, separately, reminds the user of an old
 * program file. StartCheck copies what the look needs, the thread fetches a few small files within
 * one deadline, and an offer is handed back to the thread of the windows, where it fills newest
 * and page. Only then can OfferUpdate ask and InstallUpdate open the page. LastCheck and Declined
 * give the caller the values to keep between runs.
 */
#include "kvl/services/check_update.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/settings.h"
#include "kvl/services/transfer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

constexpr int ReminderMonths = 6;
constexpr qsizetype SmallFile = 4096;

QString FirstLine(const QByteArray& content)
{
    return QString::fromUtf8(content).section('\n', 0, 0).trimmed();
}

QString Under(const QString& base, const QString& name)
{
    return base.endsWith('/') ? base + name : base + '/' + name;
}

// Allows up to four groups of at most five digits, so each part fits an int in IsNewerVersion.
bool IsVersion(const QString& text)
{
    static const QRegularExpression version("^\\d{1,5}(\\.\\d{1,5}){0,3}$");
    return version.match(text).hasMatch();
}

struct Offer {
    QString version;
    QString page;
};

// What the site offers, asked from any thread: nothing is shown, and the whole look ends by the deadline or when it is
// stopped.
std::optional<Offer> LookForUpdate(const QString& base, const QString& current, const QString& declined,
                                   std::stop_token stop)
{
    const QDeadlineTimer deadline(CCheckUpdate::LongestLookMs);
    Transfer transfer;
    transfer.SetCancelled([&] { return stop.stop_requested() || deadline.hasExpired(); });
    // Declared after transfer, so it is destroyed first and cannot wake a transfer that is gone.
    const std::stop_callback wake(stop, [&] { transfer.Wake(); });
    // All requests share the one deadline: if version.txt takes 9 of the 10 seconds, the rest have
    // 1 second left.
    const auto get = [&](const QString& name, QByteArray& content) {
        return !deadline.hasExpired() &&
               transfer.HttpsGet(Under(base, name), content, SmallFile, std::max<qint64>(deadline.remainingTime(), 1));
    };
    QByteArray content;
    if (!get("version.txt", content))
        return {};
    const QString newest = FirstLine(content);
    // The form is checked first, as an error page could come back instead of a version.
    if (!IsVersion(newest) || !IsNewerVersion(newest, current) || newest == declined)
        return {};
    // The page of the update, where the other locations name one.
    for (const char* other : {"UpdateLocation.txt", "AltLocation.txt"})
        if (get(other, content) && FirstLine(content).startsWith("https://", Qt::CaseInsensitive))
            return Offer{newest, FirstLine(content)};
    return Offer{newest, base};
}

} // namespace

bool IsNewerVersion(const QString& candidate, const QString& current)
{
    const QStringList a = candidate.split('.'), b = current.split('.');
    // Parts are compared as numbers and missing ones count as 0: 9.10 is newer than 9.9, and 9
    // equals 9.0.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i].toInt() : 0, y = i < b.size() ? b[i].toInt() : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

CCheckUpdate::CCheckUpdate(QWidget* parent, const QString& lastCheck, const QString& declined)
    : parent(parent), lastCheck(lastCheck), declined(declined)
{
}

CCheckUpdate::~CCheckUpdate()
{
    stopLooking.request_stop(); // and look waits for its thread
}

QString CCheckUpdate::TempFolder()
{
    return JoinPath(ProgramFolder(), "Update");
}

bool CCheckUpdate::StartCheck(std::function<void()> found)
{
    const QString base = Setting("Addresses/Updates").trimmed();
    const QString today = GetTodaysDate();
    if (base.isEmpty() || lastCheck == today || looking)
        return false;
    // One try a day, so that a site out of reach costs only one look.
    lastCheck = today;
    looking = true;
    // The thread works on copies, since OfferUpdate may change declined on the thread of the
    // windows meanwhile.
    look = StartWork([this, base, current = RunningProgram().productVersion, declined = declined,
                      found = std::move(found), stop = stopLooking.get_token()] {
        const std::optional<Offer> offer = LookForUpdate(base, current, declined, stop);
        // The members newest and page are set in the queued call, on the receiver's thread, so
        // they need no lock.
        if (offer && !stop.stop_requested())
            QMetaObject::invokeMethod(
                &receiver,
                [this, offer, found] {
                    newest = offer->version;
                    page = offer->page;
                    found();
                },
                Qt::QueuedConnection);
        // The answer may still be queued at this point, so Looking() can be false before found has
        // run.
        looking = false;
    });
    return true;
}

bool CCheckUpdate::OfferUpdate()
{
    if (newest.isEmpty())
        return false;
    if (YesNo(Format("%s %s is available.\n\nWould you like to install it now?", RunningProgram().productName, newest),
              "Newer Version Available"))
        return true;
    declined = newest;
    return false;
}

bool CCheckUpdate::InstallUpdate()
{
    // No page gives false without a message; a page that opened gives true.
    if (page.isEmpty() || OpenWebsite(page))
        return !page.isEmpty();
    Error(Format("Unable to open the update page %s", OutsideText(page))); // as the site named it
    return false;
}

bool CheckProgramDate(QString& reminder, const QString& address)
{
    if (address.trimmed().isEmpty())
        return false;
    const QDate due = Now().date().addMonths(-ReminderMonths);
    const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    const QDate reminded = QDate::fromString(reminder, "yyyyMMdd");
    // On 15 July due is 15 January: a file last modified on 14 January brings the reminder, one
    // from 15 January does not. An empty or unreadable reminder counts as none.
    if (!built.isValid() || built >= due || (reminded.isValid() && reminded >= due))
        return false;
    Message(Format("This copy of %s is more than six months old. Newer versions may be available at %s.",
                   RunningProgram().productName, address.trimmed()));
    reminder = GetTodaysDate();
    return true;
}
