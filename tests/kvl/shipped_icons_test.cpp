#include "kvl/foundation/widgets/windows.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Drawn ahead on another thread, the first window's icons are the same to the pixel as those drawn when first asked
// for, and are what the icons then show.
TEST(ShippedIcons, DrawnAheadAreThoseShown)
{
    const std::vector<std::pair<QString, QSize>> wanted = {
        {"lanternova", {16, 16}}, {"lanternova", {128, 128}}, {"backup", {26, 26}}, {"scouts", {42, 42}}};
    QPixmapCache::clear();
    std::vector<QImage> asked;
    for (const auto& [name, size] : wanted)
        asked.push_back(ShippedIcon(name).pixmap(size).toImage());

    QPixmapCache::clear();
    std::vector<DrawnIcon> icons = IconsToDraw(wanted);
    std::thread([&] { DrawIcons(icons); }).join();
    for (size_t i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(icons[i].picture, asked[i].convertToFormat(icons[i].picture.format())) << i;
    icons.back().picture.fill(Qt::red);
    const QImage red = icons.back().picture;
    KeepDrawnIcons(std::move(icons));
    EXPECT_EQ(ShippedIcon("scouts").pixmap(QSize(42, 42)).toImage().convertToFormat(red.format()), red);
    QPixmapCache::clear();
}

// The buttons for what does not fit in a menu bar or a toolbar read their pictures only once they are drawn: they
// are the style's own, at every size, in every mode, drawn or taken.
TEST(ShippedIcons, TheButtonsForWhatDoesNotFitShowTheStylesOwnPictures)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon own = fusion->standardIcon(which);
        const QIcon shown = QApplication::style()->standardIcon(which);
        EXPECT_FALSE(shown.isNull());
        for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(22, 22), QSize(40, 40)}) {
            for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                EXPECT_EQ(shown.actualSize(size, mode), own.actualSize(size, mode)) << which << size.width();
                EXPECT_EQ(shown.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage()) << which << mode;
                EXPECT_EQ(shown.pixmap(size, 2.0, mode).toImage(), own.pixmap(size, 2.0, mode).toImage()) << which;
                const auto drawn = [&](const QIcon& icon) {
                    QImage canvas(size + QSize(6, 2), QImage::Format_ARGB32_Premultiplied);
                    canvas.fill(Qt::transparent);
                    QPainter painter(&canvas);
                    icon.paint(&painter, canvas.rect(), Qt::AlignCenter, mode);
                    return canvas;
                };
                EXPECT_EQ(drawn(shown), drawn(own)) << which << size.width() << mode;
            }
        }
    }
}

} // namespace
