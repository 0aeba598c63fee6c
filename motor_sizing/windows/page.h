#pragma once

#include "motor_sizing/windows/page_table.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace zenthra {

/// An input or result page, built from its description. It exchanges its fields with the worksheet.
class CSizingPage final : public QWidget {
public:
    /// `bringForward` selects the page's tab.
    CSizingPage(const PageDescription& description, Worksheet& sheet,
                std::function<void(QWidget*)> bringForward);

    bool AppliesTo(DriveType drive) const { return m_description.drive.value_or(drive) == drive; }

    /// Takes the fields into the worksheet, up to the first that holds no number. That one is reported, and
    /// gets its previous value back and the focus.
    void Read();

    void ShowValues();
    void ShowLabels();

    /// Does nothing when the value is on another page.
    void FocusField(double Worksheet::*value);

private:
    struct Row {
        const FieldDescription* field;
        QLabel* label;
        QWidget* editor;
        /// The editor itself, or the text of a list.
        QLineEdit* text;
        QLabel* unit;
    };

    void AddRow(const FieldDescription& field, QGridLayout& grid);
    QComboBox* NewModelList();
    QLayout* NewSidePanel();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnFieldEntered();

    bool Take(const Row& row);
    /// Returns the row that stopped it, if any.
    const Row* TakeAll();
    void ShowValue(const Row& row);
    void Focus(const Row& row);

    const PageDescription& m_description;
    Worksheet& m_sheet;
    std::function<void(QWidget*)> m_bringForward;
    std::vector<Row> m_rows;
    QComboBox* m_models = nullptr;
    QLabel* m_help = nullptr;
    bool m_refusing = false;
};

} // namespace zenthra
