#pragma once

#include <QProcess>
#include <QString>

// A print service of the test's own, in a folder, with one printer, "Office", whose own paper is A4 and which also
// takes Letter, Legal and #10 envelopes. The program finds it as it would find the computer's. What is printed on it
// is thrown away.
class TestPrintService {
public:
    explicit TestPrintService(const QString& folder);
    ~TestPrintService();
    bool Ready() const { return ready; }

private:
    QProcess daemon;
    QByteArray server;
    bool ready = false;
};
