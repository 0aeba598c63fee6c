#pragma once

// The text of the printed report. It shows the worksheet as it stands and calculates nothing.

#include "motor_sizing/model/worksheet.h"

#include <ctime>
#include <vector>

namespace zenthra {

struct Maker {
    std::string name;
    std::string webAddress;
};

enum class ReportStyle { Body, Header, Heading, Title };

struct ReportSection {
    ReportStyle style;
    /// Every line ends in CR LF.
    std::string text;
};

std::vector<ReportSection> BuildReport(const Worksheet& sheet, const Maker& maker, const std::tm& time);

} // namespace zenthra
