#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

// A place of a fixed size for a picture, which is fitted, centred and framed.
class PictureBox : public QWidget {
public:
    // The placeholder is shown while there is no picture.
    explicit PictureBox(QSize size, const QIcon& placeholder = {});

    // An empty path, or a failure, leaves no picture.
    bool Load(const QString& path, bool showError = false);
    const QImage& Picture() const { return picture; }

private:
    void paintEvent(QPaintEvent* event) override;

    QIcon placeholder;
    QImage picture;
    QImage shown; // scaled once, since a camera's picture is large
};
