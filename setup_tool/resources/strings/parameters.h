#pragma once

// The texts of the motor browser and of the dialog that copies a motor.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

// The browser.

inline constexpr StringResource IDS_COLUMN_DESCRIPTION{51472, OMBRIX_TEXT("parameters", "Description")};
inline constexpr StringResource IDS_COLUMN_VALUE{51473, OMBRIX_TEXT("parameters", "Value")};
inline constexpr StringResource IDS_COLUMN_UNIT{51474, OMBRIX_TEXT("parameters", "Unit")};
inline constexpr StringResource IDS_COLUMN_MEMO{51475, OMBRIX_TEXT("parameters", "Memo")};
inline constexpr StringResource IDS_ROW_ACCELERATION{51476, OMBRIX_TEXT("parameters", "Acceleration")};
inline constexpr StringResource IDS_ROW_SPEED{51477, OMBRIX_TEXT("parameters", "Speed")};
inline constexpr StringResource IDS_ROW_POSITION{51478, OMBRIX_TEXT("parameters", "Position")};
inline constexpr StringResource IDS_ROW_TIMER{51479, OMBRIX_TEXT("parameters", "Timer")};
inline constexpr StringResource IDS_ROW_RADIUS{61356, OMBRIX_TEXT("parameters", "Radius")};
inline constexpr StringResource IDS_ROW_TORQUE_LIMIT{61357, OMBRIX_TEXT("parameters", "TorqueLimit")};
inline constexpr StringResource IDS_ROW_CENTER{61358, OMBRIX_TEXT("parameters", "Center")};
inline constexpr StringResource IDS_ROW_VARIABLE{61359, OMBRIX_TEXT("parameters", "GeneralV")};
inline constexpr StringResource IDS_NEXT_BANKS{61360, OMBRIX_TEXT("parameters", "Next 15 banks")};
inline constexpr StringResource IDS_PREVIOUS_BANKS{61361, OMBRIX_TEXT("parameters", "Prev 15 banks")};

// Scanning and reading.

inline constexpr StringResource IDS_NO_MOTOR_ON_LINK{51480, OMBRIX_TEXT("parameters", "No motor found!")};
inline constexpr StringResource IDS_BROWSER_POWER_ON{
    51483, OMBRIX_TEXT("parameters",
                       "Power on is detected.\r\nYou have to restart the motor browser window again.")};
inline constexpr StringResource IDS_READING_MOTOR{51508,
                                                  OMBRIX_TEXT("parameters", "Reading data from motor!")};
inline constexpr StringResource IDS_BROWSER_READY{51509, OMBRIX_TEXT("parameters", "Ready")};
inline constexpr StringResource IDS_CATALOG_RECORD_WRONG{
    61306, OMBRIX_TEXT("parameters", "MotorBrowerINI Is Wrong. Record = %d")};
inline constexpr StringResource IDS_CATALOG_NOT_FOUND{61307, OMBRIX_TEXT("parameters", " is not found.")};
inline constexpr StringResource IDS_TABLES_TOO_LARGE{
    62701, OMBRIX_TEXT("parameters", "Motor %d reports table sizes that cannot be handled.")};
inline constexpr StringResource IDS_MOTOR_NOT_READ{
    62702,
    OMBRIX_TEXT(
        "parameters",
        "Motor %d could not be read: the reply to \"%s\" is missing or incomplete.\r\nCheck the connection and try again.")};

// Editing and writing.

inline constexpr StringResource IDS_ASK_APPLY_ALL{
    51481, OMBRIX_TEXT("parameters", "Do you want to save data to all the motors?")};
inline constexpr StringResource IDS_ASK_APPLY_MOTOR{
    51482, OMBRIX_TEXT("parameters", "Do you want to save data to motor?")};
inline constexpr StringResource IDS_ASK_MOTOR_PASSWORD{
    51484,
    OMBRIX_TEXT("parameters", "You need a password to change Zenthra parameters.\r\n Input the password?")};
inline constexpr StringResource IDS_ASK_AGENT_PASSWORD{
    51485,
    OMBRIX_TEXT("parameters", "You need a password to change Agent parameters.\r\n Input the password?")};
inline constexpr StringResource IDS_LIST_WRITTEN{
    51486, OMBRIX_TEXT("parameters", "Parameters on above table has been written into ")};
inline constexpr StringResource IDS_PARAMETER_EMPTY{
    61253, OMBRIX_TEXT("parameters", "Input value could not be empty!")};
inline constexpr StringResource IDS_PARAMETER_TOO_LARGE{
    61255, OMBRIX_TEXT("parameters", "The value you set is too large!")};
