#include "controls/common/control_base.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr double kExtentPerPixel = 2540.0 / 96;
constexpr double kLargestStoredSide = 4096;

} // namespace

Result CControlBase::Load(CArchiveReader& stream)
{
    if (stream.Read<std::uint32_t>() > kPropertyStreamVersion)
        return {kFail, "The properties were stored by a later version."};

    // A load is all or nothing: what a stream that breaks off had set is put back, so that no mixture
    // of stored and former properties is ever shown.
    CArchiveWriter former;
    const std::set<DispId> formerNullTexts = m_nullTexts;
    const bool formerDirty = m_dirty;
    Exchange({Dispatch(), m_nullTexts, former});

    m_nullTexts.clear();
    Result result = Exchange({Dispatch(), m_nullTexts, stream});
    if (result.Succeeded()) {
        m_dirty = false;
        // On a form it is the form that gives the size.
        if (!parentWidget())
            resize(ExtentInPixels());
    } else {
        m_nullTexts = formerNullTexts;
        CArchiveReader undo(former.Bytes());
        Exchange({Dispatch(), m_nullTexts, undo});
        m_nullTexts = formerNullTexts;
        m_dirty = formerDirty;
    }
    Redraw();
    return result;
}

Result CControlBase::Save(CArchiveWriter& stream, bool clearDirty)
{
    stream.Write(kPropertyStreamVersion);
    Result result = Exchange({Dispatch(), m_nullTexts, stream});
    if (result.Succeeded() && clearDirty)
        m_dirty = false;
    return result;
}

Result CControlBase::Exchange(CPropertyExchange exchange)
{
    exchange.Raw(m_extentWidth, m_extentHeight);
    ExchangeProperties(exchange);
    return exchange.Outcome();
}

void CControlBase::Redraw()
{
    if (isVisible())
        update();
    else
        m_adviseSinks.Fire(&IAdviseSink::OnViewChange);
}

Result CControlBase::Edit(DispId id, const std::function<void()>& change)
{
    bool allowed = true;
    m_propertySinks.ForEach([&](IPropertyNotifySink& sink) { allowed = allowed && sink.OnRequestEdit(id); });
    if (!allowed)
        return {kFalse};

    m_dirty = true;
    m_nullTexts.erase(id);
    change();
    m_propertySinks.Fire(&IPropertyNotifySink::OnChanged, id);
    Redraw();
    m_adviseSinks.Fire(&IAdviseSink::OnDataChange);
    return {};
}

QSize CControlBase::ExtentInPixels() const
{
    const auto pixels = [](std::int32_t extent) {
        return qRound(std::clamp(extent / kExtentPerPixel, 0.0, kLargestStoredSide));
    };
    return {pixels(m_extentWidth), pixels(m_extentHeight)};
}

void CControlBase::resizeEvent(QResizeEvent*)
{
    // A loaded extent is finer than a pixel, and stays as it is while it fits.
    if (size() != ExtentInPixels()) {
        m_extentWidth = qRound(width() * kExtentPerPixel);
        m_extentHeight = qRound(height() * kExtentPerPixel);
    }
}

} // namespace zenthra
