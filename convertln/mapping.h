#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

// How a field of an older record becomes a field of a newer one. Both are given by their byte offsets, which
// FieldRows finds from the fields of the two layouts; a row repeats count times, each time strides further on in both
// records.
enum class Copy {
    Word,  // a 32-bit integer
    Half,  // a 16-bit integer
    Widen, // a 16-bit integer into a 32-bit one, keeping its sign
    Text,  // up to its terminator, cut to the width and terminated
    RunOn, // the same, read from its field on over the bytes after it, up to the record's end
    Block, // byte for byte
};

// How an edition kept a text that fills its field.
enum class Texts {
    Terminated, // within the field: it is cut to the narrower of the two fields
    RunOn,      // on over the bytes after the field, as edition 2000 let it: it is read as wide as the target
};

struct Mapping {
    std::size_t to;
    std::size_t from;
    Copy kind;
    std::size_t width = 4; // of each copy into the target; words, halves and widened halves ignore it
    int count = 1;
    std::size_t toStride = 0; // 0: the width
    std::size_t fromStride = 0;
};

inline constexpr std::size_t DateWidth = 9;

// Every copy is checked against both records' sizes: a row beyond them is a fault of the table.
void Apply(std::span<const Mapping> rows, std::span<std::byte> to, std::span<const std::byte> from);

// Where the field lies in the layout's bytes; one outside them, size included, stops the program.
std::size_t OffsetIn(std::span<const std::byte> layout, const void* field, std::size_t size);

// Rows named by the fields of two layouts rather than by offsets; the kind, the width and the strides come from the
// fields' types:
//
//     static const std::vector<Mapping> rows = FieldRows<POC_DATA_2006, POC_DATA_TS>([](auto& to, auto& from, auto&
//     copy) {
//         copy(to.name, from.name);         the same type: byte for byte
//         copy(to.email, from.email);       a text: up to its terminator, cut to the narrower field
//         copy(to.email, from.email, 49);   or to the narrower width given
//         copy(to.category, from.category); a number: into a wider one widened, else cut to the narrower
//         copy(to.skills, from.skills, 4);  the first four of two arrays, each element so
//         copy.Lines(to.address, from);     the six lines of an address, from fields of the same names
//     });
//
// Where the older edition's texts run on (Texts::RunOn), a text is read from the start of its field up to the target's
// width, whatever the width of its own field. A field that is not of the two layouts given stops the program.
class FieldCopies {
public:
    FieldCopies(std::span<const std::byte> to, std::span<const std::byte> from, Texts texts = Texts::Terminated)
        : texts(texts), to(to), from(from)
    {
    }

