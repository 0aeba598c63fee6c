/*
 * Provides the words with which the built-in catalogue describes the motor's parameters and the
 * options they can take. Descriptions are plain phrases, while an option usually starts with its
 * number and a colon, as in "1:Step/Direction". That number tells the user which value the option
 * stands for, so it must stay in step with the catalogue and in the translations. Options mostly
 * stand just before the description they belong with, though some sit further away. The same
 * number recurs in different lists with another meaning, so an option is picked by its constant,
 * never by its digit.
 */
#pragma once

// The descriptions and options of the built-in parameter catalogue.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

inline constexpr StringResource IDS_K_PRODUCTION_DATE{51512, OMBRIX_TEXT("parameters", "Production Date")};
inline constexpr StringResource IDS_K_MAXIMUM_SPEED{51513, OMBRIX_TEXT("parameters", "Maximum Speed")};
// "Current" is the electric current here and in the two gains below. In texts such as "Current
// Position" it means present, so a translator needs two different words.
inline constexpr StringResource IDS_K_CURRENT_LIMIT{51514, OMBRIX_TEXT("parameters", "Current Limit")};
inline constexpr StringResource IDS_K_CURRENT_P_GAIN{51515, OMBRIX_TEXT("parameters", "Current P Gain")};
inline constexpr StringResource IDS_K_CURRENT_I_GAIN{51516, OMBRIX_TEXT("parameters", "Current I Gain")};
inline constexpr StringResource IDS_K_PWM_FREQUENCY{51517, OMBRIX_TEXT("parameters", "PwmFrequency")};
inline constexpr StringResource IDS_K_VELOCITY_COMP_LIMIT{51518,
                                                          OMBRIX_TEXT("parameters", "Velocity CompLimit")};
// The words are run together as in a variable name, so the text reads as a technical term rather
// than a phrase.
inline constexpr StringResource IDS_K_VQ_TARGET_LIMIT{51519, OMBRIX_TEXT("parameters", "VqTargetLimit")};
inline constexpr StringResource IDS_K_SPEED_COMPENSATION{51520,
                                                         OMBRIX_TEXT("parameters", "SpeedCompensation")};
inline constexpr StringResource IDS_K_CONTROL_MODE{51521, OMBRIX_TEXT("parameters", "Control Mode")};
inline constexpr StringResource IDS_K_ID_TARGET{51522, OMBRIX_TEXT("parameters", "idTargetParameter")};
inline constexpr StringResource IDS_K_PRODUCT_CATEGORY{51524, OMBRIX_TEXT("parameters", "Product Category")};
inline constexpr StringResource IDS_K_AGENT_PASSWORD{51525, OMBRIX_TEXT("parameters", "Agent Password")};
inline constexpr StringResource IDS_K_INTERFACE_TYPE{51526, OMBRIX_TEXT("parameters", "Interface Type")};
// One of three overload texts, with the frequency below and the time delay under 51619.
// IDS_K_OVERFLOW_LEVEL differs by a few letters but describes another alarm.
inline constexpr StringResource IDS_K_OVERLOAD_LEVEL{51527,
                                                     OMBRIX_TEXT("parameters", "OverLoad Alarm Level")};
inline constexpr StringResource IDS_K_OVERLOAD_FREQUENCY{
    51528, OMBRIX_TEXT("parameters", "Overload Alarm Frequency")};
inline constexpr StringResource IDS_K_SERIAL_NUMBER{51529, OMBRIX_TEXT("parameters", "Serial No")};
inline constexpr StringResource IDS_K_SPEED_UNIT{51530, OMBRIX_TEXT("parameters", "Speed Unit")};
inline constexpr StringResource IDS_K_RESOLUTION{51531, OMBRIX_TEXT("parameters", "Resolution")};
inline constexpr StringResource IDS_K_BAUD_RATE{51532, OMBRIX_TEXT("parameters", "BaudRate")};
// An option despite its plain look: the 0 is the value that selects the full closed loop.
inline constexpr StringResource IDS_K_FULL_CLOSED_LOOP{51533,
                                                       OMBRIX_TEXT("parameters", "0: Full Closed Loop")};
// Covers a range instead of a single value. It starts at 1 because 0 already stands for the full
// closed loop, so the two options do not overlap.
inline constexpr StringResource IDS_K_ANGLE_TOLERANCE{
    51534, OMBRIX_TEXT("parameters", "0.1: 1-36: Rotor Angle Tolerance")};
