#pragma once

#include "controls/common/property_exchange.h"
#include "interfaces/control.h"
#include "interfaces/persist_stream.h"

#include <QWidget>

namespace zenthra {

/// What a container expects of any visible control: notice of changes, and stored properties.
class CControlBase : public QWidget,
                     public IOleControl,
                     public IPersistStreamInit,
                     public std::enable_shared_from_this<CControlBase> {
public:
    void SetAmbient(const AmbientProperties& ambient) final { m_ambient = ambient; }
    CConnectionPoint<IPropertyNotifySink>& PropertySinks() final { return m_propertySinks; }
    CConnectionPoint<IAdviseSink>& AdviseSinks() final { return m_adviseSinks; }

    bool IsDirty() const final { return m_dirty; }
    Result Load(CArchiveReader& stream) final;
    Result Save(CArchiveWriter& stream, bool clearDirty) final;

protected:
    virtual IDispatch& Dispatch() = 0;
    /// Lists the stored properties that follow the extent, in their order.
    virtual void ExchangeProperties(CPropertyExchange& exchange) = 0;
    virtual void Redraw();

    const AmbientProperties& Ambient() const { return m_ambient; }

    /// Makes a change unless a sink refuses it, and tells the sinks.
    Result Edit(DispId id, const std::function<void()>& change);

    template <class T>
    static Result Answer(T& value, std::type_identity_t<T> answer)
    {
        value = std::move(answer);
        return {};
    }

    void resizeEvent(QResizeEvent* event) override;

private:
    Result Exchange(CPropertyExchange exchange);
    QSize ExtentInPixels() const;

    AmbientProperties m_ambient;
    CConnectionPoint<IPropertyNotifySink> m_propertySinks;
    CConnectionPoint<IAdviseSink> m_adviseSinks;
    std::set<DispId> m_nullTexts;
    bool m_dirty = false;
    /// In hundredths of a millimetre.
    std::int32_t m_extentWidth = 5080;
    std::int32_t m_extentHeight = 5080;
};

} // namespace zenthra
