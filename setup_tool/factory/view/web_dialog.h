#pragma once

#include "setup_tool/factory/web/factory_database.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <stop_token>

class QLineEdit;
class QVBoxLayout;

namespace zenthra {

/// What the dialogs of the web database share: the address, and being locked while a request is under way.
class CWebDialog : public QDialog {
public:
    /// During a request, ends that at once and closes when its outcome has been told.
    void done(int result) override;

protected:
    CWebDialog(const QString& title, QWidget* parent);

    /// Has `requests` talk to the database at the address shown, under another title meanwhile.
    void WithDatabase(const QString& title, const std::function<void(CFactoryDatabase&)>& requests);

    /// Whether the dialog has been closed during the request under way: what would follow it is not asked.
    bool IsClosing() const { return m_closedWith.has_value(); }

    /// Makes the address that is shown when the dialog closes the profile's, unless it is empty.
    void RememberUrlOnClose();

    /// The subclass places the address and its other controls in this.
    QVBoxLayout* m_layout;
    QLineEdit* m_url;

private:
    QWidget* m_controls;
    std::stop_source m_cancel;
    /// The dialog's result, once it has been closed during a request.
    std::optional<int> m_closedWith;
};

} // namespace zenthra
