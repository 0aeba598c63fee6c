#include "setup_tool/factory/view/web_dialog.h"

#include "platform/qt/convert.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/settings.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace zenthra {

CWebDialog::CWebDialog(const QString& title, QWidget* parent)
    : QDialog(parent), m_layout(new QVBoxLayout),
      m_url(Named<QLineEdit>("url", ToQString(kDatabaseUrlSetting.Read()))), m_controls(new QWidget)
{
    setWindowTitle(title);
    m_layout->setContentsMargins({});
    m_controls->setLayout(m_layout);
    (new QVBoxLayout(this))->addWidget(m_controls);
}

void CWebDialog::done(int result)
{
    if (m_controls->isEnabled()) {
        QDialog::done(result);
        return;
    }
    // The requests are below on the stack, and close the dialog when they have returned.
    m_closedWith = result;
    m_cancel.request_stop();
}

void CWebDialog::WithDatabase(const QString& title, const std::function<void(CFactoryDatabase&)>& requests)
{
    const auto unlock = qScopeGuard([this, savedTitle = windowTitle(), focus = focusWidget()] {
        setWindowTitle(savedTitle);
        m_controls->setEnabled(true);
        if (focus)
            focus->setFocus();
        if (m_closedWith)
            QDialog::done(*std::exchange(m_closedWith, std::nullopt));
    });
    setWindowTitle(title);
    m_controls->setEnabled(false);
    m_cancel = std::stop_source();
    CFactoryDatabase database(m_url->text().toStdString(), m_cancel.get_token());
    requests(database);
}

void CWebDialog::RememberUrlOnClose()
{
    Connect(this, &QDialog::finished, this, [this] {
        if (!m_url->text().isEmpty())
            kDatabaseUrlSetting.Write(m_url->text().toStdString());
    });
}

} // namespace zenthra
