#pragma once

// The texts of the terminal.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

inline constexpr StringResource IDS_TERMINAL_WAIT_FOR_STREAMING{
    51627, OMBRIX_TEXT("terminal", "Wait For Data Streaming Finish")};
inline constexpr StringResource IDS_TRANSCRIPT_SENT{
    61246, OMBRIX_TEXT("terminal", "\r\nThe following are sent ZTL commands:\r\n")};
inline constexpr StringResource IDS_TRANSCRIPT_RESPONSE{
    61247, OMBRIX_TEXT("terminal", "\r\nThe following is the response from the motor:\r\n")};
inline constexpr StringResource IDS_TRANSCRIPT_SUBJECT{61249,
                                                       OMBRIX_TEXT("terminal", "Sent Command and Response")};
inline constexpr Translatable kPrintingFailed = OMBRIX_TEXT("terminal", "The text could not be printed.");
inline constexpr Translatable kScriptEndedByPowerOn =
    OMBRIX_TEXT("terminal", "The script has been ended, since motor %d was switched on.");

// Tooltips, under the ids of their controls.
inline constexpr StringResource IDS_TERMINAL_TIP_COMMAND_LINE{
    1080, OMBRIX_TEXT("terminal", "Single Line Command Window")};
inline constexpr StringResource IDS_TERMINAL_TIP_SCRIPT{
    1011, OMBRIX_TEXT("terminal", "ZTL commands that are to be executed")};
inline constexpr StringResource IDS_TERMINAL_TIP_SENT{
    1015, OMBRIX_TEXT("terminal", "The Sent ZTL command and ZTL Script Command")};
inline constexpr StringResource IDS_TERMINAL_TIP_RESPONSE{
    1013, OMBRIX_TEXT("terminal", "The response from the motor")};
inline constexpr StringResource IDS_TERMINAL_TIP_MOTOR{
    1145, OMBRIX_TEXT("terminal", "Select the destination motor")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK{
    1084, OMBRIX_TEXT("terminal", "Select The Bank No For Execution")};
inline constexpr StringResource IDS_TERMINAL_TIP_SCRIPT_LABEL{1562,
                                                              OMBRIX_TEXT("terminal", "ZTL data window")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_START{
    1684, OMBRIX_TEXT("terminal", "Start the execution of a program bank")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_STOP{
    1686, OMBRIX_TEXT("terminal", "Stop the execution of the program bank")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_PAUSE{
    1687, OMBRIX_TEXT("terminal", "Pause the execution of the program bank")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_PREVIOUS{
    1688, OMBRIX_TEXT("terminal", "Execute the previous bank command")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_STOP_AFTER{
    1689, OMBRIX_TEXT("terminal", "Stop the bank after the current motion")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_PAUSE_AFTER{
    1690, OMBRIX_TEXT("terminal", "Pause the bank after the current motion")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_NEXT{
    1691, OMBRIX_TEXT("terminal", "Execute the next command of the bank")};
inline constexpr StringResource IDS_TERMINAL_TIP_BANK_QUERY{1692, OMBRIX_TEXT("terminal", "Query a bank")};
inline constexpr StringResource IDS_TERMINAL_TIP_POSITIONS{1693,
                                                           OMBRIX_TEXT("terminal", "Query Position list")};
inline constexpr StringResource IDS_TERMINAL_TIP_ACCELS{1694,
                                                        OMBRIX_TEXT("terminal", "Query Acceleration list")};
inline constexpr StringResource IDS_TERMINAL_TIP_SPEEDS{1695, OMBRIX_TEXT("terminal", "Query Speed list")};
inline constexpr StringResource IDS_TERMINAL_TIP_TIMERS{1696, OMBRIX_TEXT("terminal", "Query timer list")};
inline constexpr StringResource IDS_TERMINAL_TIP_PARAMETERS{
    1697, OMBRIX_TEXT("terminal", "Query K-Parameter list")};
inline constexpr StringResource IDS_TERMINAL_TIP_DYNAMIC{
    1698, OMBRIX_TEXT("terminal", "Query P,S and A for dynamic motion values")};
inline constexpr StringResource IDS_TERMINAL_TIP_STATUS{
    1699, OMBRIX_TEXT("terminal", "Query current motor status")};
inline constexpr StringResource IDS_TERMINAL_TIP_TORQUE{
    1700, OMBRIX_TEXT("terminal", "Query current motor torque")};
inline constexpr StringResource IDS_TERMINAL_TIP_ERROR{
    1701, OMBRIX_TEXT("terminal", "Query current motor position error")};
inline constexpr StringResource IDS_TERMINAL_TIP_POSITION{
    1703, OMBRIX_TEXT("terminal", "Query current motor position")};
inline constexpr StringResource IDS_TERMINAL_TIP_SPEED{1704,
                                                       OMBRIX_TEXT("terminal", "Query current motor speed")};
inline constexpr StringResource IDS_TERMINAL_TIP_ORIGIN_SEARCH{
    1705, OMBRIX_TEXT("terminal", "Search for the origin")};
inline constexpr StringResource IDS_TERMINAL_TIP_SET_ORIGIN{
    1706, OMBRIX_TEXT("terminal", "Set the current position as the origin")};
inline constexpr StringResource IDS_TERMINAL_TIP_ENABLE{1707, OMBRIX_TEXT("terminal", "Enable the motor")};
inline constexpr StringResource IDS_TERMINAL_TIP_DISABLE{1708, OMBRIX_TEXT("terminal", "Disable the motor")};
inline constexpr StringResource IDS_TERMINAL_TIP_SEND{1709, OMBRIX_TEXT("terminal", "Send ZTL data")};
inline constexpr StringResource IDS_TERMINAL_TIP_STEP{
    1710, OMBRIX_TEXT("terminal", "Execute the next ZTL Script line")};
inline constexpr StringResource IDS_TERMINAL_TIP_STOP{1711, OMBRIX_TEXT("terminal", "Stop the ZTL Script")};
inline constexpr StringResource IDS_TERMINAL_TIP_CLEAR_SENT{1712,
                                                            OMBRIX_TEXT("terminal", "Clear the Send window")};
inline constexpr StringResource IDS_TERMINAL_TIP_CLEAR_RESPONSE{
    1713, OMBRIX_TEXT("terminal", "Clear the Motor Response window")};
inline constexpr StringResource IDS_TERMINAL_TIP_CONNECT{
    1714, OMBRIX_TEXT("terminal", "Connect to remote Ombrix for help")};
inline constexpr StringResource IDS_TERMINAL_TIP_SAVE{
    1715, OMBRIX_TEXT("terminal",
                      "Save the contents of the SentZTL window and the Motor Response window to a File")};
inline constexpr StringResource IDS_TERMINAL_TIP_PRINT{
    1716, OMBRIX_TEXT("terminal", "Print the contents of the SendZTL window and the Motor Response window")};
inline constexpr StringResource IDS_TERMINAL_TIP_EMAIL{
    1717, OMBRIX_TEXT("terminal", "Send an email with the window contents")};

} // namespace zenthra
