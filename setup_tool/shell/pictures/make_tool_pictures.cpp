// Draws the toolbar's pictures in their three looks and the banner's name at 100 % and 200 %, and the
// program's icon, and writes their pixels into a C++ source that Ombrix is built with, so that a start
// neither draws them, nor lays out their letters, nor decodes them. usage: make_tool_pictures OUTPUT.cpp

#include "setup_tool/shell/pictures/pictures.h"
#include "setup_tool/shell/pictures/tool_icons.h"

#include <QGuiApplication>

#include <fstream>
#include <iostream>
#include <span>
#include <string>

namespace {

/// Writes the image's premultiplied pixels as an array of the given name.
void WritePixels(std::ostream& out, const std::string& name, const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out << "constexpr QRgb " << name << "[] = {" << std::hex;
    int written = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (const QRgb pixel : std::span(row, static_cast<std::size_t>(image.width())))
            out << (written++ % 8 == 0 ? "\n    " : " ") << "0x" << pixel << "U,";
    }
    out << std::dec << "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zenthra;
    if (argc != 2) {
        std::cerr << "usage: make_tool_pictures OUTPUT.cpp\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by make_tool_pictures.\n\n#include \"setup_tool/shell/frame/tool_bar_icons.h\"\n\n"
           "namespace zenthra {\nnamespace {\n\n";
    std::string table;
    int number = 0;
    for (int picture = 0; picture < kToolPictureCount; ++picture) {
        for (const int scale : kStoredToolScales) {
            for (int look = 0; look < kToolLookCount; ++look, ++number) {
                WritePixels(
                    out, "kPicture" + std::to_string(number),
                    DrawToolImage(static_cast<ToolPicture>(picture), static_cast<ToolLook>(look), scale));
                table += "    kPicture" + std::to_string(number) + ",\n";
            }
        }
    }
    WritePixels(out, "kProgramPicture", DrawProgramImage());
    std::string names;
    for (const int scale : kStoredToolScales) {
        const QImage name = DrawBannerName(scale);
        const std::string array = "kBannerName" + std::to_string(scale);
        WritePixels(out, array, name);
        names += "    {" + std::to_string(name.width()) + ", " + std::to_string(name.height()) + ", " +
                 array + "},\n";
    }
    out << "\n} // namespace\n\nconst std::span<const QRgb> kStoredToolPictures[" << number << "] = {\n"
        << table << "};\n\nconst std::span<const QRgb> kStoredProgramPicture = kProgramPicture;\n\n"
        << "const StoredPicture kStoredBannerNames[" << std::size(kStoredToolScales) << "] = {\n"
        << names << "};\n\n} // namespace zenthra\n";
    return out.good() ? 0 : 1;
}