    template <class To, class From>
    void operator()(const To& toField, const From& fromField)
    {
        const Mapping row = Row(toField, fromField);
        Add(row, &toField, sizeof(To), &fromField, sizeof(From), 1, ReadWidth<From>(row));
    }
    template <std::size_t N, std::size_t M>
    void operator()(const FixedText<N>& toField, const FixedText<M>& fromField, std::size_t width)
    {
        if (width > N)
            Fault();
        Mapping row = Row(toField, fromField);
        row.width = width;
        Add(row, &toField, N, &fromField, M, 1, ReadWidth<FixedText<M>>(row));
    }
    template <class To, std::size_t ToCount, class From, std::size_t FromCount>
    void operator()(const std::array<To, ToCount>& toField, const std::array<From, FromCount>& fromField)
    {
        (*this)(toField, fromField, int(std::min(ToCount, FromCount)));
    }
    template <class To, std::size_t ToCount, class From, std::size_t FromCount>
    void operator()(const std::array<To, ToCount>& toField, const std::array<From, FromCount>& fromField, int count)
    {
        if (std::size_t(count) > std::min(ToCount, FromCount))
            Fault();
        Mapping row = Row(toField[0], fromField[0]);
        row.toStride = sizeof(To);
        row.fromStride = sizeof(From);
        Add(row, &toField, sizeof(toField), &fromField, sizeof(fromField), count, ReadWidth<From>(row));
    }
    // The six lines of an address, from fields of the same names: where an older edition kept them apart, or in a
    // block of its own.
    template <class To, class From>
    void Lines(const To& toField, const From& fromField)
    {
        (*this)(toField.line1, fromField.line1);
        (*this)(toField.line2, fromField.line2);
        (*this)(toField.city, fromField.city);
        (*this)(toField.state, fromField.state);
        (*this)(toField.zip, fromField.zip);
        (*this)(toField.country, fromField.country);
    }
    // A text of the width given, from a field that holds it into one that is narrower, on over the bytes that follow
    // it in its layout: as an older edition's text was copied whole.
    template <std::size_t N, std::size_t M>
    void Over(const FixedText<N>& toField, const FixedText<M>& fromField, std::size_t width)
    {
        if (width > M)
            Fault();
        Add({0, 0, Copy::Text, width}, &toField, width, &fromField, M, 1, width);
    }
    // A field byte for byte into another, on over the bytes that follow that one in its layout: where the newer
    // layout keeps it over more than one of its fields.
    template <class To, class From>
    void BytesOver(const To& toField, const From& fromField)
    {
        Add({0, 0, Copy::Block, sizeof(From)}, &toField, sizeof(From), &fromField, sizeof(From), 1, sizeof(From));
    }
    // width bytes from the start of each field, which must hold them: for fields of unlike types.
    template <class To, class From>
    void Bytes(const To& toField, const From& fromField, std::size_t width)
    {
        AddBytes(&toField, sizeof(To), &fromField, sizeof(From), width);
    }

    std::vector<Mapping> rows;

private:
    template <class To, class From>
    Mapping Row(const To&, const From&) const
    {
        if constexpr (IsNumber<To> && IsNumber<From>) {
            if constexpr (sizeof(To) == 4 && sizeof(From) == 2)
                return {0, 0, Copy::Widen, 4};
            constexpr std::size_t width = std::min(sizeof(To), sizeof(From));
            static_assert(width == 4 || width == 2);
            return {0, 0, width == 4 ? Copy::Word : Copy::Half, width};
        } else if constexpr (IsText<To>::value && IsText<From>::value) {
            if (texts == Texts::RunOn)
                return {0, 0, Copy::RunOn, sizeof(To)};
            return {0, 0, Copy::Text, std::min(sizeof(To), sizeof(From))};
        } else {
            static_assert(std::is_same_v<To, From>, "fields of unlike types are copied with Bytes");
            return {0, 0, Copy::Block, sizeof(To)};
        }
    }
    template <class T>
    static constexpr bool IsNumber = std::is_integral_v<T> || std::is_enum_v<T>;
    template <class T>
    struct IsText : std::false_type {
    };
    template <std::size_t N>
    struct IsText<FixedText<N>> : std::true_type {
    };

    // What each copy reads of its field, which must hold it; a text that runs on is checked for its field alone.
    template <class From>
    static std::size_t ReadWidth(const Mapping& row)
    {
        if (row.kind == Copy::Widen)
            return 2;
        return row.kind == Copy::RunOn ? sizeof(From) : row.width;
    }

    // The target is checked for the width written, the source for what each copy reads of its field.
    void Add(Mapping row, const void* toField, std::size_t toSize, const void* fromField, std::size_t fromSize,
             int count, std::size_t fromWidth);
    void AddBytes(const void* toField, std::size_t toSize, const void* fromField, std::size_t fromSize,
                  std::size_t width);
    [[noreturn]] static void Fault();

    Texts texts;
    std::span<const std::byte> to;
    std::span<const std::byte> from;
};

// The texts are read as the older edition kept them.
template <class To, class From, Texts texts = Texts::Terminated, class Fill>
std::vector<Mapping> FieldRows(Fill&& fill)
{
    static const To to{};
    static const From from{};
    FieldCopies copies(std::as_bytes(std::span(&to, 1)), std::as_bytes(std::span(&from, 1)), texts);
    fill(to, from, copies);
    return std::move(copies.rows);
}
