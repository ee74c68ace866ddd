#pragma once

#include "kvl/platform/worker.h"

#include <QLabel>
#include <QSvgRenderer>

#include <functional>
#include <memory>

// What the main window shows: a picture on a colour, between the unit's name and the user's mode.
class CLN4View : public QWidget {
public:
    CLN4View();

    // Follows the preferences, the unit and the user, and writes the same as "background.html".
    void Refresh();
    // Draws the shipped picture on a thread of its own at the size that the view has now, laid out but not yet shown,
    // so that its first paint only has to copy it.
    void DrawAhead();
    // Called once, as the first paint has let go of the drawing.
    std::function<void()> drawingDone;
    // Called on the thread that draws the picture ahead, once it is drawn and the drawing is gone.
    std::function<void()> drawnAhead;

private:
    void LoadPicture(const QString& name);
    void Arrange();
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QLabel* above = new QLabel(this);
    QLabel* below = new QLabel(this);
    QString shown; // what the page was last made from
    QString pictureName;
    bool ours = false;                     // the shipped picture, which is drawn sharp at any size
    std::unique_ptr<QSvgRenderer> drawing; // until it is drawn at the window's size
    QSize drawingSize;
    Worker<std::unique_ptr<QSvgRenderer>> reading; // the shipped picture, while the window is being built
    Worker<QImage> drawingAhead;                   // from the drawing, until the first paint takes it
    QImage photo;
    QPixmap scaled;
    QRect frame;
};
