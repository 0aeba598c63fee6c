#pragma once

#include "interfaces/dig.h"
#include "interfaces/k_button.h"
#include "interfaces/persist_stream.h"
#include "platform/qt/control_host.h"
#include "tests/support/testing.h"

#include <QBuffer>
#include <QImage>

namespace zenthra {

inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kGreen = 0xFF00FF00;
inline constexpr QRgb kBlue = 0xFF0000FF;

template <class... Arguments>
Result Put(IDispatch& control, DispId id, const Arguments&... values)
{
    Variant arguments[] = {ToVariant(values)...};
    return control.Invoke(id, InvokeKind::Put, arguments, nullptr);
}

template <class T, class... Indices>
T Get(IDispatch& control, DispId id, Indices... indices)
{
    std::vector<Variant> arguments = {Variant(indices)...};
    Variant value;
    ThrowIfFailed(control.Invoke(id, InvokeKind::Get, arguments, &value));
    return VariantAs<T>(value).value();
}

/// The smallest rectangle around the pixels of one colour.
inline QRect BoundsOf(const QImage& image, QRgb color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

/// `fineness` times as many pixels as a screen has on its side, as its stated resolution says.
inline Picture SolidPicture(int side, QRgb color, int fineness = 1)
{
    constexpr int kScreenDotsPerMeter = 3780;
    QImage image(side * fineness, side * fineness, QImage::Format_RGB32);
    image.fill(color);
    image.setDotsPerMeterX(kScreenDotsPerMeter * fineness);
    image.setDotsPerMeterY(kScreenDotsPerMeter * fineness);
    QBuffer file;
    image.save(&file, "PNG");
    return {file.data().begin(), file.data().end()};
}

/// Writes down what a control tells its sinks, as "edit 7", "changed 7", "event -600" and so on.
class CRecordingSink final : public IDispatch,
                             public IkButtonEvents,
                             public IPropertyNotifySink,
                             public IAdviseSink {
public:
    std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

    bool m_allowEdits = true;

private:
    Result Invoke(DispId id, InvokeKind, std::span<Variant> arguments, Variant*) override
    {
        m_heard.push_back("event " + std::to_string(id));
        for (const Variant& argument : arguments)
            m_heard.back() += ' ' + std::to_string(std::get<std::int32_t>(argument));
        return {};
    }

    bool OnRequestEdit(DispId id) override
    {
        m_heard.push_back("edit " + std::to_string(id));
        return m_allowEdits;
    }

    void OnChanged(DispId id) override { m_heard.push_back("changed " + std::to_string(id)); }
    void OnDataChange() override { m_heard.emplace_back("data"); }
    void OnViewChange() override { m_heard.emplace_back("view"); }
    void Click() override { m_heard.emplace_back("click"); }

    std::vector<std::string> m_heard;
};

} // namespace zenthra
