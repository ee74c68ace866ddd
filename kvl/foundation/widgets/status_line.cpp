/*
 * Shows progress reports as a line of text, painted from within the work at limited intervals.
 */
#include "kvl/foundation/widgets/status_line.h"

#include <QApplication>
#include <QDeadlineTimer>

StatusLine::StatusLine()
{
    Get()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // a long text must not widen the window
}

Progress StatusLine::Reporter() const
{
    static constexpr int PaintIntervalMs = 50;
    // Copies of the reporter share one deadline, which has expired at the start.
    return [line = *this, due = std::make_shared<QDeadlineTimer>(0)](const QString& text) {
        // The part before the colon names the step: "Copying: 6" after "Copying: 5" may wait 50
        // ms, but "Deleting: 1" is painted at once.
        const bool newStep = line.Value().section(':', 0, 0) != text.section(':', 0, 0);
        line.Set(text);
        if (!newStep && !due->hasExpired())
            return;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        due->setRemainingTime(PaintIntervalMs);
    };
}
