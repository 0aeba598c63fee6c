#pragma once

#include "platform/font.h"
#include "setup_tool/shell/chart/chart_settings.h"
#include "setup_tool/shell/chart/graph_properties_form.h"

#include <QDialog>

#include <functional>

namespace zenthra {

/// Edits a chart live: every change goes into it at once, and Cancel takes them all back.
class CGraphPropertiesDlg final : public QDialog {
public:
    /// The curves 1 to `lineCount` can be coloured.
    CGraphPropertiesDlg(CDig& chart, int lineCount);

    void accept() override;
    void reject() override;

private:
    void BindText(QLineEdit* edit, const CText& text, void (CDig::*put)(std::string_view));
    template <class Number>
    void BindNumber(CNumberEdit* edit, double value, void (CDig::*put)(Number));
    void BindColor(const QAbstractButton* button, const std::function<void(OleColor)>& put);
    void OnFont();

    /// Checks every number, keeps each range in order and puts it into the chart. False after a complaint.
    bool ReadNumbers();

    CDig& m_chart;
    CGraphPropertiesForm m_form{*this};
    std::vector<CNumberEdit*> m_numbers;
    bool m_bChecking = false;
    bool m_bCancelled = false;

    // What Cancel restores. The settings hold neither the font's style nor the point count, which grows
    // with the X end.
    CChartSettings m_original;
    FontDescription m_originalFont;
    std::int16_t m_nOriginalPoints;
};

} // namespace zenthra
