#pragma once

// The dialogs that stand while a script runs on the motor. The view that opens one goes on doing the
// measuring.

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/event_target.h"

#include <QDialog>
#include <QTimer>

class QLineEdit;

namespace zenthra {

class CProgressDlg : public QDialog, public IEventTarget {
public:
    /// Modally, with power-on refreshes held off.
    void Run();
    /// Whether the user stopped the motor. The close box leaves it running.
    bool WasStopped() const { return m_stopped; }

protected:
    struct Look {
        const char* name;
        Translatable title;
        Translatable heading;
        Translatable stopCaption;
        StringResource stopMessage;
        /// A dialog that shows the frequency takes the motor's events over.
        bool showsFrequency;
    };

    /// Its Stop stops `motor`, the one that runs the script.
    CProgressDlg(QWidget* parent, int motor, const Look& look);

    void ShowFrequency(std::int32_t hertz);
    /// To the window that had the events before.
    void Forward(std::int32_t motorEvent, const CMotorEventRecord& record) const;
    /// Says that the experiment has finished and closes, unless it is ending already.
    void Finish(const CText& caption);

private:
    void Stop(const StringResource& message);

    int m_nMotor;
    QLineEdit* m_frequency = nullptr;
    CEventTargetHandle m_hSavedTarget;
    bool m_stopped = false;
};

/// The view closes it when the identification has ended.
class CInertiaIdentDlg final : public CProgressDlg {
public:
    CInertiaIdentDlg(QWidget* parent, int motor);

    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;
};

/// Ends when the samples have reached 100 Hz.
class CFreqResponseDlg final : public CProgressDlg {
public:
    CFreqResponseDlg(QWidget* parent, int motor);

    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;

private:
    std::int32_t m_nCount = 1;
};

/// Ends after a second.
class CStepResponseDlg final : public CProgressDlg {
public:
    CStepResponseDlg(QWidget* parent, int motor);

private:
    QTimer m_timer;
};

} // namespace zenthra
