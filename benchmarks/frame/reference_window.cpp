// The reference for Ombrix's start-up: the least that a program of its kind shows, a main window with a menu,
// a toolbar and a line of text.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    QAction* exit = file->addAction("E&xit", &window, &QWidget::close);
    window.addToolBar("Standard")->addAction(exit);
    window.setCentralWidget(new QLabel("Ready"));
    window.resize(750, 600);
    window.show();
    return QApplication::exec();
}
