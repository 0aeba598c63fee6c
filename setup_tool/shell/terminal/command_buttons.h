/*
 * Tables of constant data for buttons: each row joins what a button shows to the text that it
 * sends. The motor, data and information rows carry a translatable caption and a tint; the bank
 * rows carry a symbol with its font, size and colour. The placeholders have to be replaced before
 * a line goes out: with motor 3 selected, "?91.{motor}" becomes "?91.3".
 */
#pragma once

// The terminal's buttons that send a fixed text to the selected motor.

#include "platform/ole_color.h"
#include "setup_tool/resources/strings/terminal.h"
#include "setup_tool/shell/terminal/button_look.h"

namespace zenthra {

/// In a line, "{motor}" and "{bank}" stand for the numbers that are selected.
struct CommandButton {
    const char* name;
    Translatable caption;
    StringResource tip;
    // No row ends with a line break; "\r\n" stands only between two commands in one row.
    const char* line;
    // Rows that name no tint are queries; those that move a motor or change its state name their
    // own.
    ButtonTint tint = kQueryTint;
};

/// Its caption is a symbol, the same in every language.
struct BankButton {
    const char* name;
    const char* symbol;
    // Goes together with the symbol: in Webdings "c" is a picture, in a text font it would be the
    // letter.
    const char* face;
    double points;
    StringResource tip;
    const char* line;
    // Red is the low byte, so the default 0 is black and Rgb(0, 128, 0) is 128 << 8 = 32768.
    OleColor color = 0;
    // True for bankStop alone. bankPause sends the same command once and leaves it false.
    bool stopsScript = false;
};

// clang-format off
inline constexpr CommandButton kMotorButtons[] = {
    {"originSearch", OMBRIX_TEXT("terminal", "Org Search"), IDS_TERMINAL_TIP_ORIGIN_SEARCH, "|.{motor}",  kActionTint},
    {"setOrigin",    OMBRIX_TEXT("terminal", "Set as Org"), IDS_TERMINAL_TIP_SET_ORIGIN,    "|2.{motor}", kStateTint},
    {"enable",       OMBRIX_TEXT("terminal", "Enable"),     IDS_TERMINAL_TIP_ENABLE,        "(.{motor}",  kStateTint},
    {"disable",      OMBRIX_TEXT("terminal", "Disable"),    IDS_TERMINAL_TIP_DISABLE,       ").{motor}",  kStateTint},
};

// These names differ by one letter from some in kInformationButtons: "positions" sends ?91,
// "position" sends ?96.
inline constexpr CommandButton kDataButtons[] = {
    {"positions",  OMBRIX_TEXT("terminal", "Positions"),  IDS_TERMINAL_TIP_POSITIONS,  "?91.{motor}"},
    {"speeds",     OMBRIX_TEXT("terminal", "Speeds"),     IDS_TERMINAL_TIP_SPEEDS,     "?92.{motor}"},
    {"accels",     OMBRIX_TEXT("terminal", "Accels"),     IDS_TERMINAL_TIP_ACCELS,     "?93.{motor}"},
    {"timers",     OMBRIX_TEXT("terminal", "Timers"),     IDS_TERMINAL_TIP_TIMERS,     "?94.{motor}"},
    {"parameters", OMBRIX_TEXT("terminal", "Parameters"), IDS_TERMINAL_TIP_PARAMETERS, "?90.{motor}"},
    {"dynamic",    OMBRIX_TEXT("terminal", "P - S - A"),  IDS_TERMINAL_TIP_DYNAMIC,    "?.{motor}"},
};

// CJog uses two of these queries itself: it polls ?96 for the position, and waits on ?99, where
// the answer 0 means still moving.
inline constexpr CommandButton kInformationButtons[] = {
    {"status",   OMBRIX_TEXT("terminal", "Status"),   IDS_TERMINAL_TIP_STATUS,   "?99.{motor}"},
    {"torque",   OMBRIX_TEXT("terminal", "Torque"),   IDS_TERMINAL_TIP_TORQUE,   "?98.{motor}"},
    {"error",    OMBRIX_TEXT("terminal", "Error"),    IDS_TERMINAL_TIP_ERROR,    "?95.{motor}"},
    {"position", OMBRIX_TEXT("terminal", "Position"), IDS_TERMINAL_TIP_POSITION, "?96.{motor}"},
    {"speed",    OMBRIX_TEXT("terminal", "Speed"),    IDS_TERMINAL_TIP_SPEED,    "?97.{motor}"},
};

// A bank pauses at the first "]" or "}" and ends at the second.
inline constexpr BankButton kBankButtons[] = {
    {"bankStart",      "u",  "Wingdings 3",   9.75,  IDS_TERMINAL_TIP_BANK_START,       "[{bank}.{motor}", Rgb(0, 128, 0)},
    {"bankStop",       "<",  "Webdings",      12,    IDS_TERMINAL_TIP_BANK_STOP,        "].{motor}\r\n].{motor}", Rgb(255, 0, 0), true},
    {"bankPause",      ";",  "Webdings",      12.75, IDS_TERMINAL_TIP_BANK_PAUSE,       "].{motor}", Rgb(187, 187, 0)},
    {"bankPrevious",   "< ", "MS Sans Serif", 13.5,  IDS_TERMINAL_TIP_BANK_PREVIOUS,    "<.{motor}"},
    {"bankStopAfter",  "c",  "Webdings",      6.75,  IDS_TERMINAL_TIP_BANK_STOP_AFTER,  "}.{motor}\r\n}.{motor}"},
    {"bankPauseAfter", ";",  "Webdings",      12.75, IDS_TERMINAL_TIP_BANK_PAUSE_AFTER, "}.{motor}"},
    {"bankNext",       ">",  "MS Sans Serif", 13.5,  IDS_TERMINAL_TIP_BANK_NEXT,        ">.{motor}"},
    {"bankQuery",      "?",  "MS Sans Serif", 12,    IDS_TERMINAL_TIP_BANK_QUERY,       "?{bank}.{motor}"},
};
// clang-format on

} // namespace zenthra
