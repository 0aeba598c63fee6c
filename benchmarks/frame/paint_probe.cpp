// Preloaded into a program, this ends it as soon as a window of the class that $PAINT_PROBE_CLASS names is
// painted and on the screen. The program's run time is then its start-up time.

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

void ExitOnceShown()
{
    // The display answers only when it has drawn what was sent before.
    QCursor::pos();
    std::_Exit(EXIT_SUCCESS);
}

class CPaintProbe final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits(m_class.constData()))
            QTimer::singleShot(0, ExitOnceShown);
        return false;
    }

    const QByteArray m_class = qgetenv("PAINT_PROBE_CLASS");
};

void InstallProbe()
{
    qApp->installEventFilter(new CPaintProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
