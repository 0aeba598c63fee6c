#include "setup_tool/shell/chart/graph_properties_dialog.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/chart.h"
#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QScopedValueRollback>

namespace zenthra {
namespace {

/// The box shows what goes into the chart.
void KeepStartBelowEnd(const CGraphPropertiesForm::AxisRange& range, const StringResource& complaint)
{
    if (range.start->Value() < range.end->Value())
        return;
    ShowMessage(LoadString(complaint), {}, Icon::Warning);
    range.start->SetValue(range.end->Value() - 1);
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
    Connect(edit, &QLineEdit::textChanged, this,
            [this, edit, put] { std::invoke(put, m_chart, edit->text().toStdString()); });
}

/// A number goes into the chart as it is typed, once it is one that the box takes. It is checked when the box
/// is left: a message in the middle of "2000" would take the keys that follow, and judge the order of the
/// range by its first digit.
template <class Number>
void CGraphPropertiesDlg::BindNumber(CNumberEdit* edit, double value, void (CDig::*put)(Number))
{
    edit->SetValue(value);
    m_numbers.push_back(edit);
    Connect(edit, &QLineEdit::textChanged, this, [this, edit, put] {
        if (const std::optional<double> number = edit->Acceptable())
            std::invoke(put, m_chart, static_cast<Number>(*number));
    });
    Connect(edit, &QLineEdit::editingFinished, this, [this] {
        // A message takes the focus from the box, and so does a closing dialog. OK checks for itself, and
        // Cancel takes everything back.
        const QWidget* next = QApplication::focusWidget();
        if (!m_bChecking && !m_bCancelled && next != m_form.ok && next != m_form.cancel)
            ReadNumbers();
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
    // The drawing takes only the face.
    m_chart.SetFontSize(font->points);
    m_chart.SetFontName(font->face);
}

bool CGraphPropertiesDlg::ReadNumbers()
{
    const QScopedValueRollback checking(m_bChecking, true);
    if (!std::ranges::all_of(m_numbers,
                             [](CNumberEdit* edit) { return edit->IsUnfinished() || edit->Read(); }))
        return false;
    KeepStartBelowEnd(m_form.x, IDS_X_START_TOO_HIGH);
    KeepStartBelowEnd(m_form.y, IDS_Y_START_TOO_HIGH);

    // A change puts one value only, and the chart moves an end that meets the other.
    CChartSettings settings;
    settings.ReadFrom(m_chart);
    settings.m_nXStart = TruncateToInt(m_form.x.start->Value());
    settings.m_nXEnd = TruncateToInt(m_form.x.end->Value());
    settings.m_nYStart = TruncateToInt(m_form.y.start->Value());
    settings.m_nYEnd = TruncateToInt(m_form.y.end->Value());
    settings.ApplyTo(m_chart);
    // The chart takes no scale of 0 or less, which it divides by.
    if (m_form.scale->Value() != m_chart.Getm_Scale())
        m_form.scale->SetValue(m_chart.Getm_Scale());
    return true;
}

void CGraphPropertiesDlg::accept()
{
    if (ReadNumbers())
        QDialog::accept();
}

void CGraphPropertiesDlg::reject()
{
    m_bCancelled = true;
    ThrowIfFailed(m_chart.Chart().put_Font(m_originalFont));
    m_original.ApplyTo(m_chart);
    m_chart.Setm_nTotalPointNumber(m_nOriginalPoints);
    QDialog::reject();
}

} // namespace zenthra
