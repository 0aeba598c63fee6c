#pragma once

#include "setup_tool/design/model/graphs.h"
#include "setup_tool/design/model/motor_commands.h"
#include "setup_tool/design/model/motor_table.h"
#include "setup_tool/design/model/settings_file.h"
#include "setup_tool/design/model/transfer_function.h"
#include "setup_tool/design/model/tuning.h"

namespace zenthra {

/// What the controller design and simulation view keeps from one use to the next.
struct ControllerSettings {
    static constexpr const char* kFileName = "HinfRudizure.ini";

    CText motorId;
    std::int32_t motorType = 0;
    double currentScale = MotorTypeAt(0).CurrentScale();
    double loadInertia = 460;
    double simulatedInertia = 0;
    double unitFactor = kMetricFactor;

    /// For a PPI loop the response is the speed gain, and the robustness the position gain.
    Tuning tuning;
    std::int32_t velocityI = kSpeedIScale.initial;
    std::int32_t velocityISlider = kSpeedIScale.initial;
    double gamma = 1;
    CText plantText = DefaultPlantText(PlantGain(MotorTypeAt(0).rotorInertia + loadInertia));
    CText w1Text = kDefaultW1Text;
    CText w2Text = kDefaultW2Text;

    GraphType plotKind = GraphType::StepResponse;
    std::int32_t xScale = 2;
    CText instruction;
    TestKind test = TestKind::Step;
    CText testScript =
        "p25=500\r\ns15=100\r\n%90\r\n%98\r\nK66=91\r\nK67=2\r\nR1=1000\r\nR5=300\r\nR6=1\r\nR7=32100\r\nR8=1\r\n";

    std::int32_t reserved = 0;
    std::int32_t reservedFlag = 1;

    /// Gamma and the plot kind each stand twice in the file.
    template <class Archive>
    void Serialize(Archive& archive)
    {
        archive(tuning.response, tuning.robustness, gamma, reserved, motorType);
        SerializeAsInt(archive, plotKind);
        archive(plantText, w1Text, w2Text, gamma, currentScale, instruction, tuning.responseSlider,
                tuning.robustnessSlider);
        SerializeAsInt(archive, plotKind);
        // The file holds the load in g.cm^2, whatever the unit in which it is shown.
        double storedLoad = loadInertia / unitFactor;
        archive(reservedFlag, simulatedInertia, storedLoad);
        TestKind storedTest = test;
        SerializeAsInt(archive, storedTest);
        if (storedTest >= TestKind::Frequency && storedTest <= TestKind::Step)
            test = storedTest;
        archive(testScript, unitFactor, velocityI, velocityISlider, motorId, xScale);
        loadInertia = storedLoad * unitFactor;
        EndRecord(archive, IsPlausible());
    }

    bool IsPlausible() const
    {
        return AreFinite(tuning.response, tuning.robustness, gamma, currentScale, simulatedInertia,
                         loadInertia) &&
               IsGraphType(plotKind) && (unitFactor == kMetricFactor || unitFactor == kImperialFactor);
    }
};

} // namespace zenthra
