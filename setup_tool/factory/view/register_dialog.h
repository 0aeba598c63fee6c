#pragma once

#include "setup_tool/factory/view/web_dialog.h"

class QTreeWidget;

namespace zenthra {

/// Lists the records of the reset log, and registers them in the web database.
class CRegisterWebDbDlg final : public CWebDialog {
public:
    explicit CRegisterWebDbDlg(QWidget* parent = nullptr);

private:
    void CreateColumns();
    void RefreshList();
    void AddRow(const CResetLogRecord& record);
    void OnRegister();

    QTreeWidget* m_list;
    /// In the order of the list; nothing when the log could not be read.
    std::optional<std::vector<CResetLogRecord>> m_records;
};

} // namespace zenthra
