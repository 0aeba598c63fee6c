/*
 * Words the whole course of a factory reset, from choosing the motor type through calibration and
 * the EEPROM write to the test run, and the dialogs that exchange files and logs with the web
 * database. Problems with the profile, counter and K files have messages of their own, several of
 * which say that the motor was not reset. Texts with %s or %d are templates: the caller has to
 * supply values of the right type in the order of the placeholders. The ids do not follow the
 * order of declaration, so check a new one against the entire list and the sibling headers.
 */
#pragma once

// The texts of the factory reset and of the web database's dialogs.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

// The reset

inline constexpr StringResource IDS_COMMUNICATING{51497,
                                                  OMBRIX_TEXT("factory", "Commumicating with the Motor")};
// Quotes the button as reset_motor. The texts for testing and stopping quote their buttons too, so
// a renamed or translated caption has to be changed here as well.
inline constexpr StringResource IDS_SELECT_MOTOR_TYPE{
    51496, OMBRIX_TEXT("factory", "Select motor type and click reset_motor button to continue !")};
inline constexpr StringResource IDS_CALIBRATION{51498, OMBRIX_TEXT("factory", "Calibration")};
// Confirms the finished motor and gives a rule of order at once: power off first, then change to
// the next motor.
inline constexpr StringResource IDS_TURN_OFF_POWER{
    51499, OMBRIX_TEXT("factory", "OK. Before Changing to Next Motor, You Must Turn Off the Power!")};
// Promises about ten seconds, so a time limit has to be longer than that before
// IDS_CALIBRATION_TIME_OUT is a fair message.
inline constexpr StringResource IDS_SENSOR_CALIBRATING{
    51500, OMBRIX_TEXT("factory", "Sensor Calibrating, About 10 Sec")};
inline constexpr StringResource IDS_WRITING_EEPROM{51501,
                                                   OMBRIX_TEXT("factory", "Write bank data to eeprom.")};
inline constexpr StringResource IDS_RESET_SUCCEEDED{51502, OMBRIX_TEXT("factory", "Reseting is successed")};
// Reports two things, the failed calibration and the K parameters left unset, so it does not fit a
// failure that comes after they are written.
inline constexpr StringResource IDS_PARAMETERS_NOT_SET{
    51503, OMBRIX_TEXT("factory", "Calibration failed, K-parameter does not set !")};
inline constexpr StringResource IDS_CLICK_TEST_MOTOR{
    51504, OMBRIX_TEXT("factory", "Click test_motor button to test motor !")};
inline constexpr StringResource IDS_RESET_FAILED{51506, OMBRIX_TEXT("factory", "Reseting is failed.")};
inline constexpr StringResource IDS_CLICK_STOP_MOTOR{
    51507, OMBRIX_TEXT("factory", "Click the Stop_Motor button to stop motor !")};
// One question covers two actions: a yes both saves the parameters to a file and sends them to the
// motor.
inline constexpr StringResource IDS_SAVE_BEFORE_RESET{
    51636,
    OMBRIX_TEXT(
        "factory",
        "You  have to save K parameters into a file, before it can be sent to motor.\r\nDo you want to save it and send it to motor?")};
inline constexpr StringResource IDS_SEND_ORIGINAL_FILE{
    51637, OMBRIX_TEXT("factory", "Do you want to send the original file to motor?")};
inline constexpr StringResource IDS_PASSWORD_NOT_NUMBER{
    51638, OMBRIX_TEXT("factory", "Password has to be a number.")};
inline constexpr StringResource IDS_STOP_RUNNING_MOTOR{
    61257, OMBRIX_TEXT("factory", "Motor is running!\r\nDo you want to stop the motor?")};
inline constexpr StringResource IDS_POWER_ON_MOTOR{
    61258, OMBRIX_TEXT("factory", "Motor is not powered on !\r\nPower on the motor please")};
