/*
 * Supplies the wording for designing an Hinf controller: tips for the controls, refusals of
 * unusable input, and progress and result messages of the inertia identification and the step and
 * frequency tests. The tips use the low ids of their controls, and the messages have ids from
 * 61287 up. Each entry pairs its id with an English text in the group "design". Several messages
 * carry their own \r\n, which is part of the text and has to survive translation.
 */
#pragma once

// The texts of the controller design views and their dialogs. A tip has the id of its control.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

inline constexpr StringResource IDS_TIP_DESIGN_CONTROL{1089,
                                                       OMBRIX_TEXT("design", "Design the Hinf controller")};
inline constexpr StringResource IDS_TIP_SIMULATION{
    1090, OMBRIX_TEXT("design", "Simulation of the closed loop system")};
inline constexpr StringResource IDS_TIP_START_TEST{1202, OMBRIX_TEXT("design", "Start a step/freq testing")};
inline constexpr StringResource IDS_TIP_STOP_TEST{1214, OMBRIX_TEXT("design", "Stop the testing")};
inline constexpr StringResource IDS_TIP_STOP_IDENTIFICATION{
    1215, OMBRIX_TEXT("design", "Stop the process of identification")};
inline constexpr StringResource IDS_TIP_ESTIMATED_INERTIA{1634,
                                                          OMBRIX_TEXT("design", "The estimated inertia")};
inline constexpr StringResource IDS_TIP_MOTOR_TYPE{1652, OMBRIX_TEXT("design", "Choose motor type")};
inline constexpr StringResource IDS_TIP_START_FREQUENCY{
    1674, OMBRIX_TEXT("design", "The starting frequency for motor inertia identification")};
inline constexpr StringResource IDS_TIP_END_FREQUENCY{
    1675, OMBRIX_TEXT("design", "The ending frequency for motor inertia identification")};
inline constexpr StringResource IDS_TIP_SWEEP_AMPLITUDE{
    1676, OMBRIX_TEXT("design", "The amplitude of vibration for motor inertia identifcation")};
// The value limits a test rather than driving it: by this tip, reaching it is what ends the
// testing.
inline constexpr StringResource IDS_TIP_MAX_CURRENT{
    1682, OMBRIX_TEXT("design", "The terminating condition for testing")};
inline constexpr StringResource IDS_TIP_ACCEPT_INERTIA{
    1730, OMBRIX_TEXT("design", "Accept the identified inertia for control design")};
// The value has two sources, the identification or the designer's own entry, so it can be filled
// in without an identification having run.
inline constexpr StringResource IDS_TIP_LOAD_INERTIA{
    1731, OMBRIX_TEXT("design", "The inertia for control design. Identified or given by the designer")};
// The tip offers zero as the entry for an unknown viscosity, so an input check that refused zero
// would contradict it.
inline constexpr StringResource IDS_TIP_VISCOSITY{
    1732, OMBRIX_TEXT("design",
                      "The viscosity of the system. If you do not understand the value, put a zero in it")};
inline constexpr StringResource IDS_TIP_INSTRUCTION{
    1733, OMBRIX_TEXT("design", "The instruction of results and warning")};
inline constexpr StringResource IDS_TIP_START_IDENTIFICATION{
    1734, OMBRIX_TEXT("design", "Start the process of identification")};
inline constexpr StringResource IDS_TIP_SEND_DESIGN{
    1744, OMBRIX_TEXT("design", "Send the design result to the motor")};

inline constexpr StringResource IDS_IDENTIFICATION_WRONG{
    61287, OMBRIX_TEXT("design", "Identification of Inertia is wrong!")};
inline constexpr StringResource IDS_NUM_IS_EMPTY{61296, OMBRIX_TEXT("design", "Num is empty")};
// The \r\n splits the result from its likely cause. A translation may move the break but should
// keep both halves, since the second one points the user to the parameters.
inline constexpr StringResource IDS_LOOP_NOT_STABLE{
    61297,
    OMBRIX_TEXT(
        "design",
        "The closed loop system is not stable.\r\nthe Hinf is not proper, because you have chosen a wrong parameter")};
// The closing \r\n belongs to the text, so whatever is appended after it starts on a new line.
inline constexpr StringResource IDS_GAIN_FOR_HEAVY_LOAD{
    61299, OMBRIX_TEXT("design", "Control gain is only sutiable for very heavy load!!\r\n")};
// Mirrors IDS_DESIGNED_FOR_LIGHT_PAYLOAD. The two warn of opposite mismatches, so swapping them
// would tell the user the reverse of what the design can bear.
inline constexpr StringResource IDS_DESIGNED_FOR_HEAVY_PAYLOAD{
    61300,
    OMBRIX_TEXT(
        "design",
        "The controller is designed for a heavy payload.\r\nIf it is run with a light payload then it may cause problems at higher speeds.")};
