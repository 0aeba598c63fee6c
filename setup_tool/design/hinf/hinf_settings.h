/*
 * Holds the state of the H-infinity design view and describes how it is stored. The defaults are
 * those of motor 0 at its greatest load. Serialize() names the fields once for an archive of
 * either direction, so their order is the file format, and its last step judges whether the record
 * makes sense.
 */
#pragma once

#include "setup_tool/design/model/graphs.h"
#include "setup_tool/design/model/motor_commands.h"
#include "setup_tool/design/model/motor_table.h"
#include "setup_tool/design/model/settings_file.h"
#include "setup_tool/design/model/transfer_function.h"
#include "setup_tool/design/model/tuning.h"

namespace zenthra {

// The fixed underlying type lets the enum hold whatever 32-bit number a file contains, so that
// IsPlausible() can examine it after reading.
enum class DesignMode : std::int32_t { Standard, Professional };

/// What the H-infinity design view shows, and keeps from one use to the next.
struct HinfSettings {
    static constexpr const char* kFileName = "Hinf.ini";

    DesignMode designMode = DesignMode::Standard;
    std::int32_t motorType = 0;
    double torqueCoefficient = MotorTypeAt(0).CurrentScale();

    /// In g.cm^2, whatever the display unit.
    double loadInertia = MotorTypeAt(0).maxLoadInertia;
    bool holdMaxLoad = true;
    bool imperial = false;
    // Both texts stay empty until the session formats them from the stored inertias.
    CText loadInertiaText;
    CText motorInertiaText;
    CText loadInertiaUnit = "g.cm^2";
    CText motorInertiaUnit = "g.cm^2";

    // Reads loadInertia, which must therefore stay declared above this member: initializers run in
    // the order of declaration.
    CText plantText = DefaultPlantText(PlantGain(MotorTypeAt(0).rotorInertia + loadInertia));
    CText w1Text = kDefaultW1Text;
    CText w2Text = kDefaultW2Text;
    Tuning tuning;
    double gamma = kGammaScale.initial / kGammaSteps;
    std::int32_t gammaSlider = kGammaScale.initial;

    std::int32_t simulationSlider = kSimulatedLoadScale.initial;
    GraphType graphType = GraphType::StepResponse;
    bool showData = false;
    CText results;

    TestKind test = TestKind::None;
    CText testConditions = "p25=500\r\ns15=100\r\n%90\r\n%98\r\nK66=52\r\nK67=2";

    // Multiply by it to show an inertia, divide by it to read one.
    double UnitFactor() const { return imperial ? kImperialFactor : kMetricFactor; }

    /// Gamma, the graph type and the hold flag each stand twice in the file.
    template <class Archive>
    void Serialize(Archive& archive)
    {
        archive(tuning.response, tuning.robustness, gamma);
        SerializeAsInt(archive, designMode);
        archive(motorType);
        SerializeAsInt(archive, graphType);
        archive(plantText, w1Text, w2Text, gamma, torqueCoefficient, results);
        archive(tuning.responseSlider, tuning.robustnessSlider, gammaSlider);
        archive(motorInertiaUnit, loadInertiaUnit, loadInertiaText, motorInertiaText);
        SerializeAsInt(archive, graphType);
        SerializeAsInt(archive, holdMaxLoad);
        SerializeAsInt(archive, holdMaxLoad);
        SerializeAsInt(archive, imperial);
        SerializeAsInt(archive, showData);
        archive(simulationSlider, loadInertia);
        SerializeAsInt(archive, test);
        // On writing this is the factor in use. On reading it is overwritten by the file's, and
        // the comparison below sets it against the factor that the imperial flag just read calls
        // for. A record with the imperial flag but the metric factor is thus refused, as is one
        // whose fields have shifted enough to upset either.
        double unitFactor = UnitFactor();
        archive(testConditions, unitFactor);
        EndRecord(archive, unitFactor == UnitFactor() && IsPlausible());
    }

    bool IsPlausible() const
    {
        // The graph type matters beyond display: graphs.cpp uses it as an index into its table of
        // layouts.
        return AreFinite(tuning.response, tuning.robustness, gamma, torqueCoefficient, loadInertia) &&
               IsGraphType(graphType) &&
               (designMode == DesignMode::Standard || designMode == DesignMode::Professional);
    }
};

} // namespace zenthra
