#include "tests/suite/support/time_out_watch.h"

#include "interfaces/comm_port.h"
#include "platform/files.h"
#include "platform/qt/profile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <bit>
#include <ostream>

namespace zenthra {
namespace {

const std::string kText = std::to_string(kTimedOut);

template <class Value>
std::string_view BytesOf(const Value& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

const std::int32_t kAsInteger = kTimedOut;
const double kAsDouble = kTimedOut;

/// Such as "mainFrame/terminal/response".
std::string PathOf(const QObject& object)
{
    QStringList names{object.objectName().isEmpty() ? object.metaObject()->className() : object.objectName()};
    for (const QObject* part = &object; (part = part->parent());) {
        if (!part->objectName().isEmpty())
            names.prepend(part->objectName());
    }
    return names.join('/').toStdString();
}

/// Where -99999999 stands as a number of its own, not as the start of a longer one.
std::size_t FindTimeOut(std::string_view text)
{
    for (std::size_t at = text.find(kText); at != std::string_view::npos; at = text.find(kText, at + 1)) {
        const std::size_t end = at + kText.size();
        if (end == text.size() || text[end] < '0' || text[end] > '9')
            return at;
    }
    return std::string_view::npos;
}

/// The value and a little on either side, so that a report says which of many lines it was.
std::string Around(std::string_view text)
{
    const std::size_t at = FindTimeOut(text);
    const std::size_t from = at > 30 ? at - 30 : 0;
    return std::string(text.substr(from, at - from + kText.size() + 30));
}

void AddItems(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& texts)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            texts += model.data(index, Qt::DisplayRole).toString();
            if (column == 0 && model.hasChildren(index))
                AddItems(model, index, texts);
        }
    }
}

/// What the widget itself shows; what its children show, they say themselves.
QStringList TextsOf(const QWidget& widget)
{
    QStringList texts;
    if (widget.isWindow())
        texts += widget.windowTitle();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget); edit && edit->echoMode() == QLineEdit::Normal)
        texts += edit->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts += label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts += button->text();
    else if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        texts += list->currentText();
        for (int item = 0; item < list->count(); ++item)
            texts += list->itemText(item);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model())
        AddItems(*view->model(), view->rootIndex(), texts);
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
        texts += plain->toPlainText();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(&widget))
        texts += rich->toPlainText();
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        texts += spin->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        texts += group->title();
    else if (const auto* progress = qobject_cast<const QProgressBar*>(&widget))
        texts += progress->text();
    else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts += tabs->tabText(tab);
    }
    return texts;
}

} // namespace

bool HoldsTimeOut(std::string_view text)
{
    return FindTimeOut(text) != std::string_view::npos;
}

bool HoldsTimeOutInAnyForm(std::string_view bytes)
{
    static_assert(std::endian::native == std::endian::little, "The settings files are little-endian.");
    return HoldsTimeOut(bytes) || bytes.find(BytesOf(kAsInteger)) != std::string_view::npos ||
           bytes.find(BytesOf(kAsDouble)) != std::string_view::npos;
}

std::vector<Sighting> TimeOutsShown()
{
    std::vector<Sighting> sightings;
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (!widget->isVisible())
            continue;
        for (const QString& text : TextsOf(*widget)) {
            if (const std::string shown = text.toStdString(); HoldsTimeOut(shown))
                sightings.push_back({PathOf(*widget), Around(shown)});
        }
    }
    std::ranges::sort(sightings);
    return sightings;
}

std::vector<Sighting> TimeOutsSaved(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files{CProfile("Ombrix").Path()};
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::vector<Sighting> sightings;
    for (const std::filesystem::path& file : files) {
        const std::string bytes = ReadFile(file).value_or("");
        if (HoldsTimeOutInAnyForm(bytes))
            sightings.push_back({file.filename().string(), HoldsTimeOut(bytes) ? Around(bytes) : "(binary)"});
    }
    return sightings;
}

void PrintTo(const Sighting& sighting, std::ostream* stream)
{
    *stream << sighting.place << ": \"" << sighting.text << '"';
}

} // namespace zenthra
