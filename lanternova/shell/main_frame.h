#pragma once

#include "kvl/foundation/widgets/persistent_frame.h"
#include "kvl/services/check_update.h"
#include "lanternova/shell/background_view.h"
#include "lanternova/shell/command_table.h"

#include <QTimer>

#include <array>
#include <span>

// Printing and the handheld's exchange database come later: the start lets go of the pages of these libraries that
// their loading read. Qt's drawing library, last, draws the window's picture at its first paint and then only when the
// window takes another size: its pages go once the window is painted.
inline constexpr std::array<const char*, 3> LaterLibraries = {"libQt6PrintSupport.so", "libQt6Sql.so", "libQt6Svg.so"};
inline constexpr std::span<const char* const> BeforePaintLibraries = std::span(LaterLibraries).first<2>();
inline constexpr std::span<const char* const> DrawingLibrary = std::span(LaterLibraries).last<1>();
// The tables of libm that Qt's stroker reads for the round joins and arcs of the start's drawings (the window's
// picture and icons), which a Qt window without them never reads.
inline constexpr std::array<const char*, 1> DrawingTables = {"libm.so"};

// The main window, from the start of the program to its end.
class CMainFrame : public CPersistentFrame {
public:
    // Shows the window and queues the opening of the database. False when the program must end at once: another
    // copy is running, or the first setup was cancelled.
    [[nodiscard]] bool Start(bool runSetup = false);

    // Brings the title, the menus, the toolbar and the view into line with the records.
    void Refresh();

private:
    void MakeActions(const std::vector<Command>& commands);
    QAction* ActionFor(const Command& command);
    void AddMenus(const std::vector<Command>& menus);
    void FillMenu(QMenu* menu, const std::vector<Command>& commands);
    void CreateToolbar();
    void Run(const Command& command);
    void OpenAtStartup(bool runSetup);
    void StartUpdateCheck();
    void OfferUpdate();
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; } // the toolbar cannot be hidden by mistake

    std::vector<std::pair<const Command*, QAction*>> actions;
    QTimer opening;
    QToolBar* toolbar = nullptr;
    CLN4View* view = nullptr;
    bool busy = true; // with the start-up or the closing, whose questions must not be begun twice
    std::unique_ptr<CCheckUpdate> update;
    bool updating = false; // the leader chose a newer version, and has been offered a backup before it
};
