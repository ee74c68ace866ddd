#include "kvl/reports/page_picture.h"

#include "kvl/platform/worker.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

// More contend for the one heap, and for Qt's fonts, with each other and with the window thread, more than they help.
constexpr int MostHelpers = 2;
// Twice as many bands as painters, so that one that is slow to start, or has a band of many texts, leaves more of
// them to the others.
constexpr int BandsForEach = 2;

// The fonts of a painter's last picture, with the texts that it measured and laid out for it.
using KeptFonts = std::optional<ReportFonts>;
using Job = std::function<void(KeptFonts&)>;

// The threads that paint pages ahead, kept from one picture to the next: each keeps the fonts and glyphs that it has
// loaded, which a new thread would load again, taking longer than its share of the page; and the texts of the page
// laid out, which the page's next picture paints again. All threads share one heap, whose lock they would otherwise
// take turns at, with the window thread too.
class Painters {
public:
    explicit Painters(int count)
    {
        for (int thread = 0; thread < count; ++thread) {
            try {
                threads.push_back(StartWork([this] { Serve(); }));
            } catch (const std::system_error&) {
                break; // fewer helpers
            }
        }
    }

    ~Painters()
    {
        {
            const std::scoped_lock lock(mutex);
            ending = true;
        }
        given.notify_all();
        threads.clear();
    }

    int Count() const { return int(threads.size()); }

    void Give(Job job)
    {
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        given.notify_one();
    }

private:
    void Serve()
    {
        KeptFonts fonts; // goes before the thread, and its fonts
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                given.wait(lock, [this] { return ending || !jobs.empty(); });
                if (jobs.empty())
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job(fonts);
        }
    }

    std::mutex mutex;
    std::condition_variable given;
    std::deque<Job> jobs;
    bool ending = false;
    std::vector<Worker<void>> threads; // last: they end before what they serve from
};

Painters* painters = nullptr;

Painters& SharedPainters()
{
    if (!painters) {
        painters = new Painters(PagePicture::Helpers());
        // While the application still stands: the fonts that each thread holds go with it.
        qAddPostRoutine([] { delete std::exchange(painters, nullptr); });
    }
    return *painters;
}

} // namespace

struct PagePicture::Bands {
    Bands(int page, double pixelsPerInch)
        : content(page),
          pixelsPerInch(pixelsPerInch),
          image(PagePictureFits(pixelsPerInch) ? QImage(PageImageSize(pixelsPerInch), QImage::Format_RGB32) : QImage()),
          pixels(image.bits()),
          count(std::min((MostHelpers + 1) * BandsForEach, image.height())),
          height(count > 0 ? (image.height() + count - 1) / count : 0) // none when a picture so large cannot be had
    {
    }

    // Takes the next band that none has taken, until none is left: in the fonts kept from the painter's last picture
    // where they are the same.
    void Paint(KeptFonts& kept)
    {
        if (next >= count)
            return;
        if (!kept || !MadeFrom(*kept, content.fonts, content.inColor))
            kept.emplace(content.fonts, content.inColor);
        // The same pixels: each band's painter keeps to its band.
        QImage canvas(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&canvas);
        for (int band = next++; band < count; band = next++)
            PaintBands(painter, *kept, band, band + 1);
    }

    // Takes the bands that none has taken and paints them in one go. False when none had been taken by the helpers
    // that there are.
    bool PaintRest(const ReportFonts& fonts, bool helped)
    {
        const int first = next.exchange(count);
        if (first >= count)
            return true;
        if (first == 0 && helped) {
            Painted(count);
            return false;
        }
        QImage canvas(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&canvas);
        PaintBands(painter, fonts, first, count);
        return true;
    }

    void PaintBands(QPainter& painter, const ReportFonts& fonts, int first, int end)
    {
        try {
            if (!stop) {
                const QRect rows = QRect(0, first * height, image.width(), (end - first) * height) & image.rect();
                painter.setClipRect(rows);
                painter.fillRect(rows, Qt::white);
                PaintRows(painter, content, fonts, pixelsPerInch, rows.top(), rows.bottom() + 1);
            }
        } catch (...) {
            failed = true;
        }
        Painted(end - first);
    }

    void Painted(int bands)
    {
        {
            const std::scoped_lock lock(mutex);
            done += bands;
        }
        ended.notify_all();
    }

    const PageContent content;
    const double pixelsPerInch;
    QImage image;
    uchar* const pixels;
    const int count;
    const int height;
    std::atomic<int> next = 0;
    std::atomic<bool> stop = false;
    std::atomic<bool> failed = false;
    std::mutex mutex;
    std::condition_variable ended;
    int done = 0;
};

