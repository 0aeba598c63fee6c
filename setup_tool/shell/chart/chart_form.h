#pragma once

#include "setup_tool/shell/chart/sampling_plan.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zenthra {

class CDig;

/// The controls of the motion chart and their layout. They belong to the view that it fills.
class CChartForm {
public:
    /// The lists of one axis.
    struct Selection {
        /// 0 when nothing is chosen.
        int Motor() const;
        std::int32_t DataType() const;
        /// Chooses the first motor when this one is not listed.
        void ChooseMotor(int number) const;
        void ListMotors(int motorCount, int except = 0) const;

        QComboBox* motor = nullptr;
        QComboBox* type = nullptr;
        QLabel* motorLabel = nullptr;
        QLabel* typeLabel = nullptr;
    };

    explicit CChartForm(QWidget& view);

    void ShowMethod(SamplingMethod method, bool vendorMotor) const;
    void ShowPlotType(PlotType plot) const;

    CDig* chart = nullptr;
    QPlainTextEdit* data = nullptr;
    QAbstractButton* run = nullptr;
    QAbstractButton* stop = nullptr;
    QAbstractButton* draw = nullptr;
    QAbstractButton* stopDraw = nullptr;
    QAbstractButton* properties = nullptr;
    QAbstractButton* clear = nullptr;
    QAbstractButton* streaming = nullptr;
    QAbstractButton* polling = nullptr;
    QLineEdit* sampling = nullptr;
    QAbstractButton* timeHistory = nullptr;
    QAbstractButton* xyPlot = nullptr;
    Selection x;
    Selection y;

private:
    QGroupBox* NewDataGroup();
    QLayout* NewChartButtons();
    QGroupBox* NewMethodGroup();
    QGroupBox* NewSamplingGroup();
    QGroupBox* NewPlotGroup();
    QGroupBox* NewSelectionGroup();
    void DescribeControls() const;
};

} // namespace zenthra
