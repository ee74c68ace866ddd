/*
 * Keeps a main window's place and state in the settings between runs, and brings the window
 * forward when the program is started again. PlaceFrame restores the placement once, at the latest
 * when ActivateFrame shows the window. Hiding the window, or destroying it while visible, saves
 * the placement.
 */
#include "kvl/foundation/widgets/persistent_frame.h"

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/settings.h"

#include <QApplication>
#include <QHideEvent>
#include <QScreen>

namespace {

constexpr char RectSetting[] = "Window size/Rect";
constexpr char IconicSetting[] = "Window size/Iconic";
constexpr char MaximizedSetting[] = "Window size/Maximized";

// The setting holds left, top, right and bottom, the last two just past the window: "0020 0020
// 0600 0400" is 580 wide and 380 high. A field that is no short number reads as 0; a wrong count
// or an empty rectangle gives the usual place.
QRect SavedRect()
{
    constexpr QRect Usual(20, 20, 580, 380);
    const QStringList fields = Setting(RectSetting).split(' ', Qt::SkipEmptyParts);
    const auto edge = [&](int n) { return int(fields.value(n).toShort()); };
    const QRect saved(edge(0), edge(1), edge(2) - edge(0), edge(3) - edge(1));
    return fields.size() == 4 && saved.isValid() ? saved : Usual;
}

// The screen that the window was on may be gone, or smaller now.
QRect OntoScreen(QRect rect)
{
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // The size is cut first, since clamp needs a lower bound that is not above the upper one. On
    // an area 1920 wide, a window of 580 can start at 1340 at most.
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveTo(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()),
                std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

} // namespace

CPersistentFrame::CPersistentFrame()
{
    FileDir[DataSet::Program] = ProgramFolder();
}

CPersistentFrame::~CPersistentFrame()
{
    // When the base destructor hides the window, this class's hideEvent is no longer reached.
    if (isVisible())
        SavePlacement();
}

bool CPersistentFrame::ClaimInstance()
{
    return lock.Claim(RunningProgram().productName, [this] { OnPreviousInstance(); });
}

void CPersistentFrame::PlaceFrame()
{
    if (!std::exchange(placed, true))
        RestorePlacement();
}

void CPersistentFrame::ActivateFrame()
{
    PlaceFrame();
    show();
}

void CPersistentFrame::hideEvent(QHideEvent* event)
{
    // A spontaneous event comes from the window system, as when the window is minimized, and is no
    // closing.
    if (!event->spontaneous())
        SavePlacement();
    QMainWindow::hideEvent(event);
}

void CPersistentFrame::customEvent(QEvent* event)
{
    if (event->type() == HelpRequested)
        ShowHelpBehind(this);
    else
        QMainWindow::customEvent(event);
}

void CPersistentFrame::RestorePlacement()
{
    // Set before the state, so that a maximized window has this rectangle to return to.
    setGeometry(OntoScreen(SavedRect()));
    Qt::WindowStates state;
    state.setFlag(Qt::WindowMinimized, Setting(IconicSetting, "0").toInt());
    state.setFlag(Qt::WindowMaximized, Setting(MaximizedSetting, "1").toInt());
    setWindowState(state);
}

void CPersistentFrame::SavePlacement() const
{
    QList<std::pair<QString, QString>> placement{{IconicSetting, QString::number(isMinimized())},
                                                 {MaximizedSetting, QString::number(isMaximized())}};
    // The rectangle of the window when neither maximized nor minimized. If there is none, only the
    // two flags are stored.
    if (const QRect rect = normalGeometry(); rect.isValid())
        placement.append(
            {RectSetting, Format("%04d %04d %04d %04d", rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1)});
    // Kept as the window goes, its destructor included, where nothing may be asked: a placement that is not kept only
    // leaves the next start at the last one kept.
    static_cast<void>(StoreSettings(placement));
}

void CPersistentFrame::OnPreviousInstance()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // A modal box keeps input from the window, so the box is what must come to the front.
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    front->raise();
    front->activateWindow();
}
