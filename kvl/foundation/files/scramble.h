#pragma once

#include <QString>

#include <optional>
#include <span>

// Two small keyed transforms that keep personal data and passwords from being read with a text viewer.
// They do not withstand analysis, and stored files depend on every detail of them.

// The key of both: the codec's 67 characters in an order of their own.
inline QByteArray EncodeString;
// The setting "Keys/Scrambling", or the standard key that lets packs exchange files.
QByteArray ScramblingKey();

void EncryptRecord(std::span<std::byte> record, int recordNumber);
void DecryptRecord(std::span<std::byte> record, int recordNumber);
// The record, unscrambled, from the bytes where it is stored (as many as the record holds), which are left as they are.
void DecryptRecordFrom(std::span<std::byte> record, const std::byte* stored, int recordNumber);

// The characters that EncodeName accepts, in words for a message.
inline constexpr char EncodableCharacters[] =
    "letters A to Z without accents, digits, blanks and the characters / - & #";

bool IsEncodable(QChar character);

// The text, laid out repeat times, as a printable text of that length. Nothing when that is over 100 characters or
// the text holds other than EncodableCharacters.
std::optional<QString> EncodeName(const QString& text, const QByteArray& key = EncodeString, int repeat = 1);
std::optional<QString> DecodeName(const QString& text, const QByteArray& key = EncodeString, int repeat = 1);
