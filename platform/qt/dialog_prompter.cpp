/*
 * Shows message, file, colour, font and printer dialogs on the GUI thread and hands the user's
 * answer back to the calling thread. Each public method packs its dialog into a function object
 * and passes it to OnGuiThread() with the reply that means "declined". That method sends it
 * through the message window and waits for the outcome. The dialogs are made without a parent,
 * inside the function object, and RunModal() finds them an owner.
 */
#include "platform/qt/dialog_prompter.h"

#include "platform/qt/convert.h"
#include "platform/qt/modal.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace zenthra {
namespace {

QMessageBox::Icon ToQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Stop: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

// An unlisted value gets a lone OK button, so the box can still be closed.
QMessageBox::StandardButtons ToQt(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

Answer RunMessageBox(const MessagePrompt& prompt)
{
    const QString caption =
        prompt.caption.empty() ? QApplication::applicationName() : ToQString(prompt.caption);
    QMessageBox box(ToQt(prompt.icon), caption, ToWidgetText(prompt.text), ToQt(prompt.buttons));
    // Texts quote motors and web servers, whose words are not markup.
    box.setTextFormat(Qt::PlainText);
    switch (RunModal(box)) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Cancel has no case of its own and ends here, so what it means depends on the set of buttons
    // that was offered.
    default: return DecliningAnswer(prompt.buttons);
    }
}

std::optional<std::filesystem::path> RunFileDialog(const FilePrompt& prompt)
{
    const bool saving = prompt.mode == FilePrompt::Mode::Save;
    QFileDialog dialog(nullptr, ToQString(prompt.caption), ToQString(prompt.start.string()),
                       ToQString(prompt.filter));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening accepts one existing file.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(ToQString(prompt.defaultExtension));
    // An accepted dialog with an empty selection counts as declined, which also keeps constFirst()
    // below from reading an empty list.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

// Runs the dialog by way of the message window and returns its reply, or the declined one when
// Send() reports failure. A Reply must be copyable, since it is copied into the shared slot and
// out again.
template <class Reply, class Dialog>
Reply CDialogPrompter::OnGuiThread(Reply declined, Dialog dialog)
{
    // The message shares ownership of the slot, so the slot exists for as long as either the
    // message or this call needs it.
    const auto reply = std::make_shared<Reply>(declined);
    return m_window.Send([reply, dialog] { *reply = dialog(); }) ? *reply : declined;
}

Answer CDialogPrompter::Ask(const MessagePrompt& prompt)
{
    // The prompt is captured by value, so the function object does not depend on the caller's
    // reference.
    return OnGuiThread(DecliningAnswer(prompt.buttons), [prompt] { return RunMessageBox(prompt); });
}

std::optional<std::filesystem::path> CDialogPrompter::ChooseFile(const FilePrompt& prompt)
{
    return OnGuiThread(std::optional<std::filesystem::path>(), [prompt] { return RunFileDialog(prompt); });
}

std::optional<std::uint32_t> CDialogPrompter::ChooseColor(std::uint32_t initial)
{
    return OnGuiThread(std::optional<std::uint32_t>(), [initial] {
        QColorDialog dialog(ToQColor(initial));
        // The colour is read after RunModal() has returned but while the dialog still exists; a
        // cancelled dialog gives nothing rather than the initial colour.
        return RunModal(dialog) == QDialog::Accepted ? std::optional(FromQColor(dialog.selectedColor()))
                                                     : std::nullopt;
    });
}

std::optional<FontDescription> CDialogPrompter::ChooseFont(const FontDescription& initial)
{
    return OnGuiThread(std::optional<FontDescription>(), [initial] {
        QFontDialog dialog(ToQFont(initial));
        return RunModal(dialog) == QDialog::Accepted ? std::optional(FromQFont(dialog.selectedFont()))
                                                     : std::nullopt;
    });
}

bool CDialogPrompter::ChoosePrinter(QPrinter& printer)
{
    // An accepted dialog puts its settings into the caller's own printer, so a bool is enough of a
    // reply.
    return OnGuiThread(false, [&printer] {
        QPrintDialog dialog(&printer);
        return RunModal(dialog) == QDialog::Accepted;
    });
}

} // namespace zenthra
