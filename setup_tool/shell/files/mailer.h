#pragma once

#include "setup_tool/shell/settings.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QProcess;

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
/// client. Which desktop client there is takes a program to find out, so that is known only some time after
/// construction; nothing here waits for it. GUI thread; Send() pumps while the program works.
class CMapiMail {
public:
    CMapiMail();
    CMapiMail(const CMapiMail&) = delete;
    CMapiMail& operator=(const CMapiMail&) = delete;
    ~CMapiMail();

    /// Empty while the desktop has yet to answer.
    std::optional<bool> IsAvailable() const;

    /// Calls `known` once IsAvailable() has an answer: at once if it has. A later call replaces an earlier
    /// one.
    void WhenKnown(std::function<void(bool available)> known);

    /// The addresses are separated by ";". Each gets a message of its own, but they share a draft.
    [[nodiscard]] MailOutcome Send(const QString& recipients, const QString& subject,
                                   const CText& text) const;

private:
    void AskForClient();
    void TakeAnswer(bool hasClient);
    bool Deliver(const QString& address, const QByteArray& message) const;

    QString m_program;
    std::optional<bool> m_bUseClient;
    std::unique_ptr<QProcess> m_query;
    std::function<void(bool)> m_known;
};

} // namespace zenthra
