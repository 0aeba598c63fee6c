#include "setup_tool/design/forms/controls.h"

#include "setup_tool/design/model/loop_responses.h"
#include "setup_tool/design/model/motor_table.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/terminal/listed_motors.h"

namespace zenthra {
namespace {

constexpr int kSpacing = 4;
constexpr int kGroupMargin = 6;

int WidthOfDigits(const QWidget& widget, int digits)
{
    return widget.fontMetrics().horizontalAdvance('0') * (digits + 2);
}

QBoxLayout* Box(QBoxLayout::Direction direction, std::initializer_list<LayoutPart> parts)
{
    auto* box = new QBoxLayout(direction);
    box->setSpacing(kSpacing);
    for (const LayoutPart& part : parts) {
        if (const auto* widget = std::get_if<QWidget*>(&part))
            box->addWidget(*widget);
        else if (const auto* layout = std::get_if<QLayout*>(&part))
            box->addLayout(*layout);
        else
            box->addStretch();
    }
    return box;
}

void ShadeIf(QWidget& edit, bool shaded)
{
    QPalette palette;
    if (shaded)
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit.setPalette(palette);
}

/// An edit box that asks for no more than its least size, where Qt's own asks for a good deal.
template <class Edit>
class CModestEdit final : public Edit {
public:
    QSize sizeHint() const override
    {
        const int height = this->minimumHeight();
        return {this->minimumWidth(), height > 0 ? height : Edit::sizeHint().height()};
    }
};

} // namespace

QLineEdit* NewField(const char* name, int digits)
{
    auto* edit = Named<CModestEdit<QLineEdit>>(name);
    edit->setMinimumWidth(WidthOfDigits(*edit, digits));
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return edit;
}

QLineEdit* NewReadOnlyField(const char* name, int digits)
{
    QLineEdit* edit = NewField(name, digits);
    SetReadOnly(*edit, true);
    return edit;
}

QPlainTextEdit* NewEditor(const char* name, int lines, int columns)
{
    auto* edit = Named<CModestEdit<QPlainTextEdit>>(name);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setTabChangesFocus(true);
    const int border = 2 * (edit->frameWidth() + static_cast<int>(edit->document()->documentMargin()) + 1);
    edit->setMinimumSize(WidthOfDigits(*edit, columns),
                         lines * (edit->fontMetrics().lineSpacing() + 1) + border);
    return edit;
}

QSlider* NewSlider(const char* name, const SliderScale& scale)
{
    auto* slider = Named<QSlider>(name, Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksBelow);
    SetScale(*slider, scale);
    return slider;
}

void SetScale(QSlider& slider, const SliderScale& scale)
{
    const QSignalBlocker quiet(slider);
    slider.setRange(scale.minimum, scale.maximum);
    slider.setPageStep(scale.page);
    slider.setTickInterval(scale.tickInterval);
    slider.setValue(scale.initial);
}

QComboBox* NewMotorTypeList()
{
    auto* list = Named<QComboBox>("motorType");
    for (const MotorType& type : kMotorTypes)
        list->addItem(type.code);
    return list;
}

QComboBox* NewMotorIdList()
{
    auto* list = Named<QComboBox>("motorId");
    ListNumbers(*list, kListedMotors);
    return list;
}

QRadioButton* NewTestButton(QButtonGroup& group, TestKind kind, const char* name, const QString& caption)
{
    auto* button = Named<QRadioButton>(name, caption);
    group.addButton(button, static_cast<int>(kind));
    return button;
}

CDig* NewDesignChart(const CText& title)
{
    // A logarithmic chart starts over when its store fills, so there is room to spare for a frequency curve.
    auto* chart = new CDig({.lines = 1,
                            .points = 2 * kFrequencyCount,
                            .xEnd = 280,
                            .yStart = 0,
                            .yEnd = 1500,
                            .title = title.Str(),
                            .xLabel = LoadString(OMBRIX_TEXT("design", "Time(1msec)")).Str(),
                            .yLabel = " "});
    chart->setMinimumSize(360, 240);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return chart;
}

QBoxLayout* Row(std::initializer_list<LayoutPart> parts)
{
    return Box(QBoxLayout::LeftToRight, parts);
}

QBoxLayout* Column(std::initializer_list<LayoutPart> parts)
{
    return Box(QBoxLayout::TopToBottom, parts);
}

QGridLayout* Table(std::initializer_list<std::initializer_list<QWidget*>> rows, int growing)
{
    auto* table = new QGridLayout;
    table->setSpacing(kSpacing);
    table->setColumnStretch(growing, 1);
    for (const auto& cells : rows)
        AddRow(*table, cells);
    return table;
}

void AddRow(QGridLayout& table, std::initializer_list<QWidget*> cells)
{
    const int row = table.count() == 0 ? 0 : table.rowCount();
    int column = 0;
    for (QWidget* cell : cells)
        table.addWidget(cell, row, column++);
}

QGroupBox* Group(const char* name, const QString& title, QLayout* content)
{
    auto* group = Named<QGroupBox>(name, title);
    content->setContentsMargins(kGroupMargin, kGroupMargin, kGroupMargin, kGroupMargin);
    group->setLayout(content);
    return group;
}

void SetReadOnly(QLineEdit& edit, bool readOnly)
{
    edit.setReadOnly(readOnly);
    ShadeIf(edit, readOnly);
}

void SetReadOnly(QPlainTextEdit& edit, bool readOnly)
{
    edit.setReadOnly(readOnly);
    ShadeIf(edit, readOnly);
}

void SweepFields::AddTo(QGridLayout& table) const
{
    AddRow(table, {new QLabel(Caption("design", "Starting Freq.(HZ)")), startFrequency});
    AddRow(table, {new QLabel(Caption("design", "Ending Freq.(HZ)")), endFrequency});
    AddRow(table, {new QLabel(Caption("design", "Amplitude(pulse)")), amplitude});
    AddRow(table, {new QLabel(Caption("design", "MaxIq(Sampling\r\n               Value)")), maxCurrent});
}

void SweepFields::Bind(CFieldExchange& fields, SweepSettings& settings) const
{
    fields.Bind(startFrequency, settings.startFrequency);
    fields.Bind(endFrequency, settings.endFrequency);
    fields.Bind(amplitude, settings.amplitude);
    fields.Bind(maxCurrent, settings.maxCurrent);
}

} // namespace zenthra
