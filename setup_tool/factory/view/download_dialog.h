#pragma once

#include "setup_tool/factory/view/web_dialog.h"

class QListWidget;
class QPushButton;
class QSpinBox;

namespace zenthra {

struct DownloadSetup {
    /// An agent only gets the files of the motor at hand.
    bool oneMotorOnly = false;
    bool rangeAllowed = true;
    CText serialNumber;
    CText hardwareType;
    CText firmwareType;
    SerialRange range;
};

/// Reserves ranges of serial counters in the web database, and downloads K files from it.
class CKDownloadDlg final : public CWebDialog {
public:
    explicit CKDownloadDlg(DownloadSetup setup, QWidget* parent = nullptr);

    /// For a second run, in which the user types the range.
    void SetManualRange();
    SerialRange ShownRange() const;

    /// A range was reserved, files were fetched, or no range was to be had anyway.
    bool m_bDone = false;
    std::optional<SerialRange> m_reservedRange;
    /// The last file that was written for the serial number, without its extension.
    CText m_strFileName;

private:
    QWidget* CreateFileGroup();
    void AddRangeControls(QVBoxLayout& layout);

    void ReserveSerialRange(CFactoryDatabase& database);
    void OnDownload(CFactoryDatabase& database);
    void DownloadAllHwFiles(CFactoryDatabase& database);
    void DownloadKFiles(CFactoryDatabase& database);
    bool SaveFile(const CText& name, const CText& content);

    DownloadSetup m_setup;
    QLineEdit* m_serialNumber;
    QListWidget* m_files;
    QPushButton* m_download;
    QSpinBox* m_start;
    QSpinBox* m_range;
    QPushButton* m_reserve;
};

} // namespace zenthra
