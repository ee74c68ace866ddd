#pragma once

#include <QObject>
#include <QUrl>

// Stands in for the desktop's browser, mail program and viewers. QDesktopServices wants a slot, by name.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void Catch(const QUrl& url) { urls << url; }

    QList<QUrl> urls;
};