// The closing "Motor is not reset" is a statement about the motor. It holds only where the reset
// is given up before it takes effect, so a later failure needs another text.
inline constexpr StringResource IDS_MOTOR_STATE_WRONG{
    61263, OMBRIX_TEXT("factory", "Motor states are wrong !\r\nMotor is not reset")};
inline constexpr StringResource IDS_FILL_IN_ALL{61264,
                                                OMBRIX_TEXT("factory", "Fill in all information please !")};
inline constexpr StringResource IDS_K_FILE_NAME_DIFFERS{
    61268, OMBRIX_TEXT("factory", "Fatal error. The filename is wrong !")};
// The number lies outside the assigned range, which retrying does not cure: the user needs a new
// starting number and range.
inline constexpr StringResource IDS_SERIAL_BEYOND_RANGE{
    61270,
    OMBRIX_TEXT(
        "factory",
        "Your serial number is beyond the assigned range, you have to apply for new starting No. and range!")};
inline constexpr StringResource IDS_SET_MISSING_SERIAL{
    61271,
    OMBRIX_TEXT("factory", "The serial number has not been set !\r\nDo you want to set the serial number ?")};
// The two literals have no comma between them, so they form one argument and are joined into one
// text. The space that ends the first keeps "unlocked" and "with" apart. The message matters
// because a reset cut short can leave the motor unlocked.
inline constexpr StringResource IDS_RESET_PORT_LOST{
    62919,
    OMBRIX_TEXT("factory", "The port was closed or lost during the reset. The motor may be left unlocked "
                           "with the factory code: open the port and reset the motor again.")};
// Completes IDS_RESET_PORT_LOST: that text tells of the loss, this one of the port's return. A
// port that is back does not finish the reset, so the user is asked to run it again.
inline constexpr StringResource IDS_RESET_PORT_BACK{
    62920, OMBRIX_TEXT("factory", "The port of the reset that was cut short is back. The motor may still be "
                                  "unlocked with the factory code: reset it again.")};
// Begins with a space because the name of a field goes in front, as in "Serial No is not set
// properly". Trimming the text would run the two together.
inline constexpr StringResource IDS_NOT_SET_PROPERLY{61272, OMBRIX_TEXT("factory", " is not set properly")};
inline constexpr StringResource IDS_CALIBRATION_TIME_OUT{
    61285, OMBRIX_TEXT("factory", "Sensor Calibration Time out.")};
inline constexpr StringResource IDS_DUMP_UNREADABLE{
    62901, OMBRIX_TEXT("factory", "The motor's present parameters could not be read.\r\nMotor is not reset")};
// In a comma-separated line a value such as "12,5" reads back as two fields, and a line break
// splits one record into two. Hence both are refused on entry.
inline constexpr StringResource IDS_FIELD_HAS_SEPARATOR{
    62902,
    OMBRIX_TEXT(
        "factory",
        "A comma or a line break cannot be used in the file name, the passwords or the motor information.")};
inline constexpr StringResource IDS_K_FILE_EMPTY{
    62903, OMBRIX_TEXT("factory", "The K file holds no parameters.\r\nMotor is not reset")};

// Files and fields

inline constexpr StringResource IDS_NO_DEVICE_RECORDS{
    51635, OMBRIX_TEXT("factory", "DeviceRecord does not exist. The application can not continue")};
inline constexpr StringResource IDS_NO_DEVICE_INFO{
    61259, OMBRIX_TEXT("factory", "DeviceInfo.ini does not exist, The application can not continue.")};
inline constexpr StringResource IDS_NO_K_FILES{
    61260,
    OMBRIX_TEXT(
        "factory",
        "No K parameter files exist, The application can not continue.\r\nTry to download K parameter files from our Web database.")};
inline constexpr StringResource IDS_COUNTER_NOT_NUMBER{
    61266, OMBRIX_TEXT("factory", "The starting No. has to be a number.")};
// Four digits is the limit, so 9999 passes by this wording and 10000 does not.
inline constexpr StringResource IDS_COUNTER_TOO_LARGE{
    61267, OMBRIX_TEXT("factory", "The starting No. is too large, it has to be four digits")};
