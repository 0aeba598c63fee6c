#pragma once

#include "platform/dispatch.h"
#include "platform/guid.h"

#include <QWidget>

#include <memory>

namespace zenthra {

/// The place of a visible control on a form. It creates the control from its class identifier and stands for
/// it: in a layout, in the tab order, and as the receiver of input. Where the server is missing it shows why.
class CControlHost : public QWidget {
public:
    explicit CControlHost(const Guid& classId, QWidget* parent = nullptr);
    ~CControlHost() override;

    bool IsCreated() const { return m_creation.Succeeded(); }
    /// Null when the control could not be created.
    const std::shared_ptr<IDispatch>& Control() const { return m_control; }

    /// Throws CDispatchException when there is no control, or it lacks the interface.
    template <class Wanted>
    Wanted& Interface() const
    {
        ThrowIfFailed(m_creation);
        auto* wanted = dynamic_cast<Wanted*>(m_control.get());
        if (!wanted)
            throw CDispatchException({kNoInterface, "No such interface supported."});
        return *wanted;
    }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    Result m_creation;
    std::shared_ptr<IDispatch> m_control;
    /// The control, or the label that stands in for it.
    QWidget* m_widget = nullptr;
};

} // namespace zenthra
