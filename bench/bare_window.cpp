#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

// The least that a Qt program with a main window does: the yardstick for Lanternova's start.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit", &application, &QApplication::quit);
    window.show();
    return application.exec();
}
