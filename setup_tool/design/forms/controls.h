#pragma once

// Pieces that the design forms and dialogs are built from.

#include "setup_tool/design/forms/field_exchange.h"
#include "setup_tool/design/model/motor_commands.h"
#include "setup_tool/design/model/tuning.h"
#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/dialogs/form_parts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <variant>

namespace zenthra {

/// Wide enough for so many digits, and content with that.
QLineEdit* NewField(const char* name, int digits);
QLineEdit* NewReadOnlyField(const char* name, int digits);
/// High enough for so many lines, which do not wrap.
QPlainTextEdit* NewEditor(const char* name, int lines, int columns);
/// Also shows it, by the background.
void SetReadOnly(QLineEdit& edit, bool readOnly);
void SetReadOnly(QPlainTextEdit& edit, bool readOnly);

QSlider* NewSlider(const char* name, const SliderScale& scale);
void SetScale(QSlider& slider, const SliderScale& scale);

QComboBox* NewMotorTypeList();
QComboBox* NewMotorIdList();
QRadioButton* NewTestButton(QButtonGroup& group, TestKind kind, const char* name, const QString& caption);
CDig* NewDesignChart(const CText& title);

/// A part of a row or a column.
struct Stretch {};
using LayoutPart = std::variant<QWidget*, QLayout*, Stretch>;

QBoxLayout* Row(std::initializer_list<LayoutPart> parts);
QBoxLayout* Column(std::initializer_list<LayoutPart> parts);
/// Rows of cells. The column `growing` takes the spare width.
QGridLayout* Table(std::initializer_list<std::initializer_list<QWidget*>> rows, int growing);
void AddRow(QGridLayout& table, std::initializer_list<QWidget*> cells);
QGroupBox* Group(const char* name, const QString& title, QLayout* content);

/// The four fields that set up an identification, with their labels.
struct SweepFields {
    QLineEdit* startFrequency = NewField("startFrequency", 5);
    QLineEdit* endFrequency = NewField("endFrequency", 5);
    QLineEdit* amplitude = NewField("sweepAmplitude", 5);
    QLineEdit* maxCurrent = NewField("maxCurrent", 5);

    void AddTo(QGridLayout& table) const;
    void Bind(CFieldExchange& fields, SweepSettings& settings) const;
};

} // namespace zenthra
