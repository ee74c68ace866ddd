#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The outbox of scheduled messages, which the scheduled-mail program reads: "index.mailer" orders the messages by
// the date and time they are due, and "data.mailer" holds one record for each. Both hold the SMTP password in plain,
// as that program needs, so they are open to the user alone.
inline constexpr int MaxScheduledMessages = 100;
inline constexpr char EmailIndexFile[] = "index.mailer";
inline constexpr char EmailDataFile[] = "data.mailer";

struct EMAIL_INDEX {
    std::int32_t current = 0;                               // a position in order, counted from 1
    std::int32_t count = 0;                                 // the positions in use
    std::array<std::int32_t, MaxScheduledMessages> order{}; // record numbers, by date and time
    // By record number:
    std::array<FixedText<9>, MaxScheduledMessages> dates{}; // YYYYMMDD
    std::array<FixedText<9>, MaxScheduledMessages> times{};
    std::array<FixedText<100>, MaxScheduledMessages> subjects{};
    char unused12208[10452]{};
};
static_assert(sizeof(EMAIL_INDEX) == 22660 && offsetof(EMAIL_INDEX, count) == 4 && offsetof(EMAIL_INDEX, order) == 8 &&
              offsetof(EMAIL_INDEX, dates) == 408 && offsetof(EMAIL_INDEX, times) == 1308 &&
              offsetof(EMAIL_INDEX, subjects) == 2208 && offsetof(EMAIL_INDEX, unused12208) == 12208);

class CEmailIndex : public EMAIL_INDEX {
public:
    // Through the record file access, a failure marking the database damaged.
    bool Read(const QString& folder);
    bool Write(const QString& folder);
    bool Create(const QString& folder);

    // The new message's position, or 0 after a message when the outbox is full.
    int Add(const QString& date, const QString& time, const QString& subject);
    // Frees the record number of the message at that position; with removeAttachments its folder goes too.
    void Remove(int position, bool removeAttachments, const QString& folder = {});
    // The record number at the current position; -1 when there is none.
    int CurRec() const;
    // "attach001" beside the outbox for record number 0.
    QString AttachFolder(const QString& folder) const;

    // Makes every number safe to index with: positions past the count or out of range are dropped.
    bool Tidy();
};

inline constexpr int EmailDataSize = 196592;

class CEmailData {
public:
    void Reset();
    bool Read(int record, const QString& folder);
    bool Write(int record, const QString& folder);
    // The whole file of empty records, or nothing.
    bool Create(const QString& folder);
    std::span<std::byte> Bytes() { return Room(); }

private:
    // Taken at the record's first use, so that a start that sends nothing does not fill 192 KB with zeros.
    std::span<std::byte> Room();

    std::vector<std::byte> bytes;
};

// Where "index.mailer" lies in the folder, a missing or short "data.mailer" is made or padded to 100 records,
// keeping its bytes, and index entries out of range are dropped. What a killed write left beside either file goes,
// outbox or not. An empty folder text is no outbox.
void RepairEmailDataFile(const QString& folder);
