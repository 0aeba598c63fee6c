#pragma once

#include "common/text/text.h"

namespace zenthra {

/// Rewrites keyword calls into ZTL lines. All that it keeps from one script to the next is the speed unit.
class ScriptTranslator {
public:
    CText Translate(const CText& script);

private:
    void TakeSpeedUnit(const CText& script);

    int m_unitDivisor = 100;
};

} // namespace zenthra
