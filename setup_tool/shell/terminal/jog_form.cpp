/*
 * Builds the widgets of the jog dialog and translates between a motor's K37 and the two lists that
 * stand for it. The constructor creates every widget through the New functions, so the Show
 * functions can rely on them afterwards. ShowResolution() turns a K37 into list entries and
 * ChosenK37() turns the entries back into a K37; both use the number stored with each item, not
 * its text. The form sends nothing to the motor: CJogDlg connects the signals and passes the
 * values on.
 */
#include "setup_tool/shell/terminal/jog_form.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/terminal/jog_slider.h"
#include "setup_tool/shell/terminal/resolution.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

#include <algorithm>

namespace zenthra {
namespace {

// The width is measured in zeros of the box's font, two more than the digits: 8 digits give room
// for ten.
QLineEdit* NewNumberBox(const char* name, const char* text, int digits)
{
    auto* box = Named<QLineEdit>(name, text);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits + 2, '0')));
    return box;
}

// Focus comes by click only, so Tab passes over the box but its text can still be selected and
// copied.
QLineEdit* NewReading(const char* name, const char* text, int digits)
{
    QLineEdit* box = NewNumberBox(name, text, digits);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

// Up to six digits keep the number within an int. An empty box is allowed while typing; it reads
// as 0, for which CJogDlg changes no slider range.
QLineEdit* NewLimitBox(const char* name)
{
    QLineEdit* box = NewNumberBox(name, "100", 8);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), box));
    return box;
}

/// Every resolution once, the coarsest first.
std::vector<int> DistinctResolutions()
{
    std::vector<int> all(kPulsesPerRevolution.begin(), kPulsesPerRevolution.end());
    // ShowResolution() looks up 0 for an unknown setting and counts on finding no such item.
    std::erase(all, 0);
    std::ranges::sort(all);
    // std::unique drops only equal neighbours, so the sort has to come first.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

/// Enables the items whose number `offered` accepts.
template <class Offered>
void OfferOnly(const QComboBox& list, Offered offered)
{
    // Relies on the list keeping the standard item model that a combo box starts with. Items not
    // offered stay visible but cannot be chosen.
    const auto* model = qobject_cast<const QStandardItemModel*>(list.model());
    for (int index = 0; index < list.count(); ++index)
        model->item(index)->setEnabled(offered(list.itemData(index).toInt()));
}

} // namespace

