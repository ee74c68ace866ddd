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

// The rows of the pieces copied and filled into an image in parts, each taken by whoever comes first, the window thread
// too, which waits only for the parts that others have begun.
struct Pieces {
    struct Piece {
        std::vector<QRect> rects; // in the image's pixels
        const uchar* from = nullptr;
        qsizetype fromLine = 0;
        QPoint corner; // of the picture in the image
        QRgb pixel = 0;
    };
    std::vector<Piece> pieces;
    uchar* to = nullptr;
    qsizetype toLine = 0;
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
            for (const Piece& piece : pieces) {
                for (const QRect& rect : piece.rects) {
                    for (int y = std::max(rect.top(), first); y < std::min(rect.bottom() + 1, end); ++y) {
                        uchar* line = to + y * toLine + rect.left() * 4;
                        if (piece.from)
                            std::memcpy(line,
                                        piece.from + (y - piece.corner.y()) * piece.fromLine +
                                            (rect.left() - piece.corner.x()) * 4,
                                        rect.width() * 4);
                        else
                            std::fill_n(reinterpret_cast<QRgb*>(line), rect.width(), piece.pixel);
                    }
                }
            }
            {
                const std::scoped_lock lock(mutex);
                ++done;
            }
            ended.notify_all();
        }
    }
};

// The image that the painter paints straight into, when the pieces may be written into it as they are: of their
// pixels, shifted only, and painted with nothing that would change them.
QImage* ImageOfPixels(QPainter& painter, const std::vector<ScreenPiece>& pieces)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    auto* image = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const QTransform& transform = painter.deviceTransform();
    const bool shifted = transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx()) &&
                         transform.dy() == std::round(transform.dy());
    const bool screen =
        image && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) &&
        image->devicePixelRatio() == 1 && image->isDetached();
    const bool plain = !painter.hasClipping() && painter.opacity() == 1 &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    const bool same = std::ranges::all_of(pieces, [](const ScreenPiece& piece) {
        return piece.picture ? piece.picture->format() == QImage::Format_RGB32 && piece.picture->devicePixelRatio() == 1
                             : piece.colour.alpha() == 255;
    });
    return PagePicture::Helpers() > 0 && shifted && screen && plain && same ? image : nullptr;
}

} // namespace

void PaintPieces(QPainter& painter, const std::vector<ScreenPiece>& pieces)
{
    QImage* image = ImageOfPixels(painter, pieces);
    if (!image) {
        for (const ScreenPiece& piece : pieces)
            piece.picture ? painter.drawImage(piece.rect.topLeft(), *piece.picture)
                          : painter.fillRect(piece.rect, piece.colour);
        return;
    }
    const QPoint shift(int(painter.deviceTransform().dx()), int(painter.deviceTransform().dy()));
    QRegion shown = image->rect();
    if (const QRegion clip = painter.paintEngine()->systemClip(); !clip.isEmpty())
        shown &= clip;
    const auto job = std::make_shared<Pieces>();
    QRect reach;
    for (const ScreenPiece& piece : pieces) {
        const QRect rect = piece.picture ? QRect(piece.rect.topLeft(), piece.picture->size()) : piece.rect;
        const QRegion region = shown & rect.translated(shift);
        Pieces::Piece& added = job->pieces.emplace_back(Pieces::Piece{{region.begin(), region.end()}});
        if (piece.picture) {
            added.from = piece.picture->constBits();
            added.fromLine = piece.picture->bytesPerLine();
            added.corner = rect.topLeft() + shift;
        } else {
            added.pixel = piece.colour.rgba();
        }
        reach |= region.boundingRect();
    }
    if (reach.isEmpty())
        return;
    job->to = image->bits();
    job->toLine = image->bytesPerLine();
    job->top = reach.top();
    job->rows = reach.height();
    job->count = (MostHelpers + 1) * BandsForEach;
    Painters& shared = SharedPainters();
    for (int helper = 0; helper < std::min(PagePicture::Helpers(), shared.Count()); ++helper)
        shared.Give([job](KeptFonts&) { job->Run(); });
    job->Run();
    std::unique_lock lock(job->mutex);
    job->ended.wait(lock, [&] { return job->done == job->count; });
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