inline constexpr StringResource IDS_K_FILE_MISSING{61269, OMBRIX_TEXT("factory", "KFile does not exist!")};
inline constexpr StringResource IDS_RESET_LOG_NOT_OPENED{61273,
                                                         OMBRIX_TEXT("factory", "File could not be opend!")};
// The %s takes the serial number. The text promises that the kept record is written at the next
// reset or on closing the view, so both moments have to attempt it.
inline constexpr StringResource IDS_RESET_LOG_PENDING{
    63251,
    OMBRIX_TEXT(
        "factory",
        "The record of serial number %s is kept, and written to the log with the next reset or when this view closes.")};
// Ends in a colon because the list of motors follows. It is the last chance to note them, as their
// records did not reach the log.
inline constexpr StringResource IDS_RESET_LOG_LOST{
    63252, OMBRIX_TEXT("factory",
                       "The reset log still cannot be written. Note these motors, which are not logged:")};
// The allowed device types are spelled out in the text. A type added to the check has to be added
// here and in each translation, or the user is shown an outdated list.
inline constexpr StringResource IDS_K_FILE_NAME_WRONG{
    61274,
    OMBRIX_TEXT(
        "factory",
        "The filename is wrong !\r\nIt should contain device type in it.\r\nThe device types allowed are as follows:\r\nQAL QAS QBL QBS QCL QCS QMX USB QTX\r\nThe file is not saved")};
inline constexpr StringResource IDS_ENDING_NOT_NUMBER{
    61277, OMBRIX_TEXT("factory", "The range No. has to be a number.")};
// Speaks of the initial value, while the starting No. belongs to IDS_COUNTER_NOT_NUMBER. Pick
// between them by their words, not by their names.
inline constexpr StringResource IDS_STARTING_NOT_NUMBER{
    61278, OMBRIX_TEXT("factory", "The intial value has to be a number.")};
inline constexpr StringResource IDS_FACTORY_FILE_NOT_SAVED{62904,
                                                           OMBRIX_TEXT("factory", "%s could not be saved.")};
inline constexpr StringResource IDS_FACTORY_FILE_NOT_READ{62905,
                                                          OMBRIX_TEXT("factory", "%s could not be read.")};
// Takes the file name, the line number and the offending text, in that order. Both ends of the
// range count as valid: 1 and 32767 pass, 0 and 32768 do not.
inline constexpr StringResource IDS_BAD_PRODUCT_ID{
    62913,
    OMBRIX_TEXT("factory", "%s, line %d: \"%s\" holds no product ID from 1 to 32767.\r\nMotor is not reset")};
// A single bad line discards all values of the file, so a reader must not keep those it took from
// earlier lines.
inline constexpr StringResource IDS_BAD_SETTINGS_LINE{
    62914,
    OMBRIX_TEXT("factory", "%s, line %d: \"%s\" is no line of this file. None of its values is used.")};
// Three numbers are expected, and one that is missing or not numeric spoils the whole record.
inline constexpr StringResource IDS_BAD_DEVICE_RECORD{
    62971,
    OMBRIX_TEXT(
        "factory",
        "%s, line %d: \"%s\" holds no counter, range No. and initial value as numbers.\r\nMotor is not reset")};
// The first %s is the name of the setting and the second the reason, which continues the sentence
// after the colon.
inline constexpr StringResource IDS_BAD_SETTING{
    62915, OMBRIX_TEXT("factory", "The setting %s of the profile cannot be used: %s\r\nMotor is not reset")};
// Starts in lower case so that it fits after a colon, as in IDS_BAD_SETTING. It is a reason, not a
// message of its own.
inline constexpr StringResource IDS_NOT_THREE_DIGITS{62916,
                                                     OMBRIX_TEXT("factory", "it has to be three digits.")};
inline constexpr StringResource IDS_RANGE_USED_UP{62917, OMBRIX_TEXT("factory", "Range used up")};
// The quotes show the user where the rejected line begins and ends. The line is neither deleted
// nor registered, so it can turn up again at the next attempt.
inline constexpr StringResource IDS_LOG_LINE_NOT_RECORD{
    62918, OMBRIX_TEXT("factory", "\"%s\" is no whole record. It stays in the log and is not registered.")};

