#pragma once

#include <cstdint>
#include <optional>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace zenthra {

class CJogSlider;

/// The controls of the jog dialog, which owns them.
class CJogForm {
public:
    /// Makes the controls and lays them out.
    explicit CJogForm(QDialog& dialog);

    /// Leaves Stop and Close alone.
    void SetEnabled(bool enabled) const;
    void ShowSpeedRange(int most, int tickStep) const;
    void ShowAccelRange(int most) const;
    /// Selects the resolution and the speed unit of a K37, and offers only the items that a code stands for
    /// along with the other list's selection. Nothing known selects nothing and offers everything.
    void ShowResolution(std::optional<std::int32_t> k37) const;
    /// The K37 of the lists' selections, where a list without one keeps that part of `present`. Nothing when
    /// no code stands for them.
    std::optional<std::int32_t> ChosenK37(std::optional<std::int32_t> present) const;

    QComboBox* motor;
    QLineEdit* position;
    QComboBox* resolution;
    QComboBox* speedUnit;
    QLineEdit* maxSpeed;
    QLabel* speedUnitLabel;
    QLineEdit* maxAccel;

    CJogSlider* speedSlider;
    QLineEdit* speed;
    QSlider* accelSlider;
    QLineEdit* accel;

    QPushButton* goToOrigin;
    QPushButton* stop;

private:
    /// The numbers under the ends of a slider.
    struct Scale {
        QLabel* least;
        QLabel* most;
    };

    QWidget* NewMotorRow();
    QWidget* NewSettingsGroup();
    QWidget* NewSliders();

    QWidget* m_panel;
    Scale m_speedScale;
    Scale m_accelScale;
};

} // namespace zenthra
