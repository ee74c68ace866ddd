#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <map>
#include <memory>

class PagePicture;

// The last report window whose page was painted: its size and state as it was asked to open, its view's size and the
// density of its page in the device's pixels.
struct ShownPageView {
    QSize window;
    Qt::WindowStates state;
    QSize view;
    double pixelsPerInch = 0;
};
inline ShownPageView LastPageView;

// The first pages of the report being built, painted on other processors at the density of the last report window's
// page, while the report asks a question before it is shown: a window then opened as the last was shows them as soon
// as it is answered. Each report begins by letting go of those of the one before.
void PaintFirstPagesAhead();
void ForgetPagesPaintedAhead();

// Shows a page of the report, or two, as paper on the background colour. Scrolling past its end turns the page.
class PageView : public QAbstractScrollArea {
public:
    PageView();
    ~PageView() override;

    int CurrentPage() const { return page; }
    int PagesShown() const;
    // Counted from 0; a page that there is not gives the nearest.
    void ShowPage(int number);
    // After a change of Report's zoom or colours.
    void Refresh();
    double PixelsPerInch() const;
    // Before its window is shown. One asked to open as the last was is laid out as it was: the view is made as large
    // as it was then, and its first pages are painted on other processors while the window is being built.
    void PaintBeforeShown(const QWidget& window);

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
    // Of the pages shown, on other processors, at the view's zoom.
    void PaintAhead();
    // The picture painted ahead of a page, when it is at the view's zoom.
    QImage PaintedAhead(int number);
    // After a change of size or zoom.
    void Arrange();
    QSize PaperSize() const;
    QSize ContentSize() const;
    // Turns the page when the view cannot scroll any further that way.
    bool TurnAtEdge(int direction);

    int page = 0;
    int wheelTravel = 0;
    std::map<int, QImage> images; // of the pages shown
    std::map<int, std::unique_ptr<PagePicture>> painting;
    ShownPageView asked; // without the view's size
};