// Repeats the special case in brackets: a tolerance of 0 is not a very tight semi-closed loop but
// the full closed one.
inline constexpr StringResource IDS_K_SEMI_CLOSED_TOLERANCE{
    51535, OMBRIX_TEXT("parameters", "Semi Closed Loop Angular Tolerance (0 = Full Closed Loop)")};
inline constexpr StringResource IDS_K_SEMI_CLOSED_DELAY{
    51536, OMBRIX_TEXT("parameters", "Time Delay for Semi-Closed Loop Mode")};
// The reporting options work as a sum of bits, and 0 is the case with none of them set.
inline constexpr StringResource IDS_K_POLLING{51537, OMBRIX_TEXT("parameters", "0:Polling")};
// Bit 1 stands for alarms and in-position together, so one cannot be chosen without the other.
inline constexpr StringResource IDS_K_REPORT_ALARMS{
    51538, OMBRIX_TEXT("parameters", "1:Event Driven --- Alarms, In Position")};
inline constexpr StringResource IDS_K_REPORT_INPUTS{
    51539, OMBRIX_TEXT("parameters", "2:Event Driven1 --- Input Status")};
// The value is 4, not 3, because outputs have a bit of their own. A value of 3 would mean 1+2:
// alarms, in-position and inputs.
inline constexpr StringResource IDS_K_REPORT_OUTPUTS{
    51540, OMBRIX_TEXT("parameters", "4:Event Driven4 --- Output Status")};
// All three bits together: 1+2+4 = 7, which is why the text lists alarm, in-position, input and
// output status.
inline constexpr StringResource IDS_K_REPORT_ALL{
    51541, OMBRIX_TEXT("parameters", "7:Event Driven7 --- Alarm, In Position, Input and Output Status")};
inline constexpr StringResource IDS_K_MOTOR_STATUS{51542, OMBRIX_TEXT("parameters", "Motor Status")};
inline constexpr StringResource IDS_K_TRIGGER_INTERVAL{51543,
                                                       OMBRIX_TEXT("parameters", "Timed Trigger Interval")};
inline constexpr StringResource IDS_K_SLOW_SIGNAL_DELAY{
    51544, OMBRIX_TEXT("parameters", "Time Delay for Slow Response Signal")};
inline constexpr StringResource IDS_K_INVERT_INPUT{51545, OMBRIX_TEXT("parameters", "Invert Input Signal")};
// Has neither signal nor direction in its words, so it can serve as the zero option of more than
// one input list.
inline constexpr StringResource IDS_K_NO_ACTION{51546, OMBRIX_TEXT("parameters", "0:No Action")};
inline constexpr StringResource IDS_K_GENERAL_INPUT{51547, OMBRIX_TEXT("parameters", "1:General Use")};
inline constexpr StringResource IDS_K_ORIGIN_SENSOR{51548, OMBRIX_TEXT("parameters", "2:Origin Sensor")};
// Manual feed and the manual jog further down are separate functions: feed has 3 and 4, jog has 8
// and 9. Their descriptions differ as well, a feed speed for one and a travel distance for the
// other.
inline constexpr StringResource IDS_K_FEED_CW{51549, OMBRIX_TEXT("parameters", "3:Manual Feed CW")};
inline constexpr StringResource IDS_K_FEED_CCW{51550, OMBRIX_TEXT("parameters", "4:Manual Feed CCW")};
// Describes an output signal although it stands among input functions: this choice swaps the
// in-position signal for the index signal.
inline constexpr StringResource IDS_K_INDEX_SIGNAL{
    51551, OMBRIX_TEXT("parameters", "5:Output Index Signal Instead of Inposition Signal")};
// Two input signals, quick and slow, each have a text for the voltage level, the rising edge and
// the falling edge. The texts differ in one or two words, so take care not to swap them.
inline constexpr StringResource IDS_K_QUICK_LEVEL{
    51552, OMBRIX_TEXT("parameters", "Input Function at Target Voltage Level of Quick Response Signal")};
// The numbers start again at 1 here. "1:General Use" above and this option share a digit but not a
// meaning.
inline constexpr StringResource IDS_K_ALARM_RESET{51553, OMBRIX_TEXT("parameters", "1:Alarm Reset/Pause")};
inline constexpr StringResource IDS_K_MOTOR_FREE{51554, OMBRIX_TEXT("parameters", "2:Motor Free")};
inline constexpr StringResource IDS_K_RESET_COUNTER{51555, OMBRIX_TEXT("parameters", "3:Reset Counter")};
inline constexpr StringResource IDS_K_NEXT_STEP{51556, OMBRIX_TEXT("parameters", "4:Execute Next Step")};
inline constexpr StringResource IDS_K_PREVIOUS_STEP{51557,
                                                    OMBRIX_TEXT("parameters", "5:Execute Previous Step")};