namespace {

// The rows of a picture copied into an image in parts, each taken by whoever comes first, the window thread too, which
// waits only for the parts that others have begun.
struct Copy {
    const uchar* from;
    qsizetype fromLine;
    uchar* to;
    qsizetype toLine;
    std::vector<QRect> rects; // in the image's pixels, and the shift from the picture's
    QPoint shift;
    int top = 0;
    int rows = 0;
    int count = 0;
    std::atomic<int> next = 0;
    std::mutex mutex;
    std::condition_variable ended;
    int done = 0;

    void Run()
    {
        for (int part = next++; part < count; part = next++) {
            const int first = top + rows * part / count;
            const int end = top + rows * (part + 1) / count;
            for (const QRect& rect : rects) {
                for (int y = std::max(rect.top(), first); y < std::min(rect.bottom() + 1, end); ++y)
                    std::memcpy(to + y * toLine + rect.left() * 4,
                                from + (y - shift.y()) * fromLine + (rect.left() - shift.x()) * 4, rect.width() * 4);
            }
            {
                const std::scoped_lock lock(mutex);
                ++done;
            }
            ended.notify_all();
        }
    }
};

} // namespace

void DrawPagePicture(QPainter& painter, QPoint at, const QImage& picture)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    auto* image = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const QTransform& transform = painter.deviceTransform();
    const bool samePixels =
        image && picture.format() == QImage::Format_RGB32 &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) &&
        picture.devicePixelRatio() == 1 && image->devicePixelRatio() == 1;
    const bool shifted = transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx()) &&
                         transform.dy() == std::round(transform.dy());
    if (PagePicture::Helpers() == 0 || !samePixels || !shifted || !image->isDetached() || painter.hasClipping() ||
        painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return painter.drawImage(at, picture);
    const auto copy = std::make_shared<Copy>();
    copy->shift = at + QPoint(int(transform.dx()), int(transform.dy()));
    QRegion region = QRegion(QRect(copy->shift, picture.size())) & image->rect();
    if (const QRegion clip = engine->systemClip(); !clip.isEmpty())
        region &= clip;
    if (region.isEmpty())
        return;
    copy->from = picture.constBits();
    copy->fromLine = picture.bytesPerLine();
    copy->to = image->bits();
    copy->toLine = image->bytesPerLine();
    copy->rects.assign(region.begin(), region.end());
    copy->top = region.boundingRect().top();
    copy->rows = region.boundingRect().height();
    copy->count = (MostHelpers + 1) * BandsForEach;
    Painters& shared = SharedPainters();
    for (int helper = 0; helper < std::min(PagePicture::Helpers(), shared.Count()); ++helper)
        shared.Give([copy](KeptFonts&) { copy->Run(); });
    copy->Run();
    std::unique_lock lock(copy->mutex);
    copy->ended.wait(lock, [&] { return copy->done == copy->count; });
}

int PagePicture::Helpers()
{
    static const int helpers = std::clamp(QThread::idealThreadCount() - 1, 0, MostHelpers);
    return helpers;
}

PagePicture::PagePicture(int page, double pixelsPerInch, int helpers)
    : bands(std::make_shared<Bands>(page, pixelsPerInch))
{
    if (helpers == 0)
        return;
    Painters& shared = SharedPainters();
    for (int helper = 0; helper < std::min(helpers, shared.Count()); ++helper, helped = true)
        shared.Give([bands = bands](KeptFonts& fonts) { bands->Paint(fonts); });
}

PagePicture::~PagePicture()
{
    bands->stop = true;
}

double PagePicture::PixelsPerInch() const
{
    return bands->pixelsPerInch;
}

QImage PagePicture::Take()
{
    // What no helper has begun is painted here in one go, in the window thread's fonts with what they have measured
    // (unless the report's fonts have changed since); a page that none has begun is better painted straight.
    bool begun = true;
    if (bands->next < bands->count) {
        const std::shared_ptr<const ReportFonts> current = CurrentReportFonts();
        std::optional<ReportFonts> own;
        begun = bands->PaintRest(MadeFrom(*current, bands->content.fonts, bands->content.inColor)
                                     ? *current
                                     : own.emplace(bands->content.fonts, bands->content.inColor),
                                 helped);
    }
    std::unique_lock lock(bands->mutex);
    bands->ended.wait(lock, [this] { return bands->done == bands->count; });
    return begun && !bands->failed ? std::exchange(bands->image, {}) : QImage();
}
