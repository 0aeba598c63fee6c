/*
 * Finds the time-out value where it must not turn up: in the text of visible widgets and in files
 * under given folders. Both searches yield sightings, each with a place, an excerpt and a count. A
 * sighting alone proves nothing, as an earlier input may have left it, so callers compare two
 * moments. For widgets they take TimeOutsShown before and after and pass both to NewSightings; for
 * files a CWrites, made before the work, remembers the state of each file and TimeOuts looks at
 * what has changed.
 */
#include "tests/suite/support/time_out_watch.h"

#include "interfaces/comm_port.h"
#include "platform/files.h"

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

#include <sys/stat.h>

namespace zenthra {
namespace {

const std::string kText = std::to_string(kTimedOut);

// The view points into `value` itself, so it must not outlive it. The two constants below last as
// long as the program.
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
    // An object without a name goes by its class, and parents without a name are left out.
    // Different widgets can therefore share a path, which is why NewSightings adds up counts by
    // place.
    QStringList names{object.objectName().isEmpty() ? object.metaObject()->className() : object.objectName()};
    for (const QObject* part = &object; (part = part->parent());) {
        if (!part->objectName().isEmpty())
            names.prepend(part->objectName());
    }
    return names.join('/').toStdString();
}

/// Where -99999999 stands as a number of its own, not as the start of a longer one.
std::size_t FindTimeOut(std::string_view text, std::size_t from = 0)
{
    for (std::size_t at = text.find(kText, from); at != std::string_view::npos;
         at = text.find(kText, at + 1)) {
        const std::size_t end = at + kText.size();
        // A digit behind it makes it another number: "-999999990" does not count, but
        // "-99999999.5" does. What stands in front is not looked at.
        if (end == text.size() || text[end] < '0' || text[end] > '9')
            return at;
    }
    return std::string_view::npos;
}

/// How often -99999999 stands in `text`, and the last of them with a little on either side, so that a
/// report says which of many lines it was.
Sighting Find(std::string place, std::string_view text)
{
    Sighting sighting{std::move(place), {}, 0};
    std::size_t last = std::string_view::npos;
    for (std::size_t at = FindTimeOut(text); at != std::string_view::npos; at = FindTimeOut(text, at + 1)) {
        last = at;
        ++sighting.count;
    }
    if (sighting.count > 0) {
        // With the last one at 50, the excerpt starts at 20 and has 69 characters: 30 before, 9 of
        // the number and 30 after. Near either end of the text it is shorter.
        const std::size_t from = last > 30 ? last - 30 : 0;
        sighting.text = text.substr(from, last - from + kText.size() + 30);
    }
    return sighting;
}

void AddItems(const QAbstractItemModel& model, const QModelIndex& parent, QStringList& texts)
{
    // Walks the model and not the view, so rows that are scrolled away or folded up count too.
    // Children are sought under column 0 alone, where Qt models keep them by convention.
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
    // A field in another echo mode, such as one for a password, does not show its text as it is,
    // so it adds nothing.
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget);
        edit && edit->echoMode() == QLineEdit::Normal)
        texts += edit->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts += label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts += button->text();
    else if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        // The current text is taken as well as the items because an editable box can show text
        // that is in no item. A selected item thus counts twice, before and after alike.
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

/// In the file from byte `from` on.
std::optional<Sighting> FindInFile(const std::filesystem::path& file, std::size_t from)
{
    // A file that cannot be read counts as empty and gives no sighting.
    const std::string bytes = ReadFile(file).value_or("");
    // The file may have shrunk below `from`, and substr throws when it starts past the end.
    const std::string_view written = std::string_view(bytes).substr(std::min(from, bytes.size()));
    // The search for text comes first because it can give an excerpt and a count; the binary forms
    // yield just a note.
    if (Sighting sighting = Find(file.filename().string(), written); sighting.count > 0)
        return sighting;
    if (HoldsTimeOutInAnyForm(written))
        return Sighting{file.filename().string(), "(in binary)"};
    return std::nullopt;
}

} // namespace

bool HoldsTimeOut(std::string_view text)
{
    return FindTimeOut(text) != std::string_view::npos;
}