// The web database

inline constexpr StringResource IDS_DOES_NOT_EXIST{51490, OMBRIX_TEXT("factory", "does_not_exist!")};
inline constexpr StringResource IDS_REGISTER_SUCCEEDED{
    51491, OMBRIX_TEXT("factory", "Registering of log file is successed.")};
inline constexpr StringResource IDS_REGISTER_FAILED{
    51492, OMBRIX_TEXT("factory", "Registering of log file is failed!")};
// The %s takes the file name. Sending again under the same name does not help, which is why the
// text asks for another one.
inline constexpr StringResource IDS_ALREADY_ON_SERVER{
    51493,
    OMBRIX_TEXT("factory",
                "The file named with %s is already in the server\r\nYou have to change the file name!")};
inline constexpr StringResource IDS_UPLOAD_SUCCEEDED{
    51494, OMBRIX_TEXT("factory", "Uploading of KParamter file is successed!")};
// Asks a question, so the dialog has to offer a refusal as well. A yes replaces the range from the
// web database by one typed in by hand.
inline constexpr StringResource IDS_SET_RANGE_MANUALLY{
    61275,
    OMBRIX_TEXT("factory",
                "Can not connect to Web database for temperoary\r\nDo you like to set range data manually?")};
inline constexpr StringResource IDS_NOTHING_CHANGED{61276, OMBRIX_TEXT("factory", "Noting is changed!")};
inline constexpr StringResource IDS_SEND_LOG_NOW{
    61279,
    OMBRIX_TEXT("factory",
                "You have log files that are not sent to Web database. Would you like to send them now ?")};
// Begins in lower case and has no placeholder: it reads as the end of a line with a count in
// front, such as "12 files downloaded and saved."
inline constexpr StringResource IDS_FILES_DOWNLOADED{61280,
                                                     OMBRIX_TEXT("factory", "files downloaded and saved.")};
inline constexpr StringResource IDS_DOWNLOAD_FAILED{
    61281, OMBRIX_TEXT("factory", "Can not download files from WebDB !\r\nTry again later!")};
inline constexpr StringResource IDS_NO_FILE_FOR_MOTOR{
    61282, OMBRIX_TEXT("factory", "No file found for this motor.")};
// Without a confirmation it stays open whether the file arrived, so this is not the same as a
// failed upload. A second try may find the name already taken.
inline constexpr StringResource IDS_UPLOAD_UNCONFIRMED{
    62906, OMBRIX_TEXT("factory", "The Web database did not confirm the upload.")};
inline constexpr StringResource IDS_WEB_BAD_ADDRESS{
    62907, OMBRIX_TEXT("factory", "The address of the Web database is not a valid http or https URL.")};
inline constexpr StringResource IDS_WEB_TIME_OUT{
    62908, OMBRIX_TEXT("factory", "The Web database did not answer in time.")};
// An answer did arrive here, with an error status such as 404 in the %d. The time-out and hang-up
// texts are for requests that got none.
inline constexpr StringResource IDS_WEB_STATUS{
    62909, OMBRIX_TEXT("factory", "The Web database answered with HTTP error %d.")};
// The %s carries the reason for the failure, so an empty one would leave the sentence ending at
// its colon.
inline constexpr StringResource IDS_WEB_FAILED{
    62910, OMBRIX_TEXT("factory", "The request to the Web database failed: %s")};
inline constexpr StringResource IDS_WEB_HUNG_UP{
    62911, OMBRIX_TEXT("factory", "The Web database closed the connection without an answer.")};
// Concerns an answer that came but could not be interpreted, unlike IDS_WEB_HUNG_UP, where none
// came.
inline constexpr StringResource IDS_WEB_GARBAGE{
    62912, OMBRIX_TEXT("factory", "The answer of the Web database could not be understood.")};

} // namespace zenthra
