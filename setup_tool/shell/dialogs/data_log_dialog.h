#pragma once

#include "common/text/text.h"

#include <QDialog>

#include <filesystem>
#include <optional>

class QCheckBox;

namespace zenthra {

class CCommLink;
struct CAppSettings;

/// Switches the server's traffic log, shows it and mails it.
class CDataLogDlg final : public QDialog {
public:
    CDataLogDlg(CAppSettings& settings, CCommLink& link, QWidget* parent);

    void accept() override;
    /// Switches the traffic log back to what it was when the dialog opened.
    void reject() override;

private:
    std::optional<CText> ReadLog() const;
    void ComplainOfLog() const;
    void OnView();
    void OnEMail();

    CAppSettings& m_settings;
    CCommLink& m_link;
    std::filesystem::path m_logPath;
    QCheckBox* m_logOn;
    int m_nServerLogWas;
};

} // namespace zenthra
