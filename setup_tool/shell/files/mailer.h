#pragma once

#include "setup_tool/shell/settings.h"

#include <QString>

namespace zenthra {

/// The mail program: a name or a path. It must take the arguments that sendmail takes.
inline constexpr TextSetting kMailProgramSetting{"EMail", "Program", "sendmail"};

/// Hands messages to the system's mail program. GUI thread; it pumps while the program works.
class CMapiMail {
public:
    CMapiMail();

    bool IsAvailable() const { return !m_program.isEmpty(); }

    /// One message for each of the addresses, which are separated by ";". True when the program took them
    /// all.
    [[nodiscard]] bool Send(const QString& recipients, const QString& subject, const CText& text) const;

private:
    bool Deliver(const QString& address, const QByteArray& message) const;

    QString m_program;
};

} // namespace zenthra
