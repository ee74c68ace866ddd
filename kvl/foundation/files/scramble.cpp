#include "kvl/foundation/files/scramble.h"

#include "kvl/platform/settings.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-&# ";
constexpr std::string_view StandardKey = "q7LxB/e2VmK#tZ9aHw-Rc4NgU&yD0jP sF6oXiA3lTbW8uGnC1zMfY5kQrEhSvIdOpJ";
static_assert(std::ranges::is_permutation(Alphabet, StandardKey));

constexpr int LongestName = 100;

// Zero bytes stay zero and no other byte becomes zero, so texts keep their lengths: a byte that a step would make zero
// takes the step twice.
inline std::uint8_t Shifted(std::uint8_t byte, std::uint8_t step)
{
    const std::uint8_t once = byte + step;
    const std::uint8_t shifted = once == 0 ? std::uint8_t(once + step) : once;
    return byte == 0 ? 0 : shifted;
}

// Written without branches, so that the compiler does sixteen bytes at a time, or thirty-two where the processor can:
// the opening unscrambles 10 MB of records. The clones are chosen by a resolver that the loader runs before the thread
// sanitizer is ready, which stops an instrumented program at load.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define SHIFT_RUN [[gnu::optimize("tree-vectorize"), gnu::target_clones("avx2", "default")]]
#else
#define SHIFT_RUN
#endif

SHIFT_RUN void ShiftRun(std::uint8_t* __restrict bytes, const std::uint8_t* __restrict steps, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = Shifted(bytes[i], steps[i]);
}

// The same from the bytes where they are stored, in one pass instead of a copy and a shift.
SHIFT_RUN void ShiftRunFrom(std::uint8_t* __restrict bytes, const std::uint8_t* __restrict stored,
                            const std::uint8_t* __restrict steps, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = Shifted(stored[i], steps[i]);
}

#undef SHIFT_RUN

// The steps of some whole turns of the key, and one more turn, so that the steps from any record number's starting
// point are one unbroken run. Made again only when the key or the direction changes.
struct Steps {
    QByteArray key;
    std::size_t run = 0;
    std::vector<std::uint8_t> table;
};

const Steps& StepsFor(int direction)
{
    static std::array<Steps, 2> made;
    Steps& steps = made[direction > 0];
    if (steps.key != EncodeString || steps.table.empty()) {
        const std::size_t length = EncodeString.size();
        steps.key = EncodeString;
        steps.run = std::max<std::size_t>(1, 4096 / length) * length;
        steps.table.resize(steps.run + length);
        for (std::size_t i = 0; i < steps.table.size(); ++i)
            steps.table[i] = std::uint8_t(direction * std::uint8_t(EncodeString.at(i % length)));
    }
    return steps;
}

// Byte i moves by the key's character at recordNumber + i, the key taken round and round. The bytes are taken from
// stored, which is the record itself or other bytes of its size.
void Shift(std::span<std::byte> record, const std::byte* stored, int recordNumber, int direction)
{
    Q_ASSERT(!EncodeString.isEmpty());
    const Steps& steps = StepsFor(direction);
    const std::uint8_t* start = steps.table.data() + unsigned(recordNumber) % steps.key.size();
    auto* bytes = reinterpret_cast<std::uint8_t*>(record.data());
    const auto* from = reinterpret_cast<const std::uint8_t*>(stored);
    for (std::size_t done = 0; done < record.size(); done += steps.run) {
        const std::size_t count = std::min(steps.run, record.size() - done);
        if (from == bytes)
            ShiftRun(bytes + done, start, count);
        else
            ShiftRunFrom(bytes + done, from + done, start, count);
    }
}

// Each position maps the alphabet onto the key turned by an amount of its own, as many times as the text is long.
std::optional<QString> Substitute(const QString& text, const QByteArray& key, bool encode)
{
    QByteArray name = text.toLatin1();
    const qsizetype length = name.size();
    if (length > LongestName || key.size() != qsizetype(Alphabet.size()))
        return std::nullopt;
    const QByteArray keys = key.repeated(2);
    for (qsizetype i = 0; i < length; ++i) {
        const std::string_view turned(keys.constData() + i * (62 / length), Alphabet.size());
        for (qsizetype pass = 0; pass < length; ++pass) {
            const std::size_t position = (encode ? Alphabet : turned).find(name[i]);
            if (position == Alphabet.npos)
                return std::nullopt;
            name[i] = (encode ? turned : Alphabet)[position];
        }
    }
    return QString::fromLatin1(name);
}

} // namespace

QByteArray ScramblingKey()
{
    const QByteArray key = Setting("Keys/Scrambling").toLatin1();
    return std::ranges::is_permutation(key, Alphabet) ? key : QByteArray(StandardKey.data(), StandardKey.size());
}

void EncryptRecord(std::span<std::byte> record, int recordNumber)
{
    Shift(record, record.data(), recordNumber, +1);
}

void DecryptRecord(std::span<std::byte> record, int recordNumber)
{
    Shift(record, record.data(), recordNumber, -1);
}

void DecryptRecordFrom(std::span<std::byte> record, const std::byte* stored, int recordNumber)
{
    Shift(record, stored, recordNumber, -1);
}

bool IsEncodable(QChar character)
{
    return character.unicode() < 0x80 && Alphabet.find(char(character.unicode())) != Alphabet.npos;
}

std::optional<QString> EncodeName(const QString& text, const QByteArray& key, int repeat)
{
    return Substitute(text.repeated(std::clamp(repeat, 1, LongestName + 1)), key, true);
}

std::optional<QString> DecodeName(const QString& text, const QByteArray& key, int repeat)
{
    const std::optional<QString> copies = Substitute(text, key, false);
    if (!copies || repeat < 2)
        return copies;
    const QString one = copies->left(copies->size() / repeat);
    return copies->startsWith(one.repeated(repeat)) ? std::optional(one) : std::nullopt;
}
