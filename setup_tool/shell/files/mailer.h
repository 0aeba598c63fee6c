#pragma once

#include "setup_tool/shell/settings.h"

#include <QStringList>

namespace zenthra {

/// The program that sends mail unattended: a name or a path. It must take the arguments that sendmail takes.
inline constexpr TextSetting kMailProgramSetting{"EMail", "Program", "sendmail"};

enum class MailOutcome {
    Failed,
    /// The program took every message.
    Sent,
    /// The desktop's mail client has been given a draft, which the user has yet to send.
    Drafted,
    /// The same, but the text was too long to go with it and is on the clipboard.
    DraftedWithoutText,
};

/// Hands messages to the system's mail program: the one above or, as few desktops have that, the user's mail
/// client. GUI thread; it pumps while the program works.
class CMapiMail {
public:
    CMapiMail();

    bool IsAvailable() const { return !m_program.isEmpty() || m_bUseClient; }

    /// The addresses are separated by ";". Each gets a message of its own, but they share a draft.
    [[nodiscard]] MailOutcome Send(const QString& recipients, const QString& subject,
                                   const CText& text) const;

private:
    bool Deliver(const QString& address, const QByteArray& message) const;

    QString m_program;
    bool m_bUseClient = false;
};

} // namespace zenthra
