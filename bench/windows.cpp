#include "bench/bare_dialog.h"
#include "bench/running.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

// The heaviest windows, each from the step that opens it to its first paint, against a bare dialog of the same
// widgets with no data in them, opened by the same kind of step from the same window.

namespace {

// The moment the first window that was not open before has painted all that its first paint holds. A message box
// does not count, and the time runs from the key that answers one on the way (the Attendance Matrix's question of
// too many columns): the leader meets the window from there, and the box was his to read.
class FirstPaint : public QObject {
public:
    FirstPaint()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            before.insert(window);
        qApp->installEventFilter(this);
        clock.start();
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    // Zero when nothing was painted.
    double Seconds() const { return painted / 1e9; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<QMessageBox*>(object) && !seen)
            clock.start();
        if (event->type() != QEvent::Paint || !object->isWidgetType() || seen)
            return false;
        QWidget* window = static_cast<QWidget*>(object)->window();
        if (before.contains(window) || qobject_cast<QMessageBox*>(window))
            return false;
        // The widgets of one paint are painted in one go; what runs next comes after them.
        seen = true;
        QTimer::singleShot(0, this, [this] { painted = clock.nsecsElapsed(); });
        return false;
    }

private:
    QSet<QWidget*> before;
    QElapsedTimer clock;
    bool seen = false;
    qint64 painted = 0;
};

// Times the step until the window that it opens has painted, and counts that window's widgets and the page faults of
// the last opening; back closes it.
void MeasurePaint(State& state, Running& leader, auto step, auto back)
{
    for (auto _ : state) {
        double seconds = 0;
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        {
            const FirstPaint paint;
            step();
            seconds = paint.Seconds();
        }
        // Pages first touched on the way, which the machine's load does not change: a window's buffers mapped anew
        // at each opening show here.
        getrusage(RUSAGE_SELF, &after);
        state.counters["page faults"] = double(after.ru_minflt - before.ru_minflt);
        if (seconds <= 0)
            return state.SkipWithError("no window was painted");
        state.SetIterationTime(seconds);
        state.counters["widgets"] = double(leader->Front()->findChildren<QWidget*>().size());
        back();
    }
}

// The windows, each with the steps that open it and close it again, from where the program starts.
struct Heavy {
    std::function<void(Running&)> to;    // the window it is opened from
    std::function<void(Running&)> open;  // the step timed
    std::function<void(Running&)> close; // back where open starts
};

void ShowReportPage(Running& leader)
{
    for (leader->Press("OK"); qobject_cast<QMessageBox*>(leader->Front());)
        leader->Answer("maximum number of columns", "Yes");
}

const std::map<std::string, Heavy>& Windows()
{
    static const std::map<std::string, Heavy> windows{
        {"Scout",
         {[](Running& leader) { leader->Menu("Scouts", "Scout Management..."); },
          [](Running& leader) { leader->Press("Personal Data"); }, [](Running& leader) { leader->Press("Cancel"); }}},
        {"Adult",
         {[](Running& leader) { leader->Menu("Adults", "Adult Members", "Adult Management..."); },
          [](Running& leader) { leader->Press("Personal Data"); }, [](Running& leader) { leader->Press("Cancel"); }}},
        {"AttendanceMatrix",
         {[](Running& leader) {
              leader->Menu("Reports", "Activities", "Attendance Matrix...")
                  .Choose("Camping")
                  .Key(Qt::Key_A, Qt::ControlModifier);
          },
          ShowReportPage, [](Running& leader) { leader->Press("Close"); }}},
        {"Activities",
         {[](Running&) {}, [](Running& leader) { leader->Menu("Activities", "Activity Management..."); },
          [](Running& leader) { leader->Close(); }}},
    };
    return windows;
}

void Window(State& state, const char* name)
{
    const Heavy& window = Windows().at(name);
    Running leader;
    leader->StopInspecting(); // as for its bare dialog, which no leader sees
    window.to(leader);
    MeasurePaint(
        state, leader, [&] { window.open(leader); }, [&] { window.close(leader); });
}

constexpr char BareCaption[] = "Bare Dialog";

// The same window's widgets, taken from it once, built anew as plain Qt widgets each time, and opened from a button
// of the window that opens the real one (from the menu bar for a window of the menus).
void BareDialog(State& state, const char* name)
{
    const Heavy& window = Windows().at(name);
    Running leader;
    leader->StopInspecting();
    window.to(leader);
    window.open(leader);
    const WidgetShape shape = ShapeOf(leader->Front());
    window.close(leader);
    const auto open = [&shape] { BareDialogOf(shape, QApplication::activeWindow())->exec(); };
    QWidget* from = leader->Front();
    if (auto* main = qobject_cast<QMainWindow*>(from)) {
        main->menuBar()->addAction(BareCaption, open);
    } else {
        auto* button = new QPushButton(BareCaption, from);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, open);
        button->show();
    }
    const bool menu = qobject_cast<QMainWindow*>(from);
    MeasurePaint(
        state, leader, [&] { menu ? leader->Menu(BareCaption) : leader->Press(BareCaption); },
        [&] { leader->Dismiss(); });
}

} // namespace

BENCHMARK_CAPTURE(Window, Scout, "Scout")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(BareDialog, Scout, "Scout")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Window, Adult, "Adult")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(BareDialog, Adult, "Adult")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Window, AttendanceMatrix, "AttendanceMatrix")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(BareDialog, AttendanceMatrix, "AttendanceMatrix")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Window, Activities, "Activities")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(BareDialog, Activities, "Activities")->UseManualTime()->Iterations(5);
