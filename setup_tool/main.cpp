/*
 * Starts the program: the Qt objects are constructed before the tool application and, as locals,
 * destroyed after it, and events are processed only if InitInstance succeeds.
 */
#include "platform/qt/dialog_prompter.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/font_warm_up.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/tools.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const zenthra::CFontWarmUp fonts;
    QApplication::setApplicationName("Ombrix");
    const zenthra::CQtEventLoop eventLoop;
    const zenthra::CDialogPrompter prompter;

    zenthra::COmbrixApp ombrix(zenthra::OmbrixTools());
    return ombrix.InitInstance() ? QApplication::exec() : EXIT_FAILURE;
}
