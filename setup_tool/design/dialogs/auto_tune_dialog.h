#pragma once

#include "setup_tool/design/forms/field_exchange.h"
#include "setup_tool/design/model/motor_commands.h"
#include "setup_tool/shell/event_target.h"

#include <QDialog>

#include <optional>

namespace zenthra {

/// Identifies the total inertia that the motor drives.
class CAutoTuneDlg final : public QDialog, public IEventTarget {
public:
    struct Setup {
        /// The motor that is shaken and stopped.
        int motor;
        ScriptDialect dialect;
        double currentScale;
        double unitFactor;
        /// What the estimate shows until there is one.
        CText estimate;
    };

    CAutoTuneDlg(QWidget* parent, const Setup& setup);

    /// Modally. Returns the estimate, in the display unit, when the user accepts one that a sweep has
    /// identified.
    std::optional<double> Run();

    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;

private:
    QWidget* NewResultsGroup();
    void Start();
    void ShowResults();

    Setup m_setup;
    SweepSettings m_settings;
    SweepReport m_report;
    CText m_strEstimate;
    std::optional<CInertiaSweep> m_sweep;
    bool m_shaking = false;
    CFieldExchange m_settingFields;
    CFieldExchange m_resultFields;
};

} // namespace zenthra
