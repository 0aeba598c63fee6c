#pragma once

// What the visible controls have in common. A control is also a QWidget and an IPersistStreamInit; all of
// its interfaces belong to the thread that created it.

#include "platform/connection_point.h"
#include "platform/dispatch.h"
#include "platform/ole_color.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zenthra {

inline constexpr DispId DISPID_BACKCOLOR = -501;
inline constexpr DispId DISPID_BORDERCOLOR = -503;
inline constexpr DispId DISPID_FONT = -512;
inline constexpr DispId DISPID_ENABLED = -514;
inline constexpr DispId DISPID_ABOUTBOX = -552;
inline constexpr DispId DISPID_CLICK = -600;

/// The bytes of an image file; none for no picture.
using Picture = std::vector<std::uint8_t>;

/// What a container tells a control about its surroundings.
struct AmbientProperties {
    std::optional<OleColor> backColor;
    std::optional<OleColor> foreColor;
    /// False in a form designer.
    bool userMode = true;
};

class IPropertyNotifySink {
public:
    virtual ~IPropertyNotifySink() = default;

    /// False refuses the change, and the put answers kFalse.
    virtual bool OnRequestEdit(DispId id) = 0;
    virtual void OnChanged(DispId id) = 0;
};

class IAdviseSink {
public:
    virtual ~IAdviseSink() = default;

    virtual void OnDataChange() = 0;
    /// The control would look different now, but is not on screen to repaint itself.
    virtual void OnViewChange() = 0;
};

class IOleControl {
public:
    virtual ~IOleControl() = default;

    virtual void SetAmbient(const AmbientProperties& ambient) = 0;
    /// Readies a control that is not loaded from a stream.
    virtual void InitNew() = 0;
    virtual CConnectionPoint<IPropertyNotifySink>& PropertySinks() = 0;
    virtual CConnectionPoint<IAdviseSink>& AdviseSinks() = 0;
};

/// A widget that edits the selected controls. It reads the first of them whenever it is shown.
class IPropertyPage : public IDispatch {
public:
    virtual std::string Title() const = 0;
    virtual void SetObjects(std::vector<std::shared_ptr<IDispatch>> objects) = 0;
    /// `onDirty` is called when the page becomes dirty.
    virtual void SetPageSite(std::function<void()> onDirty) = 0;
    virtual bool IsPageDirty() const = 0;
    virtual Result Apply() = 0;

    Result Invoke(DispId, InvokeKind, std::span<Variant>, Variant*) final
    {
        return {kMemberNotFound, "Member not found."};
    }
};

} // namespace zenthra
