#pragma once

#include "tests/setup_tool/support/ombrix_test.h"

namespace zenthra {

inline constexpr const char* kBothMotors = "Control both motors";
inline constexpr const char* kLocalMotor = "Control local motor";
inline constexpr const char* kRemoteMotor = "Control remote motor";

/// An Ombrix with remote help and one motor, worked as its user would.
class CRemoteFixture : public COmbrixTest {
protected:
    void Start(const CText& relayUrl);

    /// Goes through the session dialog. Without an ID it asks for a new one.
    void Join(const QString& user, const QString& mode, const std::optional<QString>& sessionId = "7");
    static void FillIn(const QString& user, const QString& mode, const std::optional<QString>& sessionId);

    static void TypeCommand(const QString& line);
    static void Chat(const CText& text);
    static CText Pane(const QString& name);
};

} // namespace zenthra
