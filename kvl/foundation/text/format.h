#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

struct FormatArgument {
    std::variant<long long, double, QString> value;

    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(QChar character) : value(static_cast<long long>(character.unicode())) {}
    template <std::convertible_to<QString> Text>
    FormatArgument(const Text& text) : value(static_cast<QString>(text))
    {
    }
};

QString FormatList(const QString& format, std::initializer_list<FormatArgument> arguments);

// printf-style text. %s takes a QString, a FixedText or a literal; %c a char or a QChar.
template <class... Arguments>
QString Format(const QString& format, const Arguments&... arguments)
{
    return FormatList(format, {FormatArgument(arguments)...});
}

// The "s" of "3 Scouts".
inline const char* Plural(long long count)
{
    return count == 1 ? "" : "s";
}
