#pragma once

// The texts of the remote help session.

#include "setup_tool/resources/string_table.h"

namespace zenthra {

inline constexpr StringResource IDS_REMOTE_ENDED{
    61292, OMBRIX_TEXT("remote", "\r\nYou are no longer in remote status!")};
inline constexpr StringResource IDS_REMOTE_NO_SESSION_ID{
    61294, OMBRIX_TEXT("remote", "Please enter a value for your SessionID!")};
inline constexpr StringResource IDS_REMOTE_FIELDS_MISSING{
    61295, OMBRIX_TEXT("remote", "Please select all the fields or hit cancel to exit!")};
inline constexpr StringResource IDS_REMOTE_NO_FACTORY_RESET{
    62940, OMBRIX_TEXT("remote", "The factory reset cannot be opened during a remote help session: it would "
                                 "send the motor's passwords and serial number to the other party.\r\n"
                                 "Please disconnect the session first.")};
inline constexpr StringResource IDS_REMOTE_NO_DESIGN{
    62941,
    OMBRIX_TEXT("remote", "This design view cannot be opened during a remote help session: it reads the "
                          "motor's password to unlock the gains, and would send it to the other party.\r\n"
                          "Please disconnect the session first.")};
inline constexpr StringResource IDS_REMOTE_NO_JOG{
    62942,
    OMBRIX_TEXT("remote", "The jog cannot be opened while the lines of this side go to the other party in a "
                          "remote help session: its motor would run each speed in the units of its own "
                          "resolution, and long after the slider is let go.\r\n"
                          "Please disconnect the session, or join it in Control local motor mode.")};
inline constexpr StringResource IDS_REMOTE_PARTY_EVENT{
    62943, OMBRIX_TEXT("remote", "The other party's motor %d reported event %d (%d).\r\n")};

inline constexpr Translatable kRemoteInstructions = OMBRIX_TEXT(
    "remote",
    "In remote status, please enter a user name."
    "\r\n\r\nSelect Session ID->No, program will generate a Session ID."
    "\r\nSelect Session ID->Yes, you will need to enter a Session ID."
    "\r\n\r\nSelect Control local motor mode, your motor will be controlled by both parties."
    "\r\nSelect Control remote motor mode, the motor on the other end will be controlled by both parties."
    "\r\nSelect Control both motors mode, both motors will be controlled by both parties.");

inline constexpr Translatable kRemoteWelcome = OMBRIX_TEXT(
    "remote",
    "Your Session ID is %s. \r\nPlease notify the other party of the session ID for direct connection.\r\n"
    "\r\nPlease be advised that during remote connection, information gathered are strictly limited to data "
    "from the motor. No information will be obtained from the computer.");

inline constexpr Translatable kRemoteSessionId = OMBRIX_TEXT("remote", "Your Session ID is %s.");

} // namespace zenthra