inline constexpr StringResource IDS_PARAMETER_TOO_SMALL{
    61256, OMBRIX_TEXT("parameters", "The value you set is too small!")};
inline constexpr StringResource IDS_PARAMETER_NO_SUCH_CODE{
    62705, OMBRIX_TEXT("parameters", "The value you set is none of the options! The value is kept.")};
inline constexpr StringResource IDS_ASK_SAVE_CHANGES{
    61284,
    OMBRIX_TEXT(
        "parameters",
        "K parameters or Bank programs have been changed.\r\nDo you want to save them to motor or not ?")};
inline constexpr StringResource IDS_NOT_WRITTEN_PORT_CLOSED{
    62703, OMBRIX_TEXT("parameters", "The port is closed. Nothing has been written to the motor.")};
inline constexpr StringResource IDS_LIST_NOT_WRITTEN{62704,
                                                     OMBRIX_TEXT("parameters", "%s could not be written.")};

// Copying a motor.

inline constexpr StringResource IDS_COPY_SUCCEEDED{
    61288, OMBRIX_TEXT("parameters", "The Process of Copying is completed sucessfully")};
inline constexpr StringResource IDS_COPY_FAILED{
    61289, OMBRIX_TEXT("parameters", "The Process of Copying is failed")};
inline constexpr StringResource IDS_COPY_CLICK_READ{
    61316, OMBRIX_TEXT("parameters", "Click 'Read' to read data from source motor")};
inline constexpr StringResource IDS_COPY_READY{
    61317, OMBRIX_TEXT("parameters", "Ready! Click 'Copy' to start copy")};
inline constexpr StringResource IDS_COPY_READING{61318,
                                                 OMBRIX_TEXT("parameters", "Reading data from motor %d")};
inline constexpr StringResource IDS_COPY_FIRMWARE_DIFFERS{
    61319, OMBRIX_TEXT("parameters", "Firmwares of Des and Scr are different")};
inline constexpr StringResource IDS_COPY_WRITING{61320,
                                                 OMBRIX_TEXT("parameters", "Copying data to motor %d")};
inline constexpr StringResource IDS_COPY_CHECKING{61321, OMBRIX_TEXT("parameters", "Check motor %d")};
inline constexpr StringResource IDS_COPY_POWER_OFF{
    61322, OMBRIX_TEXT("parameters", "Before copying next motor, turn off the power")};

// Tips and context help.

inline constexpr StringResource IDS_TIP_APPLY_MOTOR{
    1531, OMBRIX_TEXT("parameters", "Save the Results to the Selected Motor")};
inline constexpr StringResource IDS_TIP_APPLY_ALL{
    1532, OMBRIX_TEXT("parameters", "Save the Results to All the Motors")};
inline constexpr StringResource IDS_TIP_SAVE_LIST{1537,
                                                  OMBRIX_TEXT("parameters", "Save the contents to a file")};
inline constexpr StringResource IDS_TIP_FIRST_BANKS{1752,
                                                    OMBRIX_TEXT("parameters", "Show bank from 1 to 15")};
inline constexpr StringResource IDS_TIP_SECOND_BANKS{1753,
                                                     OMBRIX_TEXT("parameters", "Show bank from 16 to 30")};
inline constexpr StringResource IDS_HELP_PARAMETER_TREE{
    62710,
    OMBRIX_TEXT(
        "parameters",
        "The motors on the link and their groups of parameters. A motor is read when you first select it.")};
inline constexpr StringResource IDS_HELP_PARAMETER_LIST{
    62711, OMBRIX_TEXT("parameters",
                       "Double-click a row to change its value. The motor gets it when you click Apply.")};
inline constexpr StringResource IDS_HELP_BANK_GRID{
    62712, OMBRIX_TEXT("parameters",
                       "One program in each box. Leave its first line, which names the bank, as it is.")};
inline constexpr StringResource IDS_HELP_NEXT_BANKS{
    62713,
    OMBRIX_TEXT("parameters", "Turns between banks 1 to 15 and banks 16 to 30. What you typed is kept.")};
inline constexpr StringResource IDS_HELP_SAVE_LIST{
    62714, OMBRIX_TEXT("parameters", "Writes the rows of the list to KParam.dat in the data folder.")};
inline constexpr StringResource IDS_HELP_APPLY_ALL{
    62715, OMBRIX_TEXT("parameters",
                       "Writes the changes of every motor. It is available once all motors have been read.")};
inline constexpr StringResource IDS_HELP_APPLY_MOTOR{
    62716, OMBRIX_TEXT("parameters", "Writes your changes to the selected motor and has it store them.")};

} // namespace zenthra
