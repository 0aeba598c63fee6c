#pragma once

namespace zenthra {

/// The commands of the menus, the toolbar and the accelerators. A toolbar button mostly has a command of its
/// own, because its prompt differs from the menu item's.
enum class Command {
    Send = 1009,

    ToolCom1 = 32771,
    ToolCom2 = 32772,
    ToolCom3 = 32773,
    ToolCom4 = 32774,
    ToolCom5 = 32775,
    ToolCom6 = 32781,
    ToolClosePort = 32777,
    ToolTerminal = 32779,
    ToolJog = 32780,
    ToolResetMotor = 32809,
    ToolMotionChart = 32810,
    ToolHinfDesign = 32817,
    ToolDesignTest = 32818,
    CommSettings = 32802,

    OpenCom1 = 32784,
    OpenCom2 = 32785,
    OpenCom3 = 32786,
    OpenCom4 = 32787,
    OpenCom5 = 32788,
    OpenCom6 = 32789,
    OpenUsb = 32790,
    ClosePort = 32791,
    ScanEthernet = 32835,

    Terminal = 32793,
    Jog = 32794,
    MotorBrowser = 32800,
    ResetMotor = 32805,
    MotionChart = 32806,
    HinfDesign = 32816,
    DesignTest = 32836,

    SpeedCalculator = 32798,
    MotionCalculator = 32799,
    Parvex = 32803,
    DumpParameters = 32804,
    CopyMotorSettings = 32832,

    DataLog = 32795,
    FactoryPassword = 32801,
    ChartPassword = 32814,
    DatabaseUrl = 32815,
    VersionManager = 32837,
    English = 32812,
    Japanese = 32813,

    SessionId = 32826,
    Toolbox = 32831,
    ViewToolBar = 59392,
    ViewStatusBar = 59393,

    FileOpen = 57601,
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditUndo = 57643,
    Exit = 57665,
    HelpContents = 32838,
    About = 57664,

    // The H-infinity design view takes these, though no menu offers them.
    SendGains = 1047,
    RunTest = 1093,
    DesignGains = 1202,
    ShowWeights = 1647,
    ShowSensitivity = 1490,
    ShowComplementarySensitivity = 1493,
    ShowBothSensitivities = 1650,
    ShowEigenvalues = 1649,
    ShowStepResponse = 1651,
};

} // namespace zenthra
