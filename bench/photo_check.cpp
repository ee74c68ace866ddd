// The photo check on a folder of photos, for a measure of its memory: photo-check FOLDER [BUDGET_MB].
// With "make" first it fills the folder instead: photo-check make FOLDER COUNT SIDE [progressive]. Progressive ones
// are of one colour, coded in several scans: small on the disk, and all the larger to decode.

#include "kvl/foundation/files/photo_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if ((arguments.size() == 4 || arguments.size() == 5) && arguments[0] == "make") {
        const bool progressive = arguments.value(4) == "progressive";
        QImage picture(arguments[3].toInt(), arguments[3].toInt(), QImage::Format_RGB32);
        picture.fill(qRgb(40, 90, 160));
        for (int y = 0; y < picture.height() && !progressive; ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
        QDir().mkpath(arguments[1]);
        for (int photo = 0; photo < arguments[2].toInt(); ++photo) {
            QImageWriter writer(QDir(arguments[1]).filePath(QString("Scout%1.jpg").arg(photo, 3, 10, QChar('0'))));
            writer.setProgressiveScanWrite(progressive);
            if (!writer.write(picture))
                return 1;
        }
        return 0;
    }
    if (arguments.isEmpty())
        return 2;
    if (arguments.size() > 1)
        PhotoCheckMemory = arguments[1].toLongLong() << 20;
    QStringList paths;
    for (const QString& name : QDir(arguments[0]).entryList({"*.jpg", "*.bmp", "*.gif"}, QDir::Files, QDir::Name))
        paths << QDir(arguments[0]).filePath(name);
    QElapsedTimer timer;
    timer.start();
    const qsizetype broken = BrokenPhotos(paths).size();
    std::printf("%lld photos, %lld broken, %lld ms\n", qlonglong(paths.size()), qlonglong(broken),
                qlonglong(timer.elapsed()));
    return broken == 0 ? 0 : 1;
}
