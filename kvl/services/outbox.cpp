/*
 * Keeps the scheduled messages in two files: an index read and written as one block, and a data
 * file of numbered records. The index sorts record numbers, not messages, so a message keeps its
 * record and attachment folder while its position shifts. CEmailIndex and CEmailData do not call
 * each other: the caller takes the record number from CurRec and passes it to CEmailData.
 * RepairEmailDataFile brings both files back to the shape that the classes expect.
 */
#include "kvl/services/outbox.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/clock.h"

#include <QFile>

#include <set>

namespace {

void MakePrivate(const QString& folder, const QString& name)
{
    QFile::setPermissions(JoinPath(folder, name), QFile::ReadOwner | QFile::WriteOwner);
}

RecordPlace IndexPlace(const QString& folder)
{
    return {.folder = folder, .name = EmailIndexFile, .inSet = true};
}

RecordPlace DataPlace(const QString& folder, int record)
{
    return {.folder = folder, .name = EmailDataFile, .number = record, .last = MaxScheduledMessages - 1};
}

bool IsRecord(int record)
{
    return record >= 0 && record < MaxScheduledMessages;
}

// The struct's memory is the file's content byte for byte, so changing a field changes the file
// format.
std::span<std::byte> BytesOf(EMAIL_INDEX& index)
{
    return std::as_writable_bytes(std::span(&index, 1));
}

// Date, then time of day.
QString DueKey(const EMAIL_INDEX& index, int record)
{
    // Keys are compared as text. The date has a fixed width and stands first, so a message of
    // 20240305 sorts before one of 20240401 whatever their times.
    return index.dates[record].Text() + GetMilitaryTime(index.times[record].Text());
}

} // namespace

bool CEmailIndex::Read(const QString& folder)
{
    if (!DataFile(FileOperation::Read, IndexPlace(folder), BytesOf(*this)))
        return false;
    // Mends the copy in memory only; the file keeps its old numbers until the next Write.
    Tidy();
    return true;
}

bool CEmailIndex::Write(const QString& folder)
{
    const bool written = DataFile(FileOperation::Write, IndexPlace(folder), BytesOf(*this));
    MakePrivate(folder, EmailIndexFile);
    return written;
}

bool CEmailIndex::Create(const QString& folder)
{
    static_cast<EMAIL_INDEX&>(*this) = {};
    const bool created = DataFile(FileOperation::Create, IndexPlace(folder), BytesOf(*this));
    MakePrivate(folder, EmailIndexFile);
    return created;
}

// Closes the gaps in place, keeping the first of any duplicates. With count 4, current 3 and order
// 5, 120, 5, 7, the result is order 5, 7, count 2 and current 2.
bool CEmailIndex::Tidy()
{
    std::set<int> seen;
    int kept = 0;
    const int stated = std::clamp(count, 0, MaxScheduledMessages);
    for (int position = 0; position < stated; ++position)
        if (const int record = order[position]; IsRecord(record) && seen.insert(record).second)
            order[kept++] = record;
    // Must be worked out before count and current are overwritten below. Stray numbers past the
    // count are zeroed but do not count as a change.
    const bool changed = kept != count || current < 0 || current > kept;
    for (int position = kept; position < MaxScheduledMessages; ++position)
        order[position] = 0;
    count = kept;
    current = std::clamp(current, 0, count);
    return changed;
}

int CEmailIndex::Add(const QString& date, const QString& time, const QString& subject)
{
    if (count >= MaxScheduledMessages) {
        Message("The maximum number of scheduled messages has already been reached.");
        return 0;
    }
    // Finds the lowest free record number: with 0 and 2 in use it is 1. The check above leaves
    // fewer than 100 in use, so the search ends within range.
    int record = 0;
    while (std::find(order.begin(), order.begin() + count, record) != order.begin() + count)
        ++record;
    dates[record] = date;
    times[record] = time;
    subjects[record] = subject;
    const QString due = DueKey(*this, record);
    int position = 0;
    // The "<=" puts a new message after those due at the same moment, so they stay in the order
    // they were added.
    while (position < count && DueKey(*this, order[position]) <= due)
        ++position;
    // The ranges overlap and move up by one, so the copy has to run from the back.
    std::copy_backward(order.begin() + position, order.begin() + count, order.begin() + count + 1);
    order[position] = record;
    ++count;
    return current = position + 1;
}

