#include "kvl/platform/implode.h"
#include "kvl/platform/safe_file.h"
#include "tests/support/scratch.h"

#include <random>

namespace {

// Packs in the mode, or without one unpacks, taking the input so many bytes at a time.
std::optional<QByteArray> Convert(QByteArrayView input, std::optional<ImplodeMode> mode = {}, qsizetype step = 1 << 20)
{
    QByteArray output;
    const auto source = [&](std::span<std::uint8_t> buffer) -> std::size_t {
        const qsizetype size = std::min<qsizetype>({input.size(), step, std::ssize(buffer)});
        std::copy_n(input.begin(), size, buffer.begin());
        input = input.sliced(size);
        return size;
    };
    const auto sink = [&](std::span<const std::uint8_t> bytes) {
        output.append(QByteArrayView(bytes.data(), bytes.size()));
        return true;
    };
    return (mode ? Implode(source, sink, *mode) : Explode(source, sink)) ? std::optional(output) : std::nullopt;
}

QByteArray Sample(const QString& kind)
{
    return ReadWholeFile(TestFile("sample." + kind)).value();
}

TEST(ImplodeCodec, ReadsAnotherEncodersStreamsAndPacksAboutAsWell)
{
    for (const auto& [mode, kind] :
         {std::pair{ImplodeMode::Binary, "binary.imploded"}, {ImplodeMode::Ascii, "ascii.imploded"}}) {
        EXPECT_EQ(Convert(Sample(kind)), Sample("plain"));
        EXPECT_LT(Convert(Sample("plain"), mode)->size(), Sample(kind).size() * 1.1);
    }
}

TEST(ImplodeCodec, RoundTripsWhereverTheBlocksEnd)
{
    std::mt19937 random(1);
    QByteArray noise(140000, 0);
    std::ranges::generate(noise, std::ref(random));
    const QByteArray inputs[] = {"",
                                 "a",
                                 "abab",
                                 QByteArray(140000, 0),
                                 noise,
                                 noise.left(4096).repeated(20),
                                 noise.left(4097).repeated(20),
                                 Sample("plain").repeated(9)};
    for (const QByteArray& input : inputs)
        for (const ImplodeMode mode : {ImplodeMode::Binary, ImplodeMode::Ascii})
            for (const qsizetype step : {333, 1 << 20})
                EXPECT_EQ(Convert(*Convert(input, mode, step), {}, step), input);
}

// Bytes that no copy shrinks, as a camera's JPEG holds them, cost a literal each; what follows them and can shrink
// still does, and every stream expands to what went in.
TEST(ImplodeCodec, NoiseGoesAsLiteralsAndWhatFollowsItStillShrinks)
{
    std::mt19937 random(2);
    QByteArray noise(3 << 20, 0);
    std::ranges::generate(noise, std::ref(random));
    const QByteArray text = Sample("plain").repeated(40);
    const qsizetype textAlone = Convert(text, ImplodeMode::Binary)->size();
    for (const QByteArray& input : {noise, noise + text, text + noise}) {
        const QByteArray packed = *Convert(input, ImplodeMode::Binary);
        EXPECT_EQ(Convert(packed), input);
        const qsizetype noiseBytes = input.size() - (input.contains(text) ? text.size() : 0);
        // Each literal of noise takes 9 bits: searched, a few short copies would save some 0.3 % of them. The text
        // takes no more than twice what it takes alone.
        EXPECT_LE(packed.size(), noiseBytes * 9 / 8 + 2 * textAlone + 16);
        EXPECT_GE(packed.size(), noiseBytes * 9 / 8 - noiseBytes / 1000);
    }
}

TEST(ImplodeCodec, RefusesWhatIsNotOneWholeStream)
{
    const QByteArray whole = Sample("ascii.imploded");
    for (qsizetype size = 0; size < whole.size() - 1; size += 7)
        EXPECT_FALSE(Convert(whole.left(size))) << size;
    EXPECT_FALSE(Convert(whole + "more"));
    EXPECT_TRUE(Convert(QByteArray::fromHex("000601ff")));
    // An unknown mode, two unknown dictionaries, and a copy from before the start.
    for (const char* hex : {"020601ff", "000301ff", "000701ff", "00061f08f807"})
        EXPECT_FALSE(Convert(QByteArray::fromHex(hex))) << hex;
}

} // namespace
