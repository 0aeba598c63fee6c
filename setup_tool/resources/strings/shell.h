#pragma once

// The texts of the frame, the link and their dialogs.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

inline constexpr StringResource IDS_READY{57345, OMBRIX_TEXT("shell", "Ready")};
inline constexpr StringResource IDS_FRAME_CAPTION{61233, OMBRIX_TEXT("shell", "Ombrix 4.3.3")};
inline constexpr StringResource IDS_COMM_MANAGER_MISSING{
    61283, OMBRIX_TEXT("shell", "CommManager is not installed on this machine!\r\nPlease reinstall Ombrix!")};
inline constexpr StringResource IDS_RESPONSE_MODE{1528, OMBRIX_TEXT("shell", "MotorRespMode = ")};
inline constexpr StringResource IDS_COM_OPENED{61205, OMBRIX_TEXT("shell", "COM%1d is opened.")};
inline constexpr StringResource IDS_USB_OPENED{61206, OMBRIX_TEXT("shell", "USB is opened.")};
inline constexpr StringResource IDS_TRANSMITTED{61207, OMBRIX_TEXT("shell", "Transmitted %d bytes data.")};
inline constexpr StringResource IDS_RECEIVED{61208, OMBRIX_TEXT("shell", "Received %d bytes data.")};
inline constexpr StringResource IDS_ETHERNET_BROKEN{61291,
                                                    OMBRIX_TEXT("shell", "Ethernet Connection Broken!!")};
inline constexpr StringResource IDS_CANNOT_CREATE_COMM{
    61251, OMBRIX_TEXT("shell", "Can not create the communication COM object.")};
inline constexpr StringResource IDS_CANNOT_OPEN_COMM{61323, OMBRIX_TEXT("shell", "Can Not Open Comm !")};
inline constexpr StringResource IDS_COMM_ALREADY_OPEN{61324,
                                                      OMBRIX_TEXT("shell", "CommPort is Already Open !")};
inline constexpr StringResource IDS_INPUT_AN_INTEGER{61325, OMBRIX_TEXT("shell", "Please input an integer")};
inline constexpr StringResource IDS_VERSION_FILE_MISSING{
    51655, OMBRIX_TEXT("shell", "VersionMan.ini is not found!")};
inline constexpr StringResource IDS_FILE_NOT_OPENED{
    61210, OMBRIX_TEXT("shell", "File Path Name: <%s> \r\n The file can not be open.")};
inline constexpr StringResource IDS_LOG_MAIL_SUBJECT{61248, OMBRIX_TEXT("shell", "Log File of Ombrix")};
inline constexpr StringResource IDS_NO_MAIL_PROGRAM{51630, OMBRIX_TEXT("shell", "Can not load MAPI32.dll")};
inline constexpr StringResource IDS_NO_RECIPIENTS{
    61230, OMBRIX_TEXT("shell", "Please fill <To> field with email addresses which you want to send.")};
inline constexpr StringResource IDS_BAD_PROFILE_SETTING{
    62944, OMBRIX_TEXT("shell", "The setting %s of the profile cannot be used. Factory mode stays off.")};
inline constexpr StringResource IDS_MAIL_SENT{61250, OMBRIX_TEXT("shell", "Message Sent Successfully")};

// The commands' prompts for the status bar, and after the line break their tooltips.

inline constexpr StringResource IDS_PROMPT_TOOL_COM{32771,
                                                    OMBRIX_TEXT("shell", "Open serial port COM %d\nCOM%d")};
inline constexpr StringResource IDS_PROMPT_TOOL_CLOSE_PORT{
    32777, OMBRIX_TEXT("shell", "Close communication\nClose COM")};
inline constexpr StringResource IDS_PROMPT_TOOL_TERMINAL{
    32779, OMBRIX_TEXT("shell", "Open terminal window\nOpen terminal window")};
inline constexpr StringResource IDS_PROMPT_TOOL_JOG{32780,
                                                    OMBRIX_TEXT("shell", "Open jog window\nOpen jog window")};
inline constexpr StringResource IDS_PROMPT_OPEN_COM{
    32784, OMBRIX_TEXT("shell", "Open the serial communication port COM%d\nOpen COM%d")};
inline constexpr StringResource IDS_PROMPT_CLOSE_PORT{
    32791, OMBRIX_TEXT("shell", "Close the communication port\nClose Comm.")};
inline constexpr StringResource IDS_PROMPT_TERMINAL{
    32793, OMBRIX_TEXT("shell", "Open the terminal window\nOpen Terminal")};
inline constexpr StringResource IDS_PROMPT_JOG{
    32794, OMBRIX_TEXT("shell", "Open the quick run dialog box\nOpen quick run")};
inline constexpr StringResource IDS_PROMPT_DATA_LOG{
    32795, OMBRIX_TEXT("shell", "Change the application's options\nOptions")};
inline constexpr StringResource IDS_PROMPT_SPEED_CALCULATOR{32798, OMBRIX_TEXT("shell", "Speed Calculator")};
inline constexpr StringResource IDS_PROMPT_MOTION_CALCULATOR{32799,
                                                             OMBRIX_TEXT("shell", "Variable Calculator")};
inline constexpr StringResource IDS_PROMPT_MOTOR_BROWSER{
    32800, OMBRIX_TEXT("shell", "Open motor browser window\nOpen motor browser window")};
inline constexpr StringResource IDS_PROMPT_FACTORY{32801,
                                                   OMBRIX_TEXT("shell", "Set Factory Parameters\nOptions")};
inline constexpr StringResource IDS_PROMPT_COMM_SETTINGS{
    32802, OMBRIX_TEXT("shell", "Comm Settings\nComm Settings")};
inline constexpr StringResource IDS_PROMPT_RESET_MOTOR{
    32809, OMBRIX_TEXT("shell", "Open reset motor window\nOpen reset motor window")};
inline constexpr StringResource IDS_PROMPT_MOTION_CHART{
    32810, OMBRIX_TEXT("shell", "Open graph window\nOpen graph window")};
inline constexpr StringResource IDS_PROMPT_HINF_DESIGN{
    32817, OMBRIX_TEXT("shell", "Open Hinf design window\nOpen Hinf design window")};
inline constexpr StringResource IDS_PROMPT_DESIGN_TEST{
    32818, OMBRIX_TEXT("shell", "Open response adjustment window\nOpen response adjustment window")};
inline constexpr StringResource IDS_PROMPT_TOOLBOX{
    32831, OMBRIX_TEXT("shell", "Show or hide the ZT emergency toolbox\nToggle ZT emergency toolbox")};
inline constexpr StringResource IDS_PROMPT_SCAN_ETHERNET{
    32835, OMBRIX_TEXT("shell", "Scan Ethernet Card Over the LAN\nScan Ethernet Card")};
inline constexpr StringResource IDS_PROMPT_VERSION_MANAGER{
    32837, OMBRIX_TEXT("shell", "Manage the Versions of Firmware")};
inline constexpr StringResource IDS_PROMPT_COPY{57634, OMBRIX_TEXT("shell", "Copy the selection\nCopy")};
inline constexpr StringResource IDS_PROMPT_CUT{57635, OMBRIX_TEXT("shell", "Cut the selection\nCut")};
inline constexpr StringResource IDS_PROMPT_PASTE{
    57637, OMBRIX_TEXT("shell", "Insert the contents of the clipboard\nPaste")};

} // namespace zenthra
