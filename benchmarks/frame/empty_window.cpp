// The reference for Ombrix's start-up: the least that a program with a main window does.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(750, 600);
    window.show();
    return QApplication::exec();
}
