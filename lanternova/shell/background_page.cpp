/*
 * Lets the user choose the main window's background colour and picture. The three channel boxes
 * hold the colour being edited: a named colour or the stored one is spread over them by ShowColor,
 * Color packs them again for storing, and ShowPreview paints from them. The picture is only a file
 * name here, checked by its ending.
 */
#include "lanternova/shell/background_page.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/text/text_lists.h"

#include <QMainWindow>
#include <QSpinBox>

namespace {

constexpr int Brightest = 255;
constexpr QSize PreviewRoom(360, 270);

// Red sits in the lowest byte and blue in the third: Rgb(0, 96, 96) gives 0x606000. This is the
// order of the stored colour, not that of Qt's QRgb.
constexpr int Rgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

Entries NamedColors()
{
    return {
        {" Default", Rgb(0, 96, 96)},      {"Aquamarine", Rgb(0, 127, 127)}, {"Black", Rgb(0, 0, 0)},
        {"Blue", Rgb(0, 0, 255)},          {"Blue, Dark", Rgb(0, 0, 96)},    {"Blue, Medium", Rgb(0, 0, 160)},
        {"Cyan", Rgb(0, 255, 255)},        {"Green", Rgb(0, 255, 0)},        {"Green, Dark", Rgb(0, 96, 0)},
        {"Green, Medium", Rgb(0, 160, 0)}, {"Grey", Rgb(127, 127, 127)},     {"Khaki", Rgb(127, 127, 0)},
        {"Magenta", Rgb(255, 0, 255)},     {"Purple", Rgb(127, 0, 127)},     {"Red", Rgb(255, 0, 0)},
        {"Red, Dark", Rgb(96, 0, 0)},      {"Red, Medium", Rgb(160, 0, 0)},  {"White", Rgb(255, 255, 255)},
        {"Yellow", Rgb(255, 255, 0)},
    };
}

// Takes too large a number as the largest, where the plain box would swallow its last digit.
class ChannelBox : public QSpinBox {
public:
    ChannelBox() { setMaximum(Brightest); }

private:
    QValidator::State validate(QString& text, int& cursor) const override
    {
        // The text is changed in place before the base class judges it: 300 becomes 255. Text that
        // is no number reads as 0 and goes on unchanged.
        if (text.toInt() > maximum())
            text = QString::number(maximum());
        return QSpinBox::validate(text, cursor);
    }
};

QSize PreviewSize()
{
    // The preview takes the shape of the main window's central area, fitted into 360 x 270: an
    // area of 1200 x 600 gives 360 x 180. Without such a window the whole room is used.
    const auto* frame = dynamic_cast<QMainWindow*>(FrontWindow());
    return frame && frame->centralWidget() ? frame->centralWidget()->size().scaled(PreviewRoom, Qt::KeepAspectRatio)
                                           : PreviewRoom;
}

} // namespace

CBackground::CBackground() : FormPage("Background")
{
    named.SetEntries(NamedColors());
    // No name is selected at first, as the stored colour need not be one of these. The handler is
    // connected only afterwards, because ShowColor needs the channel boxes, which are not made
    // until the content is built below.
    named->setCurrentIndex(-1);
    named.OnChange([this] { ShowColor(named.Value()); });
    preview->setFrameShape(QFrame::Box);
    preview->setAutoFillBackground(true);
    preview->setFixedSize(PreviewSize());
    // A name from the file that nobody has touched does not hold up the other pages.
    image.MinChars(30).Rule([this] { return !Changed() || CheckImage(); });
    SetContent(Stack{
        Row{Stack{named, Channel(0, "Red:"), Channel(1, "Green:"), Channel(2, "Blue:"), Stretch()}, Gap(16),
            Wide(Group("Preview", Row{Stretch(), preview, Stretch()}))},
        Gap(),
        Stack{Row{image, Button("&Browse...", [this] { Browse(); })}},
        Stretch(),
    });
}

Item CBackground::Channel(int index, const QString& caption)
{
    const Custom control(caption, channels[index] = new ChannelBox);
    // An edit by hand marks the page as changed, which ShowColor avoids by blocking this signal.
    connect(channels[index], &QSpinBox::valueChanged, this, [this] {
        SetChanged();
        ShowPreview();
    });
    return control;
}

std::uint32_t CBackground::Color() const
{
    return Rgb(channels[0]->value(), channels[1]->value(), channels[2]->value());
}

void CBackground::ShowColor(std::uint32_t color)
{
    // Takes the lowest byte for each box in turn and shifts the next one down: 0x606000 gives red
    // 0, green 96 and blue 96. The preview is painted once at the end, when all three are set.
    for (QSpinBox* channel : channels) {
        const QSignalBlocker notAnEdit(channel);
        channel->setValue(color & Brightest);
        color >>= 8;
    }
    ShowPreview();
}

void CBackground::ShowPreview()
{
    QPalette colors = preview->palette();
    colors.setColor(QPalette::Window, QColor(channels[0]->value(), channels[1]->value(), channels[2]->value()));
    preview->setPalette(colors);
}

bool CBackground::CheckImage() const
{
    // Compares just the last four characters, so a name ending in ".jpeg" is turned down.
    if (StringIndex(std::array{".bmp", ".jpg", ".gif"}, image.Value().right(4)) >= 0)
        return true;
    Message(image.IsEmpty() ? "Background image required." : "Background image type must be a BMP, JPG, or GIF file.");
    return false;
}

void CBackground::Browse()
{
    QString path;
    if (!SelectFile(path, "Images (*.bmp *.gif *.jpg);;Bitmaps (*.bmp);;GIF Files (*.gif);;JPEG Files (*.jpg)"))
        return;
    image.Set(path);
    // Marked as changed so that the rule on the image field checks the new name; a cancelled
    // selection leaves both as they were.
    SetChanged();
}
