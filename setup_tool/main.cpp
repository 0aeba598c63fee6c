#include "platform/qt/dialog_prompter.h"
#include "platform/qt/event_loop.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/tools.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Ombrix");
    const zenthra::CQtEventLoop eventLoop;
    const zenthra::CDialogPrompter prompter;

    zenthra::COmbrixApp ombrix(zenthra::OmbrixTools());
    return ombrix.InitInstance() ? QApplication::exec() : EXIT_FAILURE;
}