inline constexpr StringResource IDS_K_RUN_BANK_1{51558, OMBRIX_TEXT("parameters", "6:Execute Bank 1")};
inline constexpr StringResource IDS_K_GO_ORIGIN{51559, OMBRIX_TEXT("parameters", "7:GoOrigin")};
// Shares the 8 with IDS_K_RUN_BANK_2, as the next one shares the 9 with IDS_K_RUN_BANK_3. The two
// pairs cannot stand in one list, since a value of 8 would then name two actions.
inline constexpr StringResource IDS_K_JOG_CW{51560, OMBRIX_TEXT("parameters", "8:Manual Jog CW")};
inline constexpr StringResource IDS_K_JOG_CCW{51561, OMBRIX_TEXT("parameters", "9:Manual Jog CCW")};
inline constexpr StringResource IDS_K_RUN_BANK_2{51562, OMBRIX_TEXT("parameters", "8:Excute Bank 2")};
inline constexpr StringResource IDS_K_RUN_BANK_3{51563, OMBRIX_TEXT("parameters", "9:Excute Bank 3")};
inline constexpr StringResource IDS_K_QUICK_RISING{
    51564, OMBRIX_TEXT("parameters", "Input Function at Rising Edge of Quick Response Signal")};
// Carries the same 2 as IDS_K_MOTOR_FREE with the opposite effect. Putting one in place of the
// other would tell the user that the motor is released when it is enabled, or the reverse.
inline constexpr StringResource IDS_K_MOTOR_ENABLE{51565, OMBRIX_TEXT("parameters", "2:Motor Enable")};
inline constexpr StringResource IDS_K_QUICK_FALLING{
    51566, OMBRIX_TEXT("parameters", "Input Function at Falling Edge of Quick Response Signal")};
// The companions for the slow signal are far down the list: the falling edge has id 51624 and the
// voltage level 51632.
inline constexpr StringResource IDS_K_SLOW_RISING{
    51567, OMBRIX_TEXT("parameters", "Input Function at Rising Edge of Slow Response Signal")};
// Its counterpart "0:Normally Open" has id 51625 and stands near the end, so a change to the
// wording of one has to be carried over there.
inline constexpr StringResource IDS_K_NORMALLY_CLOSED{51569, OMBRIX_TEXT("parameters", "1:Normally Closed")};
inline constexpr StringResource IDS_K_OUTPUT_LOGIC{51570, OMBRIX_TEXT("parameters", "Output Logic")};
// The output functions begin here and end with their description, IDS_K_OUTPUT_FUNCTION.
inline constexpr StringResource IDS_K_COMMAND_OUTPUT{51571, OMBRIX_TEXT("parameters", "0:Command")};
inline constexpr StringResource IDS_K_IN_POSITION{51572, OMBRIX_TEXT("parameters", "1:Inposition")};
inline constexpr StringResource IDS_K_ALARM{51573, OMBRIX_TEXT("parameters", "2:Alarm")};
inline constexpr StringResource IDS_K_GENERAL_OUTPUT_1{51574, OMBRIX_TEXT("parameters", "3:General Use1")};
inline constexpr StringResource IDS_K_GENERAL_OUTPUT_2{51575, OMBRIX_TEXT("parameters", "4:General Use2")};
inline constexpr StringResource IDS_K_ANALOG_OUTPUT{51576, OMBRIX_TEXT("parameters", "5:Analog Output")};
// The number goes from 5 in the line above to 7. It is the option's value and not its place in the
// list, so closing the gap would mislabel the parameter.
inline constexpr StringResource IDS_K_TIMED_PULSES{
    51578, OMBRIX_TEXT("parameters", "7:Activate Time Trigged Pulses")};
inline constexpr StringResource IDS_K_OUTPUT_FUNCTION{51579, OMBRIX_TEXT("parameters", "Output Function")};
// The analog output functions come in pairs, a plain quantity and the same one times eight.
inline constexpr StringResource IDS_K_TARGET_POSITION{51580, OMBRIX_TEXT("parameters", "0:Target Position")};
// By the text the quantity is multiplied before output: a target of 100 counts as 800. Small
// changes show more clearly, at the price of reaching the end of the output range eight times
// sooner.
inline constexpr StringResource IDS_K_TARGET_POSITION_8{51581,
                                                        OMBRIX_TEXT("parameters", "1:Target Position * 8")};
