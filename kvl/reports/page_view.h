#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <map>

// Shows a page of the report, or two, as paper on the background colour. Scrolling past its end turns the page.
class PageView : public QAbstractScrollArea {
public:
    PageView();

    int CurrentPage() const { return page; }
    int PagesShown() const;
    // Counted from 0; a page that there is not gives the nearest.
    void ShowPage(int number);
    // After a change of Report's zoom or colours.
    void Refresh();
    double PixelsPerInch() const;

    std::function<void()> pageChanged;
    std::function<void(int steps)> zoomAsked;
    // After each paint.
    std::function<void()> painted;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Of a page, at the view's zoom.
    QImage Picture(int number) const;
    // Of the pages shown that were drawn straight onto the view.
    void KeepPictures();
    QSize PaperSize() const;
    QSize ContentSize() const;
    // Turns the page when the view cannot scroll any further that way.
    bool TurnAtEdge(int direction);

    int page = 0;
    int wheelTravel = 0;
    std::map<int, QImage> images; // of the pages shown
};