void CEmailIndex::Remove(int position, bool removeAttachments, const QString& folder)
{
    if (position < 1 || position > count)
        return;
    const int record = order[position - 1];
    if (removeAttachments && !folder.isEmpty()) {
        // AttachFolder works from the current position, so current points at the message to be
        // removed for that one call. This must come before order changes: position 2 holding
        // record 6 gives "attach007".
        const int saved = std::exchange(current, position);
        EraseFolder(AttachFolder(folder));
        current = saved;
    }
    dates[record] = QString();
    times[record] = QString();
    subjects[record] = QString();
    // Position counts from 1, so order.begin() + position is already the entry after the removed
    // one.
    std::copy(order.begin() + position, order.begin() + count, order.begin() + position - 1);
    order[--count] = 0;
    // Current keeps its number where it can, so it may now name the message that followed: at 3 of
    // 4, removing the first leaves it on the former fourth.
    current = std::min(current, count);
}

int CEmailIndex::CurRec() const
{
    return current >= 1 && current <= count && IsRecord(order[current - 1]) ? order[current - 1] : -1;
}

QString CEmailIndex::AttachFolder(const QString& folder) const
{
    // Needs a current message: without one CurRec gives -1 and the name becomes "attach000".
    return JoinPath(folder, Format("attach%03d", CurRec() + 1));
}

std::span<std::byte> CEmailData::Room()
{
    // Zeros come only with the first growth; later calls change nothing, so a record that was read
    // or filled stays as it is.
    bytes.resize(EmailDataSize);
    return bytes;
}

void CEmailData::Reset()
{
    std::ranges::fill(Room(), std::byte{0});
}

bool CEmailData::Read(int record, const QString& folder)
{
    return DataFile(FileOperation::Read, DataPlace(folder, record), Room());
}

bool CEmailData::Write(int record, const QString& folder)
{
    const bool written = DataFile(FileOperation::Write, DataPlace(folder, record), Room());
    MakePrivate(folder, EmailDataFile);
    return written;
}

bool CEmailData::Create(const QString& folder)
{
    // Whatever record this object held is lost.
    Reset();
    const bool created = CreateRecords(DataPlace(folder, 0), Room(), MaxScheduledMessages);
    MakePrivate(folder, EmailDataFile);
    return created;
}

void RepairEmailDataFile(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // A creation or write that was killed left its new file beside the real one, which is whole as it was; the
    // largest is as big as the whole outbox. Nothing else writes these names.
    for (const char* name : {EmailIndexFile, EmailDataFile})
        QFile::remove(JoinPath(folder, name) + ".~new");
    if (!QFile::exists(JoinPath(folder, EmailIndexFile)))
        return;
    QFile data(JoinPath(folder, EmailDataFile));
    constexpr qint64 whole = qint64(EmailDataSize) * MaxScheduledMessages;
    // A missing file has size 0 and is made by the opening below. One of three records grows from
    // 589,776 to 19,659,200 bytes.
    if (data.size() < whole) {
        // Growing the file writes zeros after the bytes it holds, which stay as they are.
        if (!data.open(QIODevice::ReadWrite) || !data.resize(whole) || !data.flush())
            Error(Format("Unable to repair the scheduled messages file %s", data.fileName()));
        data.close();
    }
    MakePrivate(folder, EmailDataFile);
    CEmailIndex index;
    // Reads past CEmailIndex::Read, which tidies too but drops the answer needed here: whether the
    // index has to be written back.
    if (DataFile(FileOperation::Read, IndexPlace(folder), BytesOf(index)) && index.Tidy())
        index.Write(folder);
}
