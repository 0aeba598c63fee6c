/*
 * Carries values between the page's fields and the buttons it was given, calling Invoke with
 * property ids. The fields are loaded from the first object when the page is shown, and Apply
 * writes them to each object that is a button. EditButtonProperties puts the page into a modal
 * dialog for a single button.
 */
#include "controls/button/property_page.h"

#include "platform/qt/convert.h"
#include "platform/qt/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zenthra {
namespace {

// Empty when the call fails or the value does not convert; LoadFields then leaves that field as it
// is.
template <class T>
std::optional<T> ReadProperty(IkButton& button, DispId id)
{
    Variant value;
    return button.Invoke(id, InvokeKind::Get, {}, &value).Succeeded() ? VariantAs<T>(value) : std::nullopt;
}

} // namespace

void CkButtonPage::showEvent(QShowEvent* event)
{
    // Not when a minimised window comes back, which would lose what was typed.
    if (!event->spontaneous())
        LoadFields();
}

void CkButtonPage::LoadFields()
{
    auto* button = m_objects.empty() ? nullptr : dynamic_cast<IkButton*>(m_objects.front().get());
    if (!button)
        return;
    for (const Field<QLineEdit>& field : m_texts) {
        if (const auto text = ReadProperty<std::string>(*button, field.id))
            field.widget->setText(ToQString(*text));
    }
    for (const Field<QComboBox>& field : m_lists) {
        // The property's number is used as the position in the list, so the entries must stand in
        // the order of the enum, counted from 0.
        if (const auto index = ReadProperty<std::int32_t>(*button, field.id))
            field.widget->setCurrentIndex(*index);
    }
    if (const auto spacing = ReadProperty<std::int32_t>(*button, button_id::kPictureSpacing))
        m_spacing->setText(QString::number(*spacing));
    for (const Field<QCheckBox>& field : m_options) {
        if (const auto checked = ReadProperty<bool>(*button, field.id))
            field.widget->setChecked(*checked);
    }
}

Result CkButtonPage::Apply()
{
    for (const std::shared_ptr<IDispatch>& object : m_objects) {
        if (auto* button = dynamic_cast<IkButton*>(object.get()))
            ApplyTo(*button);
    }
    return {};
}

void CkButtonPage::ApplyTo(IkButton& button) const
{
    // Taken by value, so that each call has a Variant of its own to pass as a list of one
    // argument.
    const auto put = [&](DispId id, Variant value) {
        button.Invoke(id, InvokeKind::Put, {&value, 1}, nullptr);
    };
    for (const Field<QLineEdit>& field : m_texts)
        put(field.id, field.widget->text().toStdString());
    for (const Field<QComboBox>& field : m_lists)
        put(field.id, field.widget->currentIndex());
    bool parsed = false;
    // An empty field, letters or a minus sign do not parse, and the button then keeps its spacing.
    if (const unsigned spacing = m_spacing->text().toUInt(&parsed); parsed)
        put(button_id::kPictureSpacing, static_cast<std::int16_t>(spacing));
    for (const Field<QCheckBox>& field : m_options)
        put(field.id, field.widget->isChecked());
}

void CkButtonPage::OnFieldChange()
{
    // The flag is set even without a callback. Once it is set, further changes do not call
    // m_onDirty.
    if (!std::exchange(m_dirty, true) && m_onDirty)
        m_onDirty();
}

void EditButtonProperties(std::shared_ptr<IDispatch> button)
{
    QDialog dialog;
    // Made without a parent: adding it to the dialog's layout gives it to the dialog, which
    // deletes it at the end of this function.
    auto* page = new CkButtonPage;
    // Must come before the dialog is shown, because showing the page loads its fields from these
    // objects.
    page->SetObjects({std::move(button)});
    dialog.setWindowTitle(ToQString(page->Title()));

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Naming the page as context ends the connection with it. What Apply has written stays, even
    // if the dialog is then cancelled.
    QObject::connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, page,
                     [page] { page->Apply(); });

    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(page);
    column->addWidget(buttons);
    if (RunModal(dialog) == QDialog::Accepted)
        page->Apply();
}

} // namespace zenthra
