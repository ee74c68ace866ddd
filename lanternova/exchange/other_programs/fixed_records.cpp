/*
 * Packs texts and numbers into a byte array at offsets the caller gives, and reads them back. A
 * write replaces as many bytes as it covers, so the record keeps its size.
 */
#include "lanternova/exchange/other_programs/fixed_records.h"

#include "kvl/platform/code_page.h"

#include <QtEndian>

FixedRecord::FixedRecord(int size, QByteArrayView read)
    : bytes(read.first(std::min<qsizetype>(size, read.size())).toByteArray())
{
    bytes.resize(size, '\0');
}

void FixedRecord::putText(int offset, int width, const QString& text)
{
    Q_ASSERT(offset >= 0 && width >= 0 && offset + width <= bytes.size());
    const QByteArray encoded = ToCodePage(text).left(width);
    // "Abc" in a slot of 5 gets two NULs, which also wipe the end of a longer text put there
    // before.
    bytes.replace(offset, width, encoded + QByteArray(width - encoded.size(), '\0'));
}

void FixedRecord::putInt(int offset, qint32 value, int width)
{
    Q_ASSERT((width == 1 || width == 2 || width == 4) && offset >= 0 && offset + width <= bytes.size());
    char little[4];
    qToLittleEndian(value, little);
    bytes.replace(offset, width, QByteArray(little, width));
}

QString FixedRecord::Text(int offset, int width) const
{
    const QByteArrayView slot = QByteArrayView(bytes).sliced(offset, width);
    const qsizetype end = slot.indexOf('\0');
    return FromCodePage(end < 0 ? slot : slot.first(end));
}

qint32 FixedRecord::Int(int offset, int width) const
{
    const char* at = bytes.constData() + offset;
    // The sign is kept at narrow widths: a byte of 0xFF reads as -1, not 255.
    if (width == 1)
        return qint8(*at);
    return width == 2 ? qFromLittleEndian<qint16>(at) : qFromLittleEndian<qint32>(at);
}
