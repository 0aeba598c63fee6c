#pragma once

#include <cstdint>

namespace zenthra {

/// The first argument of OnMotorEvent. Most stand for the keyword that a motor has sent. The names convert
/// to their numbers: `event == MotorEvent::PowerOn`, or `switch (event)` with them as the cases.
struct MotorEvent {
    enum Constant : std::int32_t {
        /// Motor 0: the connection to the device server is lost. Motor 1: the device server is restarting.
        EthernetLost = -1,
        Start = 0,
        /// "Ux": the status word.
        Status = 1,
        /// "IN": the inputs.
        Input = 2,
        Output1 = 3,
        Output2 = 4,
        /// "ID": what a motor announces when its power comes on.
        PowerOn = 5,
        /// "End!": a motor has run its bank to the end.
        BankEnd = 6,
        Origin = 7,
        Enable = 8,
        /// Shares its number with Enable. Motor 0; the value is a script's bank, or 0 for the whole run.
        ScriptFinished = 8,
        Disable = 9,
        Stop = 10,
        Pause = 11,
        /// A bare number, as a streaming motor sends them.
        Sample = 12,
        LineEnd = 13,
        ScriptTranslated = 14,
        /// "Mx": a motor is ready for the next segment of a path.
        NextSegment = 15,
        /// "Freq"
        Frequency = 16,
        Iq1 = 17,
        /// "Amp"
        Amplitude = 18,
        Iq0 = 19,
        /// "Px"
        Position = 20,
        End = 21,
        /// "DBGS" and "DBGE"
        DebugStart = 22,
        DebugEnd = 23,
        Output3 = 24,
        Output4 = 25,
        /// Nothing has come for three seconds.
        LineSilent = 26,
        GC = 27,
        /// After it, serial ports that come and go are no longer reported.
        MD = 28,
        CKD = 29,
        /// "OUT": all outputs.
        Outputs = 30,
        OP = 31,
        DoP = 32,
        DoT = 33,
        Exec = 34,
        /// Its twelve numbers are in m_MotorStatus 11 to 22.
        Info = 35,
        Saved = 36,
        PSL = 37,
        /// The line has been quiet for 0.2 s after some traffic.
        LineIdle = 38,
        /// "*1"
        StarOne = 39,
        /// Motor 0: the link's serial port is gone. Motor 1: a port has come. The value is its number.
        PortChange = 100,
    };
};

using MotorEventConstant = MotorEvent::Constant;

/// The motor numbers of MotorEvent::PortChange.
inline constexpr std::int32_t kPortGone = 0;
inline constexpr std::int32_t kPortReturned = 1;

/// The status word of a motor that has reached its target.
inline constexpr std::int32_t kStatusInPosition = 8;

} // namespace zenthra