bool HoldsTimeOutInAnyForm(std::string_view bytes)
{
    static_assert(std::endian::native == std::endian::little, "The settings files are little-endian.");
    // The binary forms are matched at any offset. As a 32-bit integer, -99999999 is the bytes 01
    // 1F 0A FA.
    return HoldsTimeOut(bytes) || bytes.find(BytesOf(kAsInteger)) != std::string_view::npos ||
           bytes.find(BytesOf(kAsDouble)) != std::string_view::npos;
}

std::vector<Sighting> TimeOutsShown()
{
    std::vector<Sighting> sightings;
    for (const QWidget* widget : QApplication::allWidgets()) {
        // A widget is also invisible when a parent is hidden. A value on a hidden page is
        // therefore found once the page is shown, and is new at that moment.
        if (!widget->isVisible())
            continue;
        for (const QString& text : TextsOf(*widget)) {
            if (Sighting sighting = Find(PathOf(*widget), text.toStdString()); sighting.count > 0)
                sightings.push_back(std::move(sighting));
        }
    }
    return sightings;
}

std::vector<Sighting> NewSightings(const std::vector<Sighting>& before, const std::vector<Sighting>& now)
{
    std::map<std::string, int> counts;
    for (const Sighting& sighting : before)
        counts[sighting.place] += sighting.count;
    std::vector<Sighting> news;
    for (const Sighting& sighting : now) {
        // Each sighting uses up what was there before in its place; an unknown place starts at 0.
        // With 2 before, and now one sighting of 1 and another of 2, the first leaves 1 and the
        // second is news. A value that only moved within its place is not.
        int& count = counts[sighting.place];
        if (sighting.count > count)
            news.push_back(sighting);
        count = std::max(count - sighting.count, 0);
    }
    return news;
}

std::vector<Sighting> TimeOutsSaved(const std::vector<std::filesystem::path>& folders)
{
    std::vector<Sighting> sightings;
    for (const std::filesystem::path& folder : folders) {
        // With the error code, a folder that does not exist gives no entries instead of an
        // exception.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            if (!entry.is_regular_file())
                continue;
            if (std::optional<Sighting> sighting = FindInFile(entry.path(), 0))
                sightings.push_back(std::move(*sighting));
        }
    }
    return sightings;
}

// The parameter has been moved from by the time m_before is set, so StatesIn reads the member.
// This needs m_folders to be declared before m_before in the class.
CWrites::CWrites(std::vector<std::filesystem::path> folders)
    : m_folders(std::move(folders)), m_before(StatesIn(m_folders))
{
}

std::vector<Sighting> CWrites::TimeOuts() const
{
    std::vector<Sighting> sightings;
    for (const auto& [file, state] : StatesIn(m_folders)) {
        const auto before = m_before.find(file);
        // The same modification time means that the file was not written, so an old value in it is
        // not reported.
        if (before != m_before.end() && before->second.modified == state.modified)
            continue;
        // A file that grew under the same inode was appended to: from 100 to 140 bytes, only the
        // last 40 are searched, and older lines are not blamed on this input. A file that is new,
        // replaced or not longer is searched from its start.
        const bool isAppended = before != m_before.end() && before->second.inode == state.inode &&
                                before->second.size < state.size;
        if (std::optional<Sighting> sighting = FindInFile(file, isAppended ? before->second.size : 0))
            sightings.push_back(std::move(*sighting));
    }
    return sightings;
}

std::map<std::filesystem::path, CWrites::State>
CWrites::StatesIn(const std::vector<std::filesystem::path>& folders)
{
    std::map<std::filesystem::path, State> states;
    for (const std::filesystem::path& folder : folders) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            struct stat status {};
            // The inode is what tells a replaced file from one that was written further; a
            // directory entry does not offer it, hence stat. A file that stat cannot reach is left
            // out.
            if (entry.is_regular_file() && stat(entry.path().c_str(), &status) == 0)
                states[entry.path()] = {status.st_ino, entry.file_size(), entry.last_write_time()};
        }
    }
    return states;
}

// GoogleTest finds this by its name and namespace, and uses it to print sightings in failure
// messages. The text is that of the last occurrence, so the others are given as a number.
void PrintTo(const Sighting& sighting, std::ostream* stream)
{
    *stream << sighting.place << ": \"" << sighting.text << '"';
    if (sighting.count > 1)
        *stream << " and " << sighting.count - 1 << " more";
}

} // namespace zenthra