inline constexpr StringResource IDS_DESIGNED_FOR_LIGHT_PAYLOAD{
    61301,
    OMBRIX_TEXT(
        "design",
        "The controller is designed for light payload.\r\nIf it is run with a heavy payload then it may have problems.")};
inline constexpr StringResource IDS_DESIGN_PORT_NOT_OPEN{
    61302, OMBRIX_TEXT("design", "The communication port is not open")};
// A * stands for a free coefficient and a 0 for a fixed one. In the usual descending powers of s,
// num=[0 0 5];den=[1 2 0] is 5/(s^2+2s): a constant numerator, and a denominator with no constant
// term.
inline constexpr StringResource IDS_WRONG_MODEL_FORM{
    61303, OMBRIX_TEXT("design", "Model of motor is wrong. It must looks like num=[0 0 *];den=[* * 0]")};
// Read the same way, num=[2 30], den=[1 0] is (2s+30)/s, or 2+30/s. The fixed denominator makes
// the weight an integrator.
inline constexpr StringResource IDS_WRONG_W1_FORM{
    61304, OMBRIX_TEXT("design", "W1 must looks like num=[* *], den=[1 0]")};
// Here den=[1 150] stands for s+150, a pole at -150. The number is spelled out in the text, so a
// check that accepts another denominator needs new words here and in the translations.
inline constexpr StringResource IDS_WRONG_W2_FORM{61305,
                                                  OMBRIX_TEXT("design", "W2 must be num=[* *], den=[1 150]")};
// Warns that the motor vibrates, so it is of use only if the user sees it before or as the
// movement begins.
inline constexpr StringResource IDS_IDENTIFICATION_STARTED{
    61309,
    OMBRIX_TEXT("design",
                "Start identification of inertia\r\nPlease be careful that \r\nmotor is vibrating.\r\n")};
inline constexpr StringResource IDS_IDENTIFICATION_STOPPED{
    61310, OMBRIX_TEXT("design", "The Process of Identification\r\nis terminated.\r\n")};
inline constexpr StringResource IDS_SENDING_GAINS{61311, OMBRIX_TEXT("design", "Sending data to motor\r\n")};
// Follows IDS_SENDING_GAINS as its closing line. Shown before the transfer ends, it would report
// gains the motor does not have yet.
inline constexpr StringResource IDS_DATA_IS_SENT{61312, OMBRIX_TEXT("design", "Data is sent\r\n")};
inline constexpr StringResource IDS_STEP_TEST_STARTED{61313, OMBRIX_TEXT("design", "Start step test\r\n")};
inline constexpr StringResource IDS_FREQUENCY_TEST_STARTED{61314,
                                                           OMBRIX_TEXT("design", "Start Frequency test\r\n")};
inline constexpr StringResource IDS_TEST_STOPPED{61315, OMBRIX_TEXT("design", "The test is terminated\r\n")};
// Close in meaning to IDS_IDENTIFICATION_STOPPED, but on a single line and without a line end, so
// the two are not interchangeable where messages are strung together.
inline constexpr StringResource IDS_IDENTIFICATION_TERMINATED{
    61327, OMBRIX_TEXT("design", "The process of identication of inertia terminated")};
inline constexpr StringResource IDS_IDENTIFICATION_SUCCEEDED{
    61328, OMBRIX_TEXT("design", "The identification of inertia successed")};
inline constexpr StringResource IDS_EXPERIMENT_FINISHED{61329, OMBRIX_TEXT("design", "Experiment finished")};
inline constexpr StringResource IDS_EXPERIMENT_TERMINATED{61330,
                                                          OMBRIX_TEXT("design", "Experiment Terminated")};
inline constexpr StringResource IDS_FREQUENCY_RESPONSE{61332, OMBRIX_TEXT("design", "Frequency Response")};
inline constexpr StringResource IDS_INERTIA_IDENTIFICATION{61333,
                                                           OMBRIX_TEXT("design", "Inertia Identification")};
// States the failure only. IDS_CHANGE_IDENTIFICATION_SETTINGS holds the advice on what to do next.
inline constexpr StringResource IDS_IDENTIFICATION_FAILED{
    61335, OMBRIX_TEXT("design", "The identification of inertia failed")};
inline constexpr StringResource IDS_CHANGE_IDENTIFICATION_SETTINGS{
    61336, OMBRIX_TEXT("design", "Change the settings for identification\r\nand try again.")};

} // namespace zenthra
