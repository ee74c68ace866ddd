#pragma once

#include "kvl/platform/code_page.h"

#include <algorithm>
#include <cstring>

// A text field of a stored record: N bytes that hold up to N - 1 characters and a terminator.
// It cuts on assignment and never reads past its width, terminated or not. A letter that the code page lacks is
// stored as the nearest one that it has.
template <std::size_t N>
struct FixedText {
    static constexpr int Limit = N - 1;

    char bytes[N]{};

    FixedText() = default;
    FixedText(const QString& text) { *this = text; }
    FixedText(const char* text) : FixedText(QString(text)) {}
    template <std::size_t M>
    FixedText(const FixedText<M>& other) : FixedText(other.Text())
    {
    }

    FixedText& operator=(const QString& text)
    {
        const QByteArray stored = StoredText(text, Limit);
        Clear();
        std::copy(stored.begin(), stored.end(), bytes);
        return *this;
    }
    FixedText& operator=(const char* text) { return *this = QString(text); }
    template <std::size_t M>
    FixedText& operator=(const FixedText<M>& other)
    {
        return *this = other.Text();
    }

    QString Text() const { return FromCodePage(Bytes()); }
    QByteArrayView Bytes() const { return QByteArrayView(bytes, ::strnlen(bytes, Limit)); }
    operator QString() const { return Text(); }
    bool IsEmpty() const { return bytes[0] == 0; }
    void Clear() { std::ranges::fill(bytes, 0); }

    bool operator==(const QString& other) const { return Text() == other; }
    // As Text() compares, without making a text of it unless it holds one of the letters in which the code page
    // differs from Latin-1.
    int Compare(QStringView other) const
    {
        const QByteArrayView stored = Bytes();
        if (std::ranges::any_of(stored, [](char byte) { return uchar(byte) >= 0x80 && uchar(byte) < 0xA0; }))
            return QStringView(Text()).compare(other);
        return QLatin1StringView(stored).compare(other);
    }
    bool operator==(const char* other) const { return Text() == other; }
    template <std::size_t M>
    bool operator==(const FixedText<M>& other) const
    {
        return Text() == other.Text();
    }
};

// A stored date: YYYYMMDD, a status word or empty. CDate8 computes with it.
using DateText = FixedText<9>;
