#pragma once

#include "common/text/text.h"

#include <QButtonGroup>
#include <QComboBox>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;

namespace zenthra {

/// Moves values between the controls of a form and the variables that they stand for, which must outlive it.
class CFieldExchange {
public:
    void Bind(QLineEdit* edit, double& value);
    void Bind(QLineEdit* edit, std::int32_t& value);
    void Bind(QLineEdit* edit, CText& text);
    void Bind(QPlainTextEdit* edit, CText& text);
    void Bind(QLabel* label, CText& text);
    void Bind(QSlider* slider, std::int32_t& position);
    void BindText(QComboBox* list, CText& text);

    template <class Index>
    void BindIndex(QComboBox* list, Index& index)
    {
        Add(
            list, [list, &index] { index = static_cast<Index>(list->currentIndex()); },
            [list, &index] { list->setCurrentIndex(static_cast<int>(index)); });
    }

    /// To the id of the checked button, or 0.
    template <class Id>
    void BindId(QButtonGroup* group, Id& id)
    {
        Add(
            group, [group, &id] { id = static_cast<Id>(std::max(group->checkedId(), 0)); },
            [group, &id] { CheckOnly(*group, static_cast<int>(id)); });
    }

    /// Reads all controls. A number field that holds something else is complained of and gets its old value
    /// back; the result is then false.
    bool Pull();
    /// Reads one control while the user is typing in it, and so does not complain.
    bool PullQuietly(const QObject* control);

    /// These raise no signals, and leave alone a control that says the same already.
    void Push() const;
    void Push(const QObject* control) const;

private:
    struct Field {
        QObject* control;
        /// Returns the complaint, if any. Only number fields have one.
        std::function<CText()> pull;
        std::function<void()> push;
    };

    void Add(QObject* control, const std::function<void()>& pull, const std::function<void()>& push);
    static void CheckOnly(QButtonGroup& group, int id);

    std::vector<Field> m_fields;
};

} // namespace zenthra
