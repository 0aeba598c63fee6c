#pragma once

// The toolbar's icons, the program's and the banner's name. Ombrix's build draws the toolbar's pictures and
// the banner's name at 100 % and 200 %, and the program's icon, and the program keeps them, so that a start
// draws none of them at those scales.

#include "setup_tool/shell/pictures/pictures.h"
#include "setup_tool/shell/pictures/tool_icons.h"

#include <QIcon>

#include <iterator>
#include <span>

namespace zenthra {

/// Premultiplied pixels, row by row, of each picture, scale by scale of kStoredToolScales, then look by look.
extern const std::span<const QRgb>
    kStoredToolPictures[kToolPictureCount * std::size(kStoredToolScales) * kToolLookCount];

/// Premultiplied pixels, row by row, of the program's icon, kProgramIconSize square.
extern const std::span<const QRgb> kStoredProgramPicture;

struct StoredPicture {
    int width = 0;
    int height = 0;
    /// Premultiplied, row by row.
    std::span<const QRgb> pixels;
};

/// The banner's name, scale by scale of kStoredToolScales.
extern const StoredPicture kStoredBannerNames[std::size(kStoredToolScales)];

/// A picture in its three looks: kept where the build drew it at this scale, and else drawn now.
QIcon ToolIcon(ToolPicture picture, qreal pixelRatio);

/// As the build drew it; a null image at a scale that it did not draw.
QImage StoredToolImage(ToolPicture picture, ToolLook look, qreal pixelRatio);

/// The program's icon, as the build drew it.
QIcon ProgramIcon();

/// The banner's name at this scale: kept where the build drew it, and else drawn now.
QImage BannerName(qreal pixelRatio);

} // namespace zenthra
