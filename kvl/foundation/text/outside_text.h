#pragma once

#include <QString>

// Text that came from outside (a server's reply, a certificate's names, a lock record, a file) as a box shows it:
// as data, on one line, never as the program's own sentences. Line breaks, tabs, control and layout characters become
// one blank each, double quotes single ones (the box puts its own around it), runs of blanks one, and a text longer
// than most characters is cut, ending in "...".
QString OutsideText(const QString& text, qsizetype most = 80);
