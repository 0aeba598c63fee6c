// Preloaded into a program, this keeps the file that $ZENTHRA_PROBE names up to date with what is on the
// screen, so that a test knows where to click and what it would read there. It only looks; input comes
// through X.

#include "interfaces/dig.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <fstream>

namespace {

/// The event loop from which the program is pumping, in a pause or an exchange.
thread_local int g_pumpingLoop = -1;

bool IsProgramBusy()
{
    return g_pumpingLoop == QThread::currentThread()->loopLevel();
}

class CScreenReading {
public:
    CScreenReading()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            const QWindow* window = widget->window()->windowHandle();
            if (widget->isVisible() && window && window->isExposed())
                AddWidget(*widget);
        }
    }

    std::string Json() const { return QJsonDocument(m_things).toJson().toStdString(); }

private:
    static QString TextOf(const QWidget& widget)
    {
        for (const char* property : {"plainText", "currentText", "text", "windowTitle"}) {
            if (const QVariant text = widget.property(property); text.isValid())
                return text.toString();
        }
        return {};
    }

    /// The points of its first line.
    static QString TextOf(zenthra::IDig& chart)
    {
        std::int16_t count = 0;
        static_cast<void>(chart.get_m_nTotalPointNumber(count));
        QStringList points;
        double value = 0;
        for (std::int16_t point = 0; point < count && chart.get_m_nPointValue(0, point, value).Succeeded();
             ++point)
            points += QString::number(value);
        return points.join(' ');
    }

    void AddWidget(QWidget& widget)
    {
        Add(widget.objectName(), widget, widget.rect(), TextOf(widget), widget.isEnabled());
        if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
            for (QAction* item : menu->actions())
                Add(item->objectName(), widget, menu->actionGeometry(item), item->text(), item->isEnabled());
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
            for (QAction* title : bar->actions()) {
                for (const QAction* item : title->menu() ? title->menu()->actions() : QList<QAction*>())
                    Add("menu of " + item->objectName(), widget, bar->actionGeometry(title), title->text());
            }
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                Add(tabs->parent()->objectName() + ' ' + tabs->tabText(tab), widget, tabs->tabRect(tab), {});
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
            AddRows(*view, {});
        } else if (auto* chart = dynamic_cast<zenthra::IDig*>(&widget)) {
            Add("curve", widget, widget.rect(), TextOf(*chart));
        } else if (widget.inherits("QPushButton")) {
            Add("button " + TextOf(widget).remove('&'), widget, widget.rect(), {}, widget.isEnabled());
        }
    }

    /// A row goes by its first cell, and its text is that of the second.
    void AddRows(const QAbstractItemView& view, const QModelIndex& parent)
    {
        for (int row = 0; !view.inherits("QHeaderView") && row < view.model()->rowCount(parent); ++row) {
            const QModelIndex cell = view.model()->index(row, 0, parent);
            const QRect place = view.visualRect(cell) & view.viewport()->rect();
            Add("row " + cell.data().toString(), *view.viewport(), place,
                cell.siblingAtColumn(1).data().toString());
            if (view.inherits("QTreeView"))
                AddRows(view, cell);
        }
    }

    void Add(const QString& name, const QWidget& widget, const QRect& place, const QString& text,
             bool enabled = true)
    {
        if (name.isEmpty() || place.isEmpty())
            return;
        const QPoint corner = widget.mapToGlobal(place.topLeft());
        // What lies behind a modal dialog is out of reach, and may have the same names.
        const QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && widget.window() != dialog && widget.window() != QApplication::activePopupWidget())
            return;
        m_things[name] =
            QJsonObject{{"place", QJsonArray{corner.x(), corner.y(), place.width(), place.height()}},
                        {"text", text},
                        {"ready", enabled && !IsProgramBusy()},
                        {"focus", widget.hasFocus()}};
    }

    QJsonObject m_things;
};

void WriteReading()
{
    const std::string path = qgetenv("ZENTHRA_PROBE").toStdString();
    std::ofstream(path + ".new") << CScreenReading().Json();
    std::filesystem::rename(path + ".new", path);
}

void StartWatching()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, WriteReading);
    QMetaObject::invokeMethod(
        timer, [timer] { timer->start(100); }, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatching)

// Takes the place of Qt's own, and does the same.
void QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    const QScopedValueRollback pumping(g_pumpingLoop, QThread::currentThread()->loopLevel());
    QAbstractEventDispatcher::instance()->processEvents(flags);
}
