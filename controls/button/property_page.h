#pragma once

#include "interfaces/k_button.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zenthra {

/// Edits the captions, frames and options of one or more buttons.
class CkButtonPage final : public QWidget, public IPropertyPage {
public:
    CkButtonPage();

    std::string Title() const override { return "Brevin"; }
    void SetObjects(std::vector<std::shared_ptr<IDispatch>> objects) override
    {
        m_objects = std::move(objects);
    }
    void SetPageSite(std::function<void()> onDirty) override { m_onDirty = std::move(onDirty); }
    bool IsPageDirty() const override { return m_dirty; }
    Result Apply() override;

private:
    /// A widget and the property that it edits.
    template <class Widget>
    struct Field {
        Widget* widget;
        DispId id;
    };

    QWidget* MakeTextGroup();
    QWidget* MakeAppearanceGroup();
    QLineEdit* MakeEdit(const char* name);
    QComboBox* MakeList(const char* name, DispId id, const QStringList& items);
    QCheckBox* MakeOption(const char* name, DispId id, const QString& label);

    void showEvent(QShowEvent* event) override;
    void LoadFields();
    void ApplyTo(IkButton& button) const;
    void OnFieldChange();

    std::vector<Field<QLineEdit>> m_texts;
    std::vector<Field<QComboBox>> m_lists;
    QLineEdit* m_spacing = nullptr;
    std::vector<Field<QCheckBox>> m_options;

    std::vector<std::shared_ptr<IDispatch>> m_objects;
    std::function<void()> m_onDirty;
    bool m_dirty = false;
};

/// Shows the page for one button in a dialog of its own.
void EditButtonProperties(std::shared_ptr<IDispatch> button);

} // namespace zenthra
