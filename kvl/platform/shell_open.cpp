/*
 * Hands files, mail addresses and web addresses to the desktop, through QDesktopServices or, where
 * the caller waits, an xdg-open process.
 */
#include "kvl/platform/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

bool OpenDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool ShellExecuteWait(const QString& path)
{
    // An absolute path starts with a slash, so xdg-open cannot take the name for an option.
    return QProcess::execute("xdg-open", {QFileInfo(path).absoluteFilePath()}) == 0;
}

bool OpenMailTo(const QString& address)
{
    QUrl url("mailto:");
    url.setPath(address.trimmed()); // as a path, so that the text cannot add "?attach=" or other fields
    return QDesktopServices::openUrl(url);
}

bool OpenWebsite(const QString& address)
{
    static const QRegularExpression hasScheme("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(/|$))");
    const QString text = address.trimmed();
    const QUrl url(text.contains(hasScheme) ? text : "http://" + text);
    const bool web = url.scheme() == "http" || url.scheme() == "https";
    return web && url.isValid() && !url.host().isEmpty() && QDesktopServices::openUrl(url);
}
