#pragma once

// Between the suite's plain values and Qt's.

#include "platform/font.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace zenthra {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// For widgets, whose lines end in LF alone, and back to the CR LF of files and motors.
QString ToWidgetText(std::string_view text);
std::string FromWidgetText(QString text);

/// Colours are 0x00BBGGRR.
QColor ToQColor(std::uint32_t color);
std::uint32_t FromQColor(const QColor& color);

QFont ToQFont(const FontDescription& description);
FontDescription FromQFont(const QFont& font);

} // namespace zenthra
