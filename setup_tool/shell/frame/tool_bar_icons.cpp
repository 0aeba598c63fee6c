#include "setup_tool/shell/frame/tool_bar_icons.h"

#include <QPixmap>

#include <algorithm>

namespace zenthra {

QImage StoredToolImage(ToolPicture picture, ToolLook look, qreal pixelRatio)
{
    const auto* scale = std::ranges::find(kStoredToolScales, pixelRatio);
    if (scale == std::end(kStoredToolScales))
        return {};
    const auto index = (static_cast<std::size_t>(picture) * std::size(kStoredToolScales) +
                        static_cast<std::size_t>(scale - std::begin(kStoredToolScales))) *
                           kToolLookCount +
                       static_cast<std::size_t>(look);
    const int side = kToolIconSize * *scale;
    // Refers to the pixels where they are, without a copy.
    QImage image(reinterpret_cast<const uchar*>(kStoredToolPictures[index].data()), side, side,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

QIcon ToolIcon(ToolPicture picture, qreal pixelRatio)
{
    constexpr std::pair<ToolLook, QIcon::Mode> kModes[] = {{ToolLook::Hot, QIcon::Active},
                                                           {ToolLook::Normal, QIcon::Normal},
                                                           {ToolLook::Disabled, QIcon::Disabled}};
    QIcon icon;
    for (const auto& [look, mode] : kModes) {
        QImage image = StoredToolImage(picture, look, pixelRatio);
        if (image.isNull())
            image = DrawToolImage(picture, look, pixelRatio);
        icon.addPixmap(QPixmap::fromImage(image), mode);
    }
    return icon;
}

QIcon ProgramIcon()
{
    // The pixmap takes a copy, so the image can refer to the kept pixels where they are.
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(kStoredProgramPicture.data()),
                                     kProgramIconSize, kProgramIconSize,
                                     QImage::Format_ARGB32_Premultiplied));
}

QImage BannerName(qreal pixelRatio)
{
    const auto* scale = std::ranges::find(kStoredToolScales, pixelRatio);
    if (scale == std::end(kStoredToolScales))
        return DrawBannerName(pixelRatio);
    const StoredPicture& stored = kStoredBannerNames[scale - std::begin(kStoredToolScales)];
    // Refers to the pixels where they are, without a copy.
    QImage image(reinterpret_cast<const uchar*>(stored.pixels.data()), stored.width, stored.height,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

} // namespace zenthra
