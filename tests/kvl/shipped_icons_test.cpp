#include "kvl/foundation/widgets/windows.h"

#include <QPixmapCache>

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

} // namespace
