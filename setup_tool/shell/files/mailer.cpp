#include "setup_tool/shell/files/mailer.h"

#include "platform/message_queue.h"
#include "platform/qt/convert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zenthra {
namespace {

QStringList SplitAddresses(const QString& recipients)
{
    QStringList addresses;
    for (const QString& piece : recipients.split(';'))
        addresses << piece.trimmed();
    addresses.removeAll("");
    return addresses;
}

bool IsPlainAddress(const QString& address)
{
    return !address.startsWith('-') &&
           std::ranges::none_of(address, [](QChar ch) { return ch.category() == QChar::Other_Control; });
}

/// One line of ASCII as it is; anything else as encoded words, which are short and hold whole characters.
QByteArray HeaderText(const QString& text)
{
    const QString line = text.simplified();
    if (std::ranges::all_of(line, [](QChar ch) { return ch >= ' ' && ch <= '~'; }))
        return line.toLatin1();

    constexpr qsizetype kCharactersInWord = 10;
    const QList<uint> characters = line.toUcs4();
    QByteArrayList words;
    for (qsizetype start = 0; start < characters.size(); start += kCharactersInWord) {
        const QList<uint> piece = characters.mid(start, kCharactersInWord);
        const std::u32string word(piece.begin(), piece.end());
        words << "=?UTF-8?B?" + QString::fromStdU32String(word).toUtf8().toBase64() + "?=";
    }
    return words.join("\n ");
}

/// Encoded, since a log has bare carriage returns and lines of any length.
QByteArray MailBody(const CText& text)
{
    constexpr qsizetype kLineLength = 76;
    const QByteArray encoded = QByteArray::fromStdString(text.Str()).toBase64();
    QByteArray body = "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\n"
                      "Content-Transfer-Encoding: base64\n\n";
    for (qsizetype start = 0; start < encoded.size(); start += kLineLength)
        body += encoded.mid(start, kLineLength) + '\n';
    return body;
}

MailOutcome OpenDraft(const QStringList& addresses, const QString& subject, const CText& text)
{
    if (!std::ranges::all_of(addresses, IsPlainAddress))
        return MailOutcome::Failed;
    QByteArray link = "mailto:" + addresses.join(',').toUtf8().toPercentEncoding("@,") +
                      "?subject=" + subject.simplified().toUtf8().toPercentEncoding();

    // The link travels as one argument, and those have a limit.
    constexpr qsizetype kLongestBody = 30000;
    const QByteArray body = QByteArray::fromStdString(text.Str()).toPercentEncoding();
    const bool fits = body.size() <= kLongestBody;
    if (fits)
        link += "&body=" + body;
    else
        QGuiApplication::clipboard()->setText(ToWidgetText(text));

    if (!QProcess::startDetached("xdg-open", {link}))
        return MailOutcome::Failed;
    return fits ? MailOutcome::Drafted : MailOutcome::DraftedWithoutText;
}

} // namespace

CMapiMail::CMapiMail()
{
    const QString name = ToQString(kMailProgramSetting.Read());
    m_program = QStandardPaths::findExecutable(name);
    if (m_program.isEmpty())
        m_program = QStandardPaths::findExecutable(name, {"/usr/sbin"});
    if (m_program.isEmpty())
        AskForClient();
}

CMapiMail::~CMapiMail()
{
    if (m_query && m_query->state() != QProcess::NotRunning) {
        m_query->disconnect();
        m_query->kill();
        m_query->waitForFinished();
    }
}

std::optional<bool> CMapiMail::IsAvailable() const
{
    if (!m_program.isEmpty())
        return true;
    return m_bUseClient;
}

void CMapiMail::WhenKnown(std::function<void(bool available)> known)
{
    if (const std::optional<bool> available = IsAvailable())
        known(*available);
    else
        m_known = std::move(known);
}

void CMapiMail::AskForClient()
{
    // The desktop's tools can hang on a session bus that does not answer.
    constexpr auto kPatience = std::chrono::seconds(5);
    m_query = std::make_unique<QProcess>();
    QProcess* query = m_query.get();
    QObject::connect(query, &QProcess::finished, query, [this, query](int, QProcess::ExitStatus status) {
        TakeAnswer(status == QProcess::NormalExit && !query->readAllStandardOutput().trimmed().isEmpty());
    });
    QObject::connect(query, &QProcess::errorOccurred, query, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            TakeAnswer(false);
    });
    QTimer::singleShot(kPatience, query, &QProcess::kill);
    query->start("xdg-mime", {"query", "default", "x-scheme-handler/mailto"});
}

void CMapiMail::TakeAnswer(bool hasClient)
{
    if (m_bUseClient.has_value())
        return;
    m_bUseClient = hasClient;
    if (m_known)
        std::exchange(m_known, {})(hasClient);
}

MailOutcome CMapiMail::Send(const QString& recipients, const QString& subject, const CText& text) const
{
    const QStringList addresses = SplitAddresses(recipients);
    if (addresses.isEmpty() || !IsAvailable().value_or(false))
        return MailOutcome::Failed;
    if (m_program.isEmpty())
        return OpenDraft(addresses, subject, text);

    const QByteArray rest = "Subject: " + HeaderText(subject) + '\n' + MailBody(text);
    MailOutcome outcome = MailOutcome::Sent;
    for (const QString& address : addresses) {
        if (!IsPlainAddress(address) || !Deliver(address, "To: " + address.toUtf8() + '\n' + rest))
            outcome = MailOutcome::Failed;
    }
    return outcome;
}

bool CMapiMail::Deliver(const QString& address, const QByteArray& message) const
{
    constexpr auto kPatience = std::chrono::minutes(1);
    QProcess program;
    program.start(m_program, {"-i", "--", address});
    program.write(message);
    program.closeWriteChannel();
    return PumpUntil([&] { return program.state() == QProcess::NotRunning; }, kPatience) &&
           program.error() == QProcess::UnknownError && program.exitStatus() == QProcess::NormalExit &&
           program.exitCode() == 0;
}

} // namespace zenthra
