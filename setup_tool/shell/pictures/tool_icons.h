#pragma once

// The toolbar's pictures. They are drawn, not stored, and so are sharp at any scale.

#include <QIcon>
#include <QImage>

namespace zenthra {

inline constexpr int kToolIconSize = 32;

enum class ToolPicture {
    Cut,
    Copy,
    Paste,
    Settings,
    Com1,
    Com2,
    Com3,
    Com4,
    Com5,
    Com6,
    ClosePort,
    Terminal,
    Browser,
    Jog,
    Chart,
    Reset,
    HinfDesign,
    Response,
};

/// A picture in its three looks: in full colour under the mouse, and else as the two functions below make it.
QIcon ToolIcon(ToolPicture picture, qreal pixelRatio);

/// A little lighter.
QImage MakeNormalImage(const QImage& hot);
/// Grey, and much lighter.
QImage MakeDisabledImage(const QImage& hot);

} // namespace zenthra