// "Current" means present in this group, the actual position as opposed to the target above, and
// has nothing to do with electric current.
inline constexpr StringResource IDS_K_POSITION{51582, OMBRIX_TEXT("parameters", "2:Current Position")};
inline constexpr StringResource IDS_K_POSITION_8{51583, OMBRIX_TEXT("parameters", "3:Current Position * 8")};
// Velocity has the value 6 although position ended at 3. As with the pulses above, the number is
// kept because it is the value itself.
inline constexpr StringResource IDS_K_VELOCITY{51586, OMBRIX_TEXT("parameters", "6:Current Velocity")};
inline constexpr StringResource IDS_K_VELOCITY_8{51587, OMBRIX_TEXT("parameters", "7:Current Velocity * 8")};
// Here "Current Torque" is the present torque. Close to the electric current in subject, it is the
// easiest of the group to mistranslate.
inline constexpr StringResource IDS_K_TORQUE{51588, OMBRIX_TEXT("parameters", "8:Current Torque")};
inline constexpr StringResource IDS_K_TORQUE_8{51589, OMBRIX_TEXT("parameters", "9:Current Torque * 8")};
inline constexpr StringResource IDS_K_ANALOG_OUTPUT_FUNCTION{
    51590, OMBRIX_TEXT("parameters", "Analog Output Function")};
inline constexpr StringResource IDS_K_CW_CCW{51591, OMBRIX_TEXT("parameters", "0:CW/CCW")};
inline constexpr StringResource IDS_K_STEP_DIRECTION{51592, OMBRIX_TEXT("parameters", "1:Step/Direction")};
// Unlike 0 and 1, which name two forms of pulse signal, this option gives the interface another
// task: running banks 2 and 3.
inline constexpr StringResource IDS_K_ENABLE_BANKS{
    51593, OMBRIX_TEXT("parameters", "2:Enable Bank 2 and 3 Execution")};
inline constexpr StringResource IDS_K_PULSE_INTERFACE{51594,
                                                      OMBRIX_TEXT("parameters", "Pulse Type Interface")};
inline constexpr StringResource IDS_K_RESOLUTION_AND_SPEED{51595,
                                                           OMBRIX_TEXT("parameters", "Resolution & Speed")};
// The two control options come before their description, IDS_K_ANALOG_INTERFACE. The maximum speed
// and the travel range below describe the matching scales for the V type.
inline constexpr StringResource IDS_K_SPEED_CONTROL{51596, OMBRIX_TEXT("parameters", "0:Speed Control")};
inline constexpr StringResource IDS_K_POSITION_CONTROL{51597,
                                                       OMBRIX_TEXT("parameters", "1:Position Control")};
inline constexpr StringResource IDS_K_ANALOG_INTERFACE{51598,
                                                       OMBRIX_TEXT("parameters", "Analog Interface(V Type)")};
inline constexpr StringResource IDS_K_FILTER_GAIN{51599, OMBRIX_TEXT("parameters", "Filter Gain")};
// The voltage is part of the meaning: the value entered is the speed reached at 4.8 V, so a
// translation has to keep the figure.
inline constexpr StringResource IDS_K_ANALOG_MAX_SPEED{
    51600, OMBRIX_TEXT("parameters", "Max. Speed(At 4.8V) For V Type")};
inline constexpr StringResource IDS_K_ANALOG_TRAVEL{51601,
                                                    OMBRIX_TEXT("parameters", "Travel Range For V Type")};
inline constexpr StringResource IDS_K_ORIGIN_SPEED{51602, OMBRIX_TEXT("parameters", "Origin Search Speed")};
inline constexpr StringResource IDS_K_DECELERATION_RATIO{51603,
                                                         OMBRIX_TEXT("parameters", "Deceleration Ratio")};
inline constexpr StringResource IDS_K_ORIGIN_DIRECTION{51604,
                                                       OMBRIX_TEXT("parameters", "Origin Search Direction")};
inline constexpr StringResource IDS_K_STOPPER{51605, OMBRIX_TEXT("parameters", "0:Mechanical Stopper")};
// The four origin methods form two pairs, and adding 1 gives the automatic form: 0 becomes 1 for
// the stopper, and 2 becomes 3 for the switch.
inline constexpr StringResource IDS_K_STOPPER_AUTOMATIC{
    51606, OMBRIX_TEXT("parameters", "1:Mechanical Stopper(Automatic)")};
