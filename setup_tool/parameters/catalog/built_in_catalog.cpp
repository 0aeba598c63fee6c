// The parameters of the maker's own firmware.

#include "setup_tool/parameters/catalog/catalog.h"
#include "setup_tool/resources/strings/parameter_catalog.h"
#include "setup_tool/shell/terminal/resolution.h"

#include <span>

namespace zenthra {
namespace {

/// A text of the string table, or one that is English in every language.
class CWording {
public:
    // Both constructors are implicit, so that the tables below can mix string resources and plain
    // literals in one list.
    constexpr CWording(const StringResource& resource) : m_text(resource.text) {}
    // The null context marks a text that is not to be translated. Only the pointer is kept, so the
    // text must live as long as the table, as a literal does.
    constexpr CWording(const char* fixed) : m_text{nullptr, fixed} {}

    // The lookup happens at each call and not when the tables are built, which lets them be
    // constexpr.
    CText Load() const { return m_text.context ? LoadString(m_text) : m_text.english; }

private:
    Translatable m_text;
};

constexpr CWording kSpeedUnits[] = {"0:100", "1:10", "2:1"};
// The entry between 8 and 10 keeps each later text at the index of its own number: "10:50000" is
// at index 10 and the last one at index 22.
constexpr CWording kResolutionOptions[] = {
    "0:200",
    "1:400",
    "2:500",
    "3:1000",
    "4:2000",
    "5:2500",
    "6:5000",
    "7:10000",
    "8:25000",
    "",
    "10:50000",
    "11:300",
    "12:400",
    "13:600",
    "14:800",
    "15:1200",
    "16:1500",
    "17:3000",
    "18:4000",
    "19:6000",
    "20:8000",
    "21:12000",
    "22:R=50000, S=1 pps",
};
constexpr CWording kOffsetUnits[] = {"0: 100 pulse", "1: 1 pulse", "2: 10 pulse"};
constexpr CWording kBaudRates[] = {"0:38.4", "1:9.6", "2:19.2", "3:57.6"};
constexpr CWording kLoopExplanations[] = {IDS_K_FULL_CLOSED_LOOP, IDS_K_ANGLE_TOLERANCE};
// The last text is numbered 8 but stands at index 5, so a position in this list is not the
// parameter's value.
constexpr CWording kStatusReports[] = {
    IDS_K_POLLING,        IDS_K_REPORT_ALARMS, IDS_K_REPORT_INPUTS,
    IDS_K_REPORT_OUTPUTS, IDS_K_REPORT_ALL,    "8:Event Driven8 --- Start, Pause, Stop, Enable, Disable",
};
constexpr CWording kInputLogics[] = {"0:TRUE", "1:FALSE"};
constexpr CWording kOutputLogics[] = {IDS_K_NORMALLY_OPEN, IDS_K_NORMALLY_CLOSED};
constexpr CWording kOutputFunctions[] = {
    IDS_K_COMMAND_OUTPUT,
    IDS_K_IN_POSITION,
    IDS_K_ALARM,
    IDS_K_GENERAL_OUTPUT_1,
    IDS_K_GENERAL_OUTPUT_2,
    IDS_K_ANALOG_OUTPUT,
    "6:Activate Homing Complete Signal",
    IDS_K_TIMED_PULSES,
    "8:Motor Free",
    "9:Activate Output Upon Reaching Torque Limit",
};
constexpr CWording kAnalogOutputs[] = {
    IDS_K_TARGET_POSITION, IDS_K_TARGET_POSITION_8,  IDS_K_POSITION, IDS_K_POSITION_8,
    "4:Current Position",  "5:Current Position * 8", IDS_K_VELOCITY, IDS_K_VELOCITY_8,
    IDS_K_TORQUE,          IDS_K_TORQUE_8,
};
constexpr CWording kPulseTypes[] = {IDS_K_CW_CCW, IDS_K_STEP_DIRECTION, IDS_K_ENABLE_BANKS};
constexpr CWording kAnalogInterfaces[] = {IDS_K_SPEED_CONTROL, IDS_K_POSITION_CONTROL};
constexpr CWording kOriginDirections[] = {"0:CW", "1:CCW"};
constexpr CWording kOriginMethods[] = {
    IDS_K_STOPPER,
    IDS_K_STOPPER_AUTOMATIC,
    IDS_K_ORIGIN_SWITCH,
    IDS_K_ORIGIN_SWITCH_AUTOMATIC,
    "4: Origin Switch, No Electric Offset",
    "5: Origin Switch(Automatic), No Electric Offset",
};
constexpr CWording kPositionSensors[] = {"0:Use Internal Position Sensor",
                                         "1:Use External Position Sensor (A Phase)",
                                         "2:Use External Position Sensor (A & B Phases)"};
// The numbers jump from 4 to 7, so "7:" stands at index 5. Only the number in the text gives the
// value, not the position.
constexpr CWording kAnalogFunctions[] = {
    "0:No Analog Function",
    "1:Input 4 Varies S0",
    "2:Input 4 Varies P0",
    "3:Input 4 Varies S13",
    "4:Input 4 Varies P24",
    "7:Input 4 Varies Speed Range",
    "8:Input 4 Varies Target Position Range",
    "9:Mimics the V-Type Motor Setting",
};
constexpr CWording kSlaveBaudRates[] = {
    "0:38.4", "1:9.6", "2:19.2", "3:57.6", "4:76.8", "5:130", "6:173", "7:515",
};
// Seven texts run from 0 to 6, and the eighth is for 80, which is why the record's range reaches
// 80 although most values in it have no option.
constexpr CWording kStreams[] = {
    "0:No Action",
    "1:Target Speed",
    "2:Real Position",
    "3:Real Speed",
    "4:iq",
    "5:Real Position (No Scaling)",
    "6:Real Speed (No Scaling)",
    "80:Torque Measurement",
};
constexpr CWording kSCurves[] = {"0:S Curve with Passing Through Fixed Points",
                                 "1:S Curve without Passing Through Fixed Points"};
// Shared by the quick and the slow input, records 27 and 30. The texts run up to 8, the upper
// limit of both records.
constexpr CWording kLevelFunctions[] = {
    IDS_K_NO_ACTION,
    IDS_K_GENERAL_INPUT,
    IDS_K_ORIGIN_SENSOR,
    IDS_K_FEED_CW,
    IDS_K_FEED_CCW,
    IDS_K_INDEX_SIGNAL,
    "6:Execute Bank1 When Power On",
    "7:Emergency Stop",
    "8:Full Stop",
};
constexpr CWording kRisingEdgeFunctions[] = {
    IDS_K_NO_ACTION, IDS_K_ALARM_RESET,   IDS_K_MOTOR_FREE, IDS_K_RESET_COUNTER,
    IDS_K_NEXT_STEP, IDS_K_PREVIOUS_STEP, IDS_K_RUN_BANK_1, IDS_K_GO_ORIGIN,
    IDS_K_JOG_CW,    IDS_K_JOG_CCW,       IDS_K_RUN_BANK_2, IDS_K_RUN_BANK_3,
};
// Differs from the rising-edge list only in its third entry, which enables the motor instead of
// freeing it. A change to any other entry probably belongs in both lists.
constexpr CWording kFallingEdgeFunctions[] = {
    IDS_K_NO_ACTION, IDS_K_ALARM_RESET,   IDS_K_MOTOR_ENABLE, IDS_K_RESET_COUNTER,
    IDS_K_NEXT_STEP, IDS_K_PREVIOUS_STEP, IDS_K_RUN_BANK_1,   IDS_K_GO_ORIGIN,
    IDS_K_JOG_CW,    IDS_K_JOG_CCW,       IDS_K_RUN_BANK_2,   IDS_K_RUN_BANK_3,
};

// One row of the tables below, in a form that the compiler can build. Described turns it into the
// record that the catalogue holds.
struct BuiltInRecord {
    int number;
    CWording description;
    const char* unit;
    // Both limits are themselves allowed values: the speed unit has 0 to 2 for its options 0, 1
    // and 2.
    std::int32_t min;
    std::int32_t max;
    // Only refers to one of the arrays above, which must therefore be static. Rows without options
    // leave it out.
    std::span<const CWording> options = {};
};

// This record and the next both have number 0, so they cannot share `m_records` and go into
// members of their own.
constexpr BuiltInRecord kSpeedUnitRecord{0, IDS_K_SPEED_UNIT, "pps", 0, 2, kSpeedUnits};
constexpr BuiltInRecord kResolutionRecord{0, IDS_K_RESOLUTION, "pulse/rev", 0, 22, kResolutionOptions};

// BuiltIn files each row under its `number`, so the order of rows does not matter, but a repeated
// number would replace the earlier record. Limits and options are not checked against each other,
// so a new option may also need a new maximum.
constexpr BuiltInRecord kBuiltInRecords[] = {
    {1, "Set Electric Offset Unit(K48)", "N/A", 0, 2, kOffsetUnits},
    {2, IDS_K_PRODUCTION_DATE, "N/A", 1, 32767},
    {3, IDS_K_MAXIMUM_SPEED, "N/A", 500, 4000},
    {4, IDS_K_CURRENT_LIMIT, "N/A", 0, 512},
    {5, IDS_K_CURRENT_P_GAIN, "N/A", 0, 2048},
    {6, IDS_K_CURRENT_I_GAIN, "N/A", 0, 2048},
    {7, IDS_K_PWM_FREQUENCY, "N/A", -32767, 32767},
    {8, IDS_K_VELOCITY_COMP_LIMIT, "N/A", 0, 250},
    {9, IDS_K_VQ_TARGET_LIMIT, "N/A", 250, 4096},
    {10, IDS_K_SPEED_COMPENSATION, "N/A", 1, 30},
    {11, IDS_K_CONTROL_MODE, "N/A", 0, 255},
    {12, IDS_K_ID_TARGET, "N/A", 1, 15},
    {13, IDS_K_PRODUCT_CATEGORY, "N/A", 1, 32767},
    {14, IDS_K_ECHO, "N/A", 0, 9999},
    {15, IDS_K_AGENT_PASSWORD, "N/A", 1, 32767},
    {16, IDS_K_INTERFACE_TYPE, "N/A", 0, 3},
    {17, IDS_K_OVERLOAD_LEVEL, "N/A", 10, 100},
    {18, IDS_K_OVERLOAD_FREQUENCY, "N/A", 1, 32767},
    {19, IDS_K_SERIAL_NUMBER, "N/A", 1, 32767},
    {20, IDS_K_BAUD_RATE, "kb/sec", 0, 3, kBaudRates},
    {21, IDS_K_SEMI_CLOSED_TOLERANCE, "0.1 deg", 0, 36, kLoopExplanations},
    {22, IDS_K_SEMI_CLOSED_DELAY, "msec", 10, 1000},
    {23, IDS_K_MOTOR_STATUS, "N/A", 0, 8, kStatusReports},
    {24, IDS_K_TRIGGER_INTERVAL, "pulse", 10, 32767},
    {25, IDS_K_SLOW_SIGNAL_DELAY, "0.1 sec", 1, 9},
    {26, IDS_K_INVERT_INPUT, "N/A", 0, 1, kInputLogics},
    {27, IDS_K_QUICK_LEVEL, "N/A", 0, 8, kLevelFunctions},
    {28, IDS_K_QUICK_RISING, "N/A", 0, 12, kRisingEdgeFunctions},
    {29, IDS_K_QUICK_FALLING, "N/A", 0, 12, kFallingEdgeFunctions},
    {30, IDS_K_SLOW_LEVEL, "N/A", 0, 8, kLevelFunctions},
    {31, IDS_K_SLOW_RISING, "N/A", 0, 12, kRisingEdgeFunctions},
    {32, IDS_K_SLOW_FALLING, "N/A", 0, 12, kFallingEdgeFunctions},
    {33, IDS_K_OUTPUT_LOGIC, "N/A", 0, 1, kOutputLogics},
    {34, IDS_K_OUTPUT_FUNCTION, "N/A", 0, 9, kOutputFunctions},
    {35, IDS_K_ANALOG_OUTPUT_FUNCTION, "N/A", 0, 9, kAnalogOutputs},
    {36, IDS_K_PULSE_INTERFACE, "N/A", 0, 2, kPulseTypes},
    {37, IDS_K_RESOLUTION_AND_SPEED, "N/A", 0, 100},
    {38, IDS_K_ANALOG_INTERFACE, "pulse", 0, 1, kAnalogInterfaces},
    {39, IDS_K_FILTER_GAIN, "rad/sec", 0, 1024},
    {40, IDS_K_ANALOG_MAX_SPEED, "rpm", 40, 4000},
    {41, IDS_K_ANALOG_TRAVEL, "pulse", -32767, 32767},
    {42, IDS_K_ORIGIN_SPEED, "100 pps", 1, 5000},
    {43, IDS_K_ORIGIN_ACCELERATION, "1000 pps2", 1, 5000},
    {44, IDS_K_DECELERATION_RATIO, "%", 10, 500},
    {45, IDS_K_ORIGIN_DIRECTION, "N/A", 0, 1, kOriginDirections},
    {46, IDS_K_ORIGIN_METHOD, "N/A", 0, 5, kOriginMethods},
    {47, IDS_K_STOPPER_CURRENT, "%", 10, 100},
    {48, IDS_K_ORIGIN_OFFSET, "100 pulse", -32767, 32767},
    {49, IDS_K_FEED_SPEED, "100 pps", 1, 5000},
    {50, IDS_K_JOG_DISTANCE, "100 pps", 1, 100},
    {51, IDS_K_CREEPING_SPEED, "100 pps", 1, 1000},
    {52, IDS_K_POSITION_P_GAIN, "1/256", 0, 512},
    {53, IDS_K_VELOCITY_P_GAIN, "1/256", 0, 512},
    {54, IDS_K_VELOCITY_I_GAIN, "1/1024", 0, 1024},
    {55, IDS_K_IN_POSITION_TOLERANCE, "pulse", 100, 1000},
    {56, IDS_K_OVERFLOW_LEVEL, "1000 pulse", 0, 32767},
    {57, IDS_K_OVERLOAD_DELAY, "msec", 100, 10000},
    {58, IDS_K_PLUS_LIMIT, "100 pulses", 0, 32767},
    {59, IDS_K_MINUS_LIMIT, "100 pulses", -32767, 0},
    {60, IDS_K_PUSH_CURRENT, "%", 10, 70},
    {61, IDS_K_PUSH_TIME, "50msec", 1, 30001},
    {62, "MotorID", "N/A", -256, 256},
    {63, "Position Sensor", "N/A", 0, 2, kPositionSensors},
    {64, "Analog Function Setting for a C-Type Motor", "N/A", 0, 9, kAnalogFunctions},
    {65, "Slave Motor Baudrate", "kb/sec", 0, 7, kSlaveBaudRates},
    {66, "Data Streaming", "N/A", 0, 80, kStreams},
    {67, "Sampling Rate for Data Stream", "msec", 3, 30000},
    {68, "S Curve Function", "N/A", 0, 1, kSCurves},
    {69, "SCurve Gain", "N/A", 0, 1024},
};

/// Its options only explain a value that is typed.
constexpr int kSemiClosedLoopRecord = 21;
// Its row above has no options, because BuiltIn adds them from the decoded codes.
constexpr int kResolutionAndSpeedRecord = 37;

/// From "H0" on.
constexpr std::pair<std::int32_t, std::int32_t> kGainRanges[] = {
    {20, 150}, {0, 512}, {-5000, 5000}, {0, 5000}, {0, 3000}, {0, 1000}, {0, 1000}, {0, 32000},
};

// Loads the texts at once, so the record keeps the language of this moment, and a change of
// language shows only in a catalogue built afterwards.
CKParamInfo Described(const BuiltInRecord& record)
{
    CKParamInfo info{record.description.Load(), record.unit, record.min, record.max};
    for (const CWording& option : record.options)
        info.m_options.push_back(option.Load());
    // Record 20 with its four baud rates gives true, and record 2 without options false. Record 21
    // also gives false, yet keeps its two texts in `m_options`.
    info.m_bHasOptions = !record.options.empty() && record.number != kSemiClosedLoopRecord;
    return info;
}

// Builds one text for each code, in the order in which AllK37Codes gives them, so the list follows
// the decoder without a table of its own.
std::vector<CText> ResolutionAndSpeedOptions()
{
    // This code takes a literal text instead of the formatted one, so a change to the format below
    // does not reach it.
    constexpr std::int32_t kMistypedCode = 10;
    std::vector<CText> options;
    for (const std::int32_t code : AllK37Codes()) {
        // Dereferenced without a check, which relies on DecodeK37 knowing every code that
        // AllK37Codes lists.
        const K37Setting setting = *DecodeK37(code);
        // A code 5 that decoded to 1000 pulses per revolution and 10 per second would read
        // "5:R=1000 p/rev, S=10 pps".
        options.push_back(code == kMistypedCode
                              ? CText("10:R = 500000 p/rev, S = 100 pps")
                              : FormatText("%d:R=%d p/rev, S=%d pps", code, setting.PulsesPerRevolution(),
                                           setting.PulsesPerSecond()));
    }
    return options;
}

} // namespace

// Gives a new catalogue by value at each call. `withGains` decides whether the records from
// `kFirstGainRecord` on are added.
CKParamCatalog CKParamCatalog::BuiltIn(bool withGains)
{
    CKParamCatalog catalog;
    catalog.m_recS0 = Described(kSpeedUnitRecord);
    catalog.m_recR0 = Described(kResolutionRecord);
    for (const BuiltInRecord& record : kBuiltInRecords)
        catalog.m_records[record.number] = Described(record);
    // Must follow the loop, which assigns whole records and would wipe these options. The
    // description, the unit and the range of 0 to 100 still come from the table.
    catalog.m_records[kResolutionAndSpeedRecord].m_options = ResolutionAndSpeedOptions();
    // Described has left this false, since the table row has no options.
    catalog.m_records[kResolutionAndSpeedRecord].m_bHasOptions = true;

    if (withGains) {
        // The position in `kGainRanges` decides the number: the third pair, -5000 to 5000, goes to
        // `kFirstGainRecord` + 2. Inserting a pair would shift all later ones.
        int number = kFirstGainRecord;
        for (const auto& [min, max] : kGainRanges)
            catalog.m_records[number++] = {"Hinf Gain", "N/A", min, max};
    }
    return catalog;
}

} // namespace zenthra
