#pragma once

#include "setup_tool/factory/view/web_dialog.h"

namespace zenthra {

/// Shows one K file, and stores it in the web database.
class CUploadManagerDlg final : public CWebDialog {
public:
    /// The name has no extension.
    CUploadManagerDlg(CText fileName, KFile file, QWidget* parent = nullptr);

private:
    void OnSubmit();
    CText Submit(CFactoryDatabase& database) const;

    CText m_strFileName;
    KFile m_file;
};

} // namespace zenthra
