#include "kvl/foundation/widgets/kept_pictures.h"

#include "kvl/foundation/widgets/whole_pixels.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Kilobytes of pictures: the twenty rows of a wide list take about five hundred.
constexpr int KeptKilobytes = 4096;

bool keeping = false;

// A part's pixels as the colour that most of them have, and the box of the others, at its place in the part.
struct Pixels {
    QRgb fill;
    QPoint at;
    QImage box;
};

QCache<PaintedLook, Pixels>& Kept()
{
    static QCache<PaintedLook, Pixels> kept(KeptKilobytes);
    return kept;
}

// The part's pixels on the device, kept as the colour of its first and the box of those of other colours: a row of a
// list is mostly its colour, around its texts. Each line is compared with one of that colour a run at a time.
Pixels KeptOf(const QImage& image, const QRect& rect)
{
    constexpr int Run = 16;
    const QRgb fill = image.pixel(rect.topLeft());
    const std::vector<QRgb> plain(std::size_t(rect.width()), fill);
    const auto same = [&](const QRgb* from, int pixels) {
        return std::memcmp(from, plain.data(), std::size_t(pixels) * sizeof(QRgb)) == 0;
    };
    int top = rect.bottom() + 1, bottom = rect.top() - 1, left = rect.right() + 1, right = rect.left() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (same(line + rect.left(), rect.width()))
            continue;
        int first = rect.left();
        while (first + Run <= rect.right() + 1 && same(line + first, Run))
            first += Run;
        while (line[first] == fill)
            ++first;
        int last = rect.right();
        while (last + 1 - Run >= first && same(line + last + 1 - Run, Run))
            last -= Run;
        while (line[last] == fill)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top > bottom)
        return {fill, {}, {}};
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    return {fill, box.topLeft() - rect.topLeft(), image.copy(box)};
}

} // namespace

void PaintedLook::AddStyle(const QStyle& style)
{
    const auto* proxy = qobject_cast<const QProxyStyle*>(&style);
    numbers.insert(numbers.end(), {qint64(&style), qint64(style.metaObject()),
                                   qint64(proxy && proxy->baseStyle() ? proxy->baseStyle()->metaObject() : nullptr)});
}

void PaintedLook::AddColours(const QPalette& palette)
{
    // The colours of the palette last given, which the parts of a window share: palettes of one key are equal.
    thread_local qint64 lastKey = 0;
    thread_local std::vector<qint64> colours;
    if (colours.empty() || palette.cacheKey() != lastKey) {
        colours.clear();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                colours.push_back(
                    qint64(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba64()));
        }
        lastKey = palette.cacheKey();
    }
    numbers.insert(numbers.end(), colours.begin(), colours.end());
}

void PaintOrLay(QPainter* painter, const QRect& rect, PaintedLook look, const std::function<void()>& paint)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread() || keeping)
        return paint();
    const DevicePixels device = DevicePixelsOf(painter, rect);
    const std::optional<QRgb> under = device.image ? UniformColour(*device.image, device.rect) : std::nullopt;
    // Over a colour that shows through, the picture would be blended over it once more where it is laid.
    if (!under || qAlpha(*under) != 255)
        return paint();
    look.numbers.insert(look.numbers.end(),
                        {qint64(*under), qint64(device.image->format()), qint64(painter->renderHints()), rect.width(),
                         rect.height(), qint64(device.image->devicePixelRatio() * 1000)});
    if (const Pixels* pixels = Kept().object(look)) {
        painter->fillRect(rect, QColor::fromRgba(pixels->fill));
        if (!pixels->box.isNull())
            painter->drawImage(rect.topLeft() + pixels->at, pixels->box);
        return;
    }
    const bool whole = PaintsWholeRect(painter, rect, device.rect);
    keeping = whole;
    paint();
    keeping = false;
    if (whole) {
        auto pixels = std::make_unique<Pixels>(KeptOf(*device.image, device.rect));
        pixels->box.setDevicePixelRatio(1);
        const int cost = std::max(1, int(pixels->box.sizeInBytes() / 1024));
        Kept().insert(std::move(look), pixels.release(), cost);
    }
}
