/*
 * Gives the motion chart, its tooltips and the motion calculator their user texts as compile-time
 * constants. A StringResource ties a text to a numeric id, while a bare Translatable has no number
 * here and is reached by its name. OMBRIX_TEXT takes the group "chart" first and then the English
 * words. Being inline, each constant is one object for the whole program, however many sources
 * include the header. Nothing here runs, so what callers depend on is the ids and the
 * placeholders.
 */
#pragma once

// The texts of the motion chart and the calculators.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

inline constexpr StringResource IDS_CHART_NO_MOTORS{51489,
                                                    OMBRIX_TEXT("chart", "There are no motors connected!")};
// By this wording equal limits are refused too: XStart 5 with XEnd 5 breaks the rule just as 6
// with 5 does.
inline constexpr StringResource IDS_X_START_TOO_HIGH{51628,
                                                     OMBRIX_TEXT("chart", "XStart has to be less then XEnd")};
inline constexpr StringResource IDS_Y_START_TOO_HIGH{51629,
                                                     OMBRIX_TEXT("chart", "YStart has to be less then YEnd")};
// The first %d takes the lower bound and the second the upper one. Both are integers in
// milliseconds, and a translation has to keep both.
inline constexpr Translatable kBadPollingTime =
    OMBRIX_TEXT("chart", "Polling needs a sampling time between %d and %d ms.");
inline constexpr Translatable kBadStreamingTime =
    OMBRIX_TEXT("chart", "Streaming needs a sampling time between %d and %d ms.");

// The chart's own texts until the user sets others. A file keeps them in English, and they are shown in the
// language in force.
inline constexpr Translatable kChartTitle = OMBRIX_TEXT("chart", "Experimental Data");
// Saved files hold these English words, so a new wording here leaves the files written earlier
// with the former one.
inline constexpr Translatable kTimeAxisLabel = OMBRIX_TEXT("chart", "Time(sampling point)");

// The data types.
inline constexpr StringResource IDS_DATA_NONE{51639, OMBRIX_TEXT("chart", "No Action")};
inline constexpr StringResource IDS_DATA_POSITION{51640, OMBRIX_TEXT("chart", "RealPos")};
inline constexpr StringResource IDS_DATA_SPEED{51641, OMBRIX_TEXT("chart", "RealSpd")};
inline constexpr StringResource IDS_DATA_TORQUE{51642, OMBRIX_TEXT("chart", "Torque")};
inline constexpr StringResource IDS_DATA_POSITION_ERROR{51643, OMBRIX_TEXT("chart", "PosErr")};
// The (I) alone sets this text apart from RealSpd, as it does for the position below. A
// translation that drops it shows two choices that look the same.
inline constexpr StringResource IDS_DATA_INTERNAL_SPEED{51644, OMBRIX_TEXT("chart", "RealSpd(I)")};
inline constexpr StringResource IDS_DATA_INTERNAL_POSITION{51645, OMBRIX_TEXT("chart", "RealPos(I)")};
inline constexpr StringResource IDS_DATA_TARGET_SPEED{51646, OMBRIX_TEXT("chart", "Target Speed")};

// Tooltips, under the ids of their controls.
inline constexpr StringResource IDS_CHART_TIP_TIME_HISTORY{
    1000, OMBRIX_TEXT("chart", "Time History Plot of selected variable")};
inline constexpr StringResource IDS_CHART_TIP_XY_PLOT{
    1001, OMBRIX_TEXT("chart", "Plot two variables on an X-Y Plane")};
inline constexpr StringResource IDS_CHART_TIP_Y_TYPE{1004, OMBRIX_TEXT("chart", "Select a variable to plot")};
inline constexpr StringResource IDS_CHART_TIP_Y_MOTOR{1006, OMBRIX_TEXT("chart", "Select a motor")};
inline constexpr StringResource IDS_CHART_TIP_RUN{1009, OMBRIX_TEXT("chart", "Run the ZTL commands")};
inline constexpr StringResource IDS_CHART_TIP_CHART{1552, OMBRIX_TEXT("chart", "The Chart window")};
inline constexpr StringResource IDS_CHART_TIP_X_TYPE{1560,
                                                     OMBRIX_TEXT("chart", "Select a variable for plotting")};
