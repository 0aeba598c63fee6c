#pragma once

// The toolbar's pictures. They are drawn, and so are sharp at any scale; Ombrix's build draws them once at
// 100 % and 200 % for the program to keep.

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
inline constexpr int kToolPictureCount = static_cast<int>(ToolPicture::Response) + 1;

/// What the mouse over the button, the button as it stands and a disabled one show.
enum class ToolLook { Hot, Normal, Disabled };
inline constexpr int kToolLookCount = 3;
/// The scales at which the build draws the pictures for the program to keep.
inline constexpr int kStoredToolScales[] = {1, 2};

/// A picture in one look: in full colour under the mouse, and else as the two functions below make it.
QImage DrawToolImage(ToolPicture picture, ToolLook look, qreal pixelRatio);

/// A little lighter.
QImage MakeNormalImage(const QImage& hot);
/// Grey, and much lighter.
QImage MakeDisabledImage(const QImage& hot);

} // namespace zenthra
