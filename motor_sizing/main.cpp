/*
 * Builds the helpers and the main dialog as locals of main() and runs Qt's event loop until it
 * quits.
 */
#include "motor_sizing/windows/parvex_dialog.h"
#include "platform/qt/dialog_prompter.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/font_warm_up.h"
#include "platform/qt/modal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Comes first, since Qt needs it before any widget, and so is destroyed last.
    const QApplication application(argc, argv);
    const zenthra::CFontWarmUp fonts;
    QApplication::setApplicationName("Parvex");
    QApplication::setApplicationVersion(PARVEX_VERSION);
    const zenthra::CQtEventLoop eventLoop;
    const zenthra::CDialogPrompter prompter;

    zenthra::CParvexDlg dialog;
    zenthra::SetMainWindow(&dialog);
    dialog.show();
    return QApplication::exec();
}
