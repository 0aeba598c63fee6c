#pragma once

#include "setup_tool/parameters/catalog/catalog.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace zenthra {

/// Asks for the value of a parameter that the catalogue describes. A value out of range is not refused, but
/// corrected with a warning.
class CKParamDlg final : public QDialog {
public:
    /// `value` is the text that the browser shows, and `pulseType` the motor's "K36".
    CKParamDlg(CText name, CKParamInfo info, const CText& value, std::int32_t pulseType);

    void accept() override;

    /// The result, after OK.
    CText m_strEdit;

private:
    void LayOut();

    CText m_strName;
    CKParamInfo m_info;
    /// What the motor holds, which a value that is no option leaves as it is.
    CText m_strHeld;
    QLineEdit* m_value;
    QListWidget* m_options;
};

} // namespace zenthra