inline constexpr StringResource IDS_K_ORIGIN_SWITCH{51607, OMBRIX_TEXT("parameters", "2:Origin Switch")};
inline constexpr StringResource IDS_K_ORIGIN_SWITCH_AUTOMATIC{
    51608, OMBRIX_TEXT("parameters", "3:Origin Switch(Automatic)")};
inline constexpr StringResource IDS_K_ORIGIN_METHOD{51609, OMBRIX_TEXT("parameters", "Origin Search Method")};
// Applies to a search against the mechanical stopper. A search by origin switch looks for a signal
// instead of a rise in electric current.
inline constexpr StringResource IDS_K_STOPPER_CURRENT{
    51610, OMBRIX_TEXT("parameters", "Mechanical Stopper Origin Search Current Level")};
// Names two origins, machine and mechanical. The value is the distance between them, so a
// translation that uses one word for both makes the text meaningless.
inline constexpr StringResource IDS_K_ORIGIN_OFFSET{
    51611, OMBRIX_TEXT("parameters", "Offset Distance Between Machine Origin and Mechanical Origin")};
inline constexpr StringResource IDS_K_JOG_DISTANCE{51612,
                                                   OMBRIX_TEXT("parameters", "Manual Jog Travel Distance")};
inline constexpr StringResource IDS_K_CREEPING_SPEED{51613, OMBRIX_TEXT("parameters", "Creeping Speed")};
// Position has a P gain only, while velocity has P and I, and so has the electric current at the
// top of the list.
inline constexpr StringResource IDS_K_POSITION_P_GAIN{51614, OMBRIX_TEXT("parameters", "Position P Gain")};
inline constexpr StringResource IDS_K_VELOCITY_P_GAIN{51615, OMBRIX_TEXT("parameters", "Velocity P Gain")};
inline constexpr StringResource IDS_K_VELOCITY_I_GAIN{51616, OMBRIX_TEXT("parameters", "Velocity I Gain")};
inline constexpr StringResource IDS_K_IN_POSITION_TOLERANCE{
    51617, OMBRIX_TEXT("parameters", "Inposition Tolerance")};
inline constexpr StringResource IDS_K_OVERFLOW_LEVEL{51618,
                                                     OMBRIX_TEXT("parameters", "Overflow Alarm Level")};
inline constexpr StringResource IDS_K_OVERLOAD_DELAY{51619,
                                                     OMBRIX_TEXT("parameters", "Overload Alarm Time Delay")};
// The sign in brackets is all that separates the two limit texts, so it has to survive
// translation.
inline constexpr StringResource IDS_K_PLUS_LIMIT{51620, OMBRIX_TEXT("parameters", "Software Limit[+]")};
inline constexpr StringResource IDS_K_MINUS_LIMIT{51621, OMBRIX_TEXT("parameters", "Software Limit[-]")};
// One value serves two modes, pushing and holding in open loop, so changing it for one also
// changes the other.
inline constexpr StringResource IDS_K_PUSH_CURRENT{
    51622, OMBRIX_TEXT("parameters", "Push Mode/Open Loop Holding Current Level")};
inline constexpr StringResource IDS_K_PUSH_TIME{51623, OMBRIX_TEXT("parameters", "Push Time")};
inline constexpr StringResource IDS_K_SLOW_FALLING{
    51624, OMBRIX_TEXT("parameters", "Input Function at Falling Edge of Slow Response Signal")};
// The zero option to IDS_K_NORMALLY_CLOSED.
inline constexpr StringResource IDS_K_NORMALLY_OPEN{51625, OMBRIX_TEXT("parameters", "0:Normally Open")};
inline constexpr StringResource IDS_K_ECHO{51626, OMBRIX_TEXT("parameters", "Communication Echo")};
inline constexpr StringResource IDS_K_SLOW_LEVEL{
    51632, OMBRIX_TEXT("parameters", "Input Function at Target Voltage Level of Slow Response Signal")};
// A single acceleration is shared by the origin search and the manual feed, whereas each has a
// speed of its own: IDS_K_ORIGIN_SPEED and IDS_K_FEED_SPEED.
inline constexpr StringResource IDS_K_ORIGIN_ACCELERATION{
    51633, OMBRIX_TEXT("parameters", "Origin Search/Manual Feed Acceleration")};
// The last id of the catalogue is 51634. The factory texts continue at 51635 and the chart's data
// types at 51639, so a new entry cannot simply take the next number.
inline constexpr StringResource IDS_K_FEED_SPEED{51634, OMBRIX_TEXT("parameters", "Manual Feed Speed")};

} // namespace zenthra
