#pragma once

#include "common/text/text.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace zenthra {

/// Edits the two lists of firmware versions. What is saved takes effect at the next start.
class CVersionManagerDlg final : public QDialog {
public:
    explicit CVersionManagerDlg(QWidget* parent);

private:
    struct Side {
        QLineEdit* edit = nullptr;
        QListWidget* list = nullptr;
    };

    QLayout* LayOutSide(Side& side, const QString& name, const QString& caption, const CText& versions);
    QPushButton* NewButton(const char* name, const QString& caption, void (CVersionManagerDlg::*handler)());
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void Save();

    bool eventFilter(QObject* watched, QEvent* event) override;

    Side m_family;
    Side m_vendor;
    /// The one that the user last worked in.
    Side* m_active = &m_vendor;
};

} // namespace zenthra
