#pragma once

#include <functional>
#include <map>
#include <memory>

class QDialog;

namespace zenthra {

class CFormView;
class IRemoteRelay;

enum class ViewKind {
    None = 0,
    Terminal = 2,
    MotorBrowser = 3,
    ResetMotor = 5,
    MotionChart = 6,
    HinfDesign = 7,
    DesignDST = 8,
    DesignZT2 = 9,
};

enum class DialogKind {
    // Run with exec(), modally to the frame.
    Jog,
    CopyMotor,
    // Made once, without a parent, and then shown and hidden.
    Toolbox,
    SpeedCalculator,
    MotionCalculator,
};

/// How the frame makes the windows that it knows only by kind. A command whose window is missing is disabled.
struct ToolTable {
    std::map<ViewKind, std::function<std::unique_ptr<CFormView>()>> views;
    std::map<DialogKind, std::function<std::unique_ptr<QDialog>()>> dialogs;
    /// Called once, when the frame exists.
    std::function<std::unique_ptr<IRemoteRelay>()> remoteRelay;

    template <class View>
    void Add(ViewKind kind)
    {
        views[kind] = [] { return std::make_unique<View>(); };
    }

    template <class Dialog>
    void Add(DialogKind kind)
    {
        dialogs[kind] = [] { return std::make_unique<Dialog>(); };
    }
};

/// The shell's own windows.
ToolTable ShellTools();

} // namespace zenthra
