#include <QApplication>
#include <QLabel>

// The least that a Qt program with a window does: the yardstick for Lanternova's start.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window("Hello");
    window.show();
    return application.exec();
}
