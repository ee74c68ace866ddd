#include "kvl/foundation/text/format.h"

#include <fmt/args.h>
#include <fmt/printf.h>
#include <fmt/xchar.h>

QString FormatList(const QString& format, std::initializer_list<FormatArgument> arguments)
{
    // Wide characters, so that widths and precisions count characters and not bytes.
    fmt::dynamic_format_arg_store<fmt::wprintf_context> store;
    for (const FormatArgument& argument : arguments) {
        if (const auto* text = std::get_if<QString>(&argument.value))
            store.push_back(text->toStdWString());
        else if (const auto* number = std::get_if<double>(&argument.value))
            store.push_back(*number);
        else
            store.push_back(std::get<long long>(argument.value));
    }
    try {
        return QString::fromStdWString(fmt::vsprintf(format.toStdWString(), fmt::wprintf_args(store)));
    } catch (const fmt::format_error& error) {
        // A slip in a message's wording must not cost the user an unsaved entry.
        qCritical("Bad format \"%s\": %s", qPrintable(format), error.what());
        return format;
    }
}
