/*
 * Loads a picture, keeps it whole beside a copy scaled for the box, and paints that copy centred
 * in a frame.
 */
#include "kvl/foundation/widgets/picture_box.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/pictures.h"

#include <QPainter>

PictureBox::PictureBox(QSize size, const QIcon& placeholder) : placeholder(placeholder)
{
    setFixedSize(size);
}

bool PictureBox::Load(const QString& path, bool showError)
{
    const WaitCursor wait;
    const bool loaded = LoadPictureFile(path, picture, showError);
    // Fitted in device pixels to stay sharp: at a ratio of 2, a box of 100 by 100 offers 200 by
    // 200.
    shown = picture.isNull() ? picture
                             : picture.scaled(FitPicture(picture.size(), size() * devicePixelRatio()),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
    return loaded;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect frame({}, FitPicture(shown.size(), size()));
    frame.moveCenter(rect().center());
    painter.fillRect(frame, palette().base());
    if (shown.isNull())
        placeholder.paint(&painter, frame.marginsRemoved(QMargins() + std::min(width(), height()) / 5));
    DrawPicture(painter, shown, frame);
    painter.setPen(palette().color(QPalette::Mid));
    // An outline one pixel wide falls one pixel beyond its rectangle at the right and bottom,
    // hence the smaller one.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}