inline constexpr StringResource IDS_CHART_TIP_DATA{1562, OMBRIX_TEXT("chart", "ZTL data window")};
// The words match those of IDS_CHART_TIP_Y_MOTOR, so the id alone tells the two tips apart.
inline constexpr StringResource IDS_CHART_TIP_X_MOTOR{1564, OMBRIX_TEXT("chart", "Select a motor")};
inline constexpr StringResource IDS_CHART_TIP_SAMPLING{
    1567, OMBRIX_TEXT("chart", "The sampling time for data streaming")};
inline constexpr StringResource IDS_CHART_TIP_PROPERTIES{
    1570, OMBRIX_TEXT("chart", "Settings for the Chart window")};
inline constexpr StringResource IDS_CHART_TIP_CLEAR{1573, OMBRIX_TEXT("chart", "Clear the Chart window")};
inline constexpr StringResource IDS_CHART_TIP_STOP{1574, OMBRIX_TEXT("chart", "Stop the ZTL commands")};
inline constexpr StringResource IDS_CHART_TIP_STOP_DRAW{1575, OMBRIX_TEXT("chart", "Stop draw")};
inline constexpr StringResource IDS_CHART_TIP_DRAW{1749, OMBRIX_TEXT("chart", "Start draw")};

// The motion calculator.
inline constexpr StringResource IDS_MOVE_SPEED{61237, OMBRIX_TEXT("chart", "Speed:")};
inline constexpr StringResource IDS_MOVE_ACCELERATION{61238, OMBRIX_TEXT("chart", "Acceleration:")};
inline constexpr StringResource IDS_MOVE_TIME{61239, OMBRIX_TEXT("chart", "Time:")};
inline constexpr StringResource IDS_MOVE_DISTANCE{61240, OMBRIX_TEXT("chart", "Distance:")};
inline constexpr StringResource IDS_MOVE_GUIDANCE{
    61241,
    OMBRIX_TEXT("chart", "Choose what to calculate, enter the other three values and press Calculate.")};
// Take a move from rest to rest with equal ramps: speed 10 at acceleration 5 needs 2 to speed up
// and 2 to slow down, so a time under 4 is too short. The advice names the three values that
// change this balance.
inline constexpr StringResource IDS_MOVE_SPEED_NOT_REACHED{
    61242,
    OMBRIX_TEXT("chart", "WARNING: Speed not reached.\n\nDecrease speed or increase time or acceleration.")};
// In such a move with speed 10, acceleration 5 and time 6, t1 is 2 and t2 is 4.
inline constexpr StringResource IDS_MOVE_SOLVED{
    61244,
    OMBRIX_TEXT("chart", "Required speed reached at t1. \n\nAt t2 the motor will decelerate to zero.")};
// What would make a move possible depends on what is solved for, and for an acceleration on which way it
// fails.
inline constexpr Translatable kMoveTooFarForTheTime = OMBRIX_TEXT(
    "chart",
    "WARNING: The distance cannot be covered in this time.\n\nIncrease time or acceleration, or decrease distance.");
// At speed 10 a time of 4 covers less than 40 however steep the ramps are, so no acceleration
// solves a distance of 50.
inline constexpr Translatable kMoveTooFarForTheSpeed = OMBRIX_TEXT(
    "chart",
    "WARNING: The distance cannot be covered at this speed.\n\nIncrease speed or time, or decrease distance.");
// The opposite failure: at speed 10 and time 4, ramps that meet in the middle already cover 20, so
// a distance of 15 is too short. Less time helps here, whereas kMoveTooFarForTheSpeed asks for
// more.
inline constexpr Translatable kMoveSpeedNotReachedInTheTime =
    OMBRIX_TEXT("chart", "WARNING: Speed not reached.\n\nDecrease speed or time, or increase distance.");
// Speed 10 at acceleration 5 uses up 10 of distance in each ramp, so a distance under 20 ends
// before the speed is reached.
inline constexpr Translatable kMoveSpeedNotReachedInTheDistance = OMBRIX_TEXT(
    "chart", "WARNING: Speed not reached.\n\nDecrease speed, or increase acceleration or distance.");
inline constexpr Translatable kResolutionNotRead = OMBRIX_TEXT("chart", "K37 could not be read");

} // namespace zenthra
