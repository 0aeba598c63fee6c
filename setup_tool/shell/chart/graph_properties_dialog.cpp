#include "setup_tool/shell/chart/graph_properties_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/chart.h"
#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QAbstractButton>
#include <QComboBox>

namespace zenthra {
namespace {

/// A value out of range has been complained of, and must not wrap around on its way into the chart.
template <class Number>
Number ChartValueOf(const CNumberEdit& edit)
{
    return static_cast<Number>(std::clamp<double>(edit.Value(), -INT16_MAX, INT16_MAX));
}

void KeepStartBelowEnd(const CGraphPropertiesForm::AxisRange& range, const StringResource& complaint)
{
    if (range.start->Value() < range.end->Value())
        return;
    ShowMessage(LoadString(complaint), {}, Icon::Warning);
    range.start->Assume(range.end->Value() - 1);
}

} // namespace

CGraphPropertiesDlg::CGraphPropertiesDlg(CDig& chart, int lineCount)
    : m_chart(chart), m_nOriginalPoints(chart.Getm_nTotalPointNumber())
{
    m_original.ReadFrom(chart);
    ThrowIfFailed(chart.Chart().get_Font(m_originalFont));
    ListNumbers(*m_form.line, lineCount);

    BindText(m_form.title, m_original.m_strTitle, &CDig::Setm_Title);
    BindText(m_form.xLabel, m_original.m_strXLabel, &CDig::Setm_XLabel);
    BindText(m_form.yLabel, m_original.m_strYLabel, &CDig::Setm_YLabel);
    BindNumber(m_form.x.start, m_original.m_nXStart, &CDig::Setm_nXStart);
    BindNumber(m_form.x.end, m_original.m_nXEnd, &CDig::Setm_nXEnd);
    BindNumber(m_form.y.start, m_original.m_nYStart, &CDig::Setm_nYStart);
    BindNumber(m_form.y.end, m_original.m_nYEnd, &CDig::Setm_nYEnd);
    BindNumber(m_form.xGrid, m_original.m_nHornTickLines, &CDig::Setm_nHornTickLines);
    BindNumber(m_form.yGrid, m_original.m_nVertTickLines, &CDig::Setm_nVertTickLines);
    BindNumber(m_form.width, m_original.m_nWidth, &CDig::Setm_Width);
    BindNumber(m_form.scale, m_original.m_dScale, &CDig::Setm_Scale);

    BindColor(m_form.lineColor, [this](OleColor color) {
        m_chart.Setm_LineColors(static_cast<std::int16_t>(std::max(m_form.line->currentIndex(), 0)), color);
        m_chart.Refresh();
    });
    BindColor(m_form.backColor, [this](OleColor color) { m_chart.SetBackColor(color); });
    BindColor(m_form.gridColor, [this](OleColor color) { m_chart.Setm_GridColor(color); });
    Connect(m_form.font, &QAbstractButton::clicked, this, &CGraphPropertiesDlg::OnFont);
}

void CGraphPropertiesDlg::BindText(QLineEdit* edit, const CText& text, void (CDig::*put)(std::string_view))
{
    edit->setText(ToQString(text));
    Connect(edit, &QLineEdit::textChanged, this, [this, edit, put] {
        ReadNumbers();
        std::invoke(put, m_chart, edit->text().toStdString());
    });
}

template <class Number>
void CGraphPropertiesDlg::BindNumber(CNumberEdit* edit, double value, void (CDig::*put)(Number))
{
    edit->SetValue(value);
    m_numbers.push_back(edit);
    Connect(edit, &QLineEdit::textChanged, this, [this, edit, put] {
        ReadNumbers();
        std::invoke(put, m_chart, ChartValueOf<Number>(*edit));
    });
}

void CGraphPropertiesDlg::BindColor(const QAbstractButton* button, const std::function<void(OleColor)>& put)
{
    Connect(button, &QAbstractButton::clicked, this, [put] {
        constexpr OleColor kBlack = 0;
        if (const std::optional<OleColor> color = Prompter().ChooseColor(kBlack))
            put(*color);
    });
}

void CGraphPropertiesDlg::OnFont()
{
    const std::optional<FontDescription> font = Prompter().ChooseFont({});
    if (!font)
        return;
    m_chart.SetFontBold(font->weight >= FontDescription::kBold);
    m_chart.SetFontItalic(font->italic);
    // In tenths of a point, as saved files have it. The drawing takes only the face.
    m_chart.SetFontSize(TruncateToInt(std::round(font->points * 10)));
    m_chart.SetFontName(font->face);
}

bool CGraphPropertiesDlg::ReadNumbers()
{
    if (!std::ranges::all_of(m_numbers,
                             [](CNumberEdit* edit) { return edit->IsUnfinished() || edit->Read(); }))
        return false;
    KeepStartBelowEnd(m_form.x, IDS_X_START_TOO_HIGH);
    KeepStartBelowEnd(m_form.y, IDS_Y_START_TOO_HIGH);
    return true;
}

void CGraphPropertiesDlg::accept()
{
    if (!ReadNumbers())
        return;
    // A change puts one value only, so the other end of its range may have been left behind.
    CChartSettings settings;
    settings.ReadFrom(m_chart);
    settings.m_nXStart = ChartValueOf<std::int32_t>(*m_form.x.start);
    settings.m_nXEnd = ChartValueOf<std::int32_t>(*m_form.x.end);
    settings.m_nYStart = ChartValueOf<std::int32_t>(*m_form.y.start);
    settings.m_nYEnd = ChartValueOf<std::int32_t>(*m_form.y.end);
    settings.ApplyTo(m_chart);
    QDialog::accept();
}

void CGraphPropertiesDlg::reject()
{
    ThrowIfFailed(m_chart.Chart().put_Font(m_originalFont));
    m_original.ApplyTo(m_chart);
    m_chart.Setm_nTotalPointNumber(m_nOriginalPoints);
    QDialog::reject();
}

} // namespace zenthra