CJogForm::CJogForm(QDialog& dialog)
{
    constexpr int kNarrowest = 520;
    dialog.setObjectName("jog");
    dialog.setWindowTitle(Caption("terminal", "Jog Motor"));

    m_panel = Named<QWidget>("panel");
    m_panel->setMinimumWidth(kNarrowest);
    auto* panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins({});
    panel->addWidget(NewMotorRow());
    panel->addWidget(NewSettingsGroup());
    panel->addWidget(NewSliders());

    goToOrigin = Named<QPushButton>("goToOrigin", Caption("terminal", "Go To Origin"));
    stop = Named<QPushButton>("stop", Caption("terminal", "Stop"));
    // Otherwise Enter in a number box could press one of these, as push buttons in a dialog are
    // auto-default.
    goToOrigin->setAutoDefault(false);
    stop->setAutoDefault(false);
    QPushButton* close = NewOkButton(dialog);
    close->setText(Caption("terminal", "Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(goToOrigin);
    buttons->addWidget(stop);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(m_panel);
    column->addStretch();
    column->addLayout(buttons);
    stop->setFocus();
}

// Stop and Close lie outside the panel and are left alone, because CJogDlg locks the form while it
// pumps and the user must still be able to stop the motor.
void CJogForm::SetEnabled(bool enabled) const
{
    m_panel->setEnabled(enabled);
    goToOrigin->setEnabled(enabled);
}

void CJogForm::ShowSpeedRange(int most, int tickStep) const
{
    speedSlider->SetTravel(most, tickStep);
    m_speedScale.least->setNum(-most);
    m_speedScale.most->setNum(most);
}

// A smaller range can pull the value down with it: at 100, a new maximum of 60 makes it 60.
// Unblocked, that would emit valueChanged and send the motor a new acceleration, so the signal is
// held back and the number box refreshed by hand.
void CJogForm::ShowAccelRange(int most) const
{
    const QSignalBlocker quiet(accelSlider);
    accelSlider->setRange(0, most);
    // The 1 keeps the step above zero for small ranges: 10 gives 1, 100 gives 6.
    accelSlider->setTickInterval(1 + most / 20);
    accelSlider->setPageStep(1 + most / 20);
    accel->setText(QString::number(accelSlider->value()));
    m_accelScale.least->setNum(0);
    m_accelScale.most->setNum(most);
}

// An unknown K37 leaves both lists blank with every item enabled. Setting the index from code does
// not emit activated, so CJogDlg does not take this for a choice by the user.
void CJogForm::ShowResolution(std::optional<std::int32_t> k37) const
{
    const std::optional<K37Setting> setting = k37 ? DecodeK37(*k37) : std::nullopt;
    const int pulses = setting ? setting->PulsesPerRevolution() : 0;
    resolution->setCurrentIndex(resolution->findData(pulses));
    speedUnit->setCurrentIndex(setting ? speedUnit->findData(setting->speedUnit) : -1);
    speedUnitLabel->setText(speedUnit->currentText());

    // Each list is narrowed by what the other one shows, so that only pairs with a K37 can be
    // picked. K37For() is tested for having a value, so a K37 of 0 still counts.
    OfferOnly(*resolution, [&](int each) { return !setting || K37For(setting->speedUnit, each, k37); });
    OfferOnly(*speedUnit, [&](int each) { return pulses == 0 || K37For(each, pulses, k37); });
}

// A list without a selection falls back on that half of the present setting. If no speed unit is
// selected and the present K37 is unknown, the result is empty and CJogDlg writes nothing.
std::optional<std::int32_t> CJogForm::ChosenK37(std::optional<std::int32_t> present) const
{
    const std::optional<K37Setting> now = present ? DecodeK37(*present) : std::nullopt;
    const int pulses = resolution->currentIndex() >= 0 ? resolution->currentData().toInt()
                       : now                           ? now->PulsesPerRevolution()
                                                       : 0;
    if (speedUnit->currentIndex() >= 0)
        return K37For(speedUnit->currentData().toInt(), pulses, present);
    return now ? K37For(now->speedUnit, pulses, present) : std::nullopt;
}

// The motor list starts empty; CJogDlg fills it once the motors are counted. Until then the
// minimum length keeps it three characters wide.
QWidget* CJogForm::NewMotorRow()
{
    motor = Named<QComboBox>("motor");
    motor->setMinimumContentsLength(3);
    position = NewReading("position", "0", 12);

    auto* widget = new QWidget;
    auto* row = new QHBoxLayout(widget);
    row->addWidget(new QLabel(Caption("terminal", "Selected Motor:")));
    row->addWidget(motor);
    row->addStretch();
    row->addWidget(new QLabel(Caption("terminal", "Current position:")));
    row->addWidget(position);
    return widget;
}

QWidget* CJogForm::NewSettingsGroup()
{
    resolution = Named<QComboBox>("resolution");
    for (const int pulses : DistinctResolutions())
        resolution->addItem(QString::number(pulses) + "ppr", pulses);
    // The first item added to an empty list becomes current. Left so, the coarsest resolution
    // would look like the motor's own, and ChosenK37() would use it.
    resolution->setCurrentIndex(-1);
    speedUnit = Named<QComboBox>("speedUnit");
    // The item carries the option's index in kPulsesPerSecond, which is what K37Setting::speedUnit
    // holds, not the pps figure.
    for (int option = 0; option < static_cast<int>(kPulsesPerSecond.size()); ++option)
        speedUnit->addItem(QString::number(kPulsesPerSecond[option]) + "pps", option);
    speedUnit->setCurrentIndex(-1);
    maxSpeed = NewLimitBox("maxSpeed");
    speedUnitLabel = Named<QLabel>("speedUnitLabel");
    maxAccel = NewLimitBox("maxAccel");

    auto* group = Named<QGroupBox>("settingsGroup", Caption("terminal", "Motor resolution settings"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(Caption("terminal", "Resolution")), 0, 0);
    grid->addWidget(resolution, 0, 1);
    grid->addWidget(new QLabel(Caption("terminal", "Speed unit:")), 1, 0);
    grid->addWidget(speedUnit, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(new QLabel(Caption("terminal", "Max. speed:")), 0, 3);
    grid->addWidget(maxSpeed, 0, 4);
    grid->addWidget(speedUnitLabel, 0, 5);
    grid->addWidget(new QLabel(Caption("terminal", "Max acc:")), 1, 3);
    grid->addWidget(maxAccel, 1, 4);
    grid->addWidget(new QLabel("kpps^2"), 1, 5);
    return group;
}

QWidget* CJogForm::NewSliders()
{
    speedSlider = Named<CJogSlider>("speedSlider");
    speed = NewReading("speed", "0", 8);
    m_speedScale = {Named<QLabel>("minSpeedLabel"), Named<QLabel>("maxSpeedLabel")};

    accelSlider = Named<QSlider>("accelSlider", Qt::Horizontal);
    accelSlider->setTickPosition(QSlider::TicksBelow);
    // The motor is told when the thumb is dropped, not all along the way.
    accelSlider->setTracking(false);
    accel = NewReading("accel", "", 8);
    m_accelScale = {Named<QLabel>("minAccelLabel"), Named<QLabel>("maxAccelLabel")};

    auto* widget = new QWidget;
    auto* grid = new QGridLayout(widget);
    // Takes two grid rows: the slider spans columns 1 and 2, and the ends of its scale sit below
    // it in those columns. With the spacer in row 2, the second slider therefore starts at row 3.
    const auto addSlider = [grid](int row, const QString& label, QSlider* slider, Scale scale,
                                  QWidget* value) {
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(slider, row, 1, 1, 2);
        grid->addWidget(value, row, 3);
        grid->addWidget(scale.least, row + 1, 1, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(scale.most, row + 1, 2, Qt::AlignRight | Qt::AlignTop);
    };
    addSlider(0, Caption("terminal", "Speed:"), speedSlider, m_speedScale, speed);
    grid->setRowMinimumHeight(2, 8);
    addSlider(3, Caption("terminal", "Accelaration"), accelSlider, m_accelScale, accel);
    grid->setColumnStretch(1, 1);
    return widget;
}

} // namespace zenthra
