#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A record of fixed size for another program, all zero until filled. Texts are Windows-1252 and end with a NUL when
// their slot has room; a text that fills its slot has none, and a longer one is cut. Integers are little-endian.
class FixedRecord {
public:
    explicit FixedRecord(int size) : bytes(size, '\0') {}
    // Takes the first size bytes of what was read; missing ones are zero.
    FixedRecord(int size, QByteArrayView read);

    void putText(int offset, int width, const QString& text);
    // Of 1, 2 or 4 bytes.
    void putInt(int offset, qint32 value, int width = 4);

    // Up to the NUL, or the whole slot when it has none.
    QString Text(int offset, int width) const;
    qint32 Int(int offset, int width = 4) const;

    const QByteArray& Bytes() const { return bytes; }

private:
    QByteArray bytes;
};

// The records that build makes of each member of the index, read in the index's order, joined into one file; nothing
// when a member's record cannot be read.
template <class Record>
std::optional<QByteArray> JoinRecords(const auto& index, const auto& build)
{
    QByteArray file;
    for (const int number : index.Records()) {
        Record record;
        if (!record.Read(number))
            return {};
        file += build(record, number);
    }
    return file;
}
