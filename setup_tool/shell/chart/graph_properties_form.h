#pragma once

#include "setup_tool/shell/dialogs/number_edit.h"

class QAbstractButton;
class QComboBox;
class QDialog;
class QGroupBox;

namespace zenthra {

/// The controls of the graph properties dialog and their layout. They belong to the dialog that it fills.
class CGraphPropertiesForm {
public:
    struct AxisRange {
        CNumberEdit* start;
        CNumberEdit* end;
    };

    explicit CGraphPropertiesForm(QDialog& dialog);

    QLineEdit* title;
    QLineEdit* xLabel;
    QLineEdit* yLabel;
    AxisRange x;
    AxisRange y;
    CNumberEdit* xGrid;
    CNumberEdit* yGrid;
    CNumberEdit* width;
    CNumberEdit* scale;
    QComboBox* line;
    QAbstractButton* lineColor;
    QAbstractButton* backColor;
    QAbstractButton* gridColor;
    QAbstractButton* font;
    QAbstractButton* ok;
    QAbstractButton* cancel;

private:
    QGroupBox* NewColorGroup() const;
};

} // namespace zenthra
