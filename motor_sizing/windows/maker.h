#pragma once

#include "motor_sizing/model/report.h"

namespace zenthra {

/// From the settings MakerName and MakerWebAddress.
Maker ConfiguredMaker();

/// In the user's browser.
void OpenMakerWebSite();

} // namespace zenthra
