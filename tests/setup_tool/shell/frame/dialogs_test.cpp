#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt/modal.h"
#include "platform/qt/profile.h"
#include "setup_tool/shell/dialogs/email_dialog.h"
#include "setup_tool/shell/files/mailer.h"
#include "setup_tool/shell/frame/password_hash.h"
#include "setup_tool/shell/frame/tool_bar_icons.h"
#include "tests/setup_tool/support/ombrix_test.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// It comes before any real program of its name.
void InstallScript(const char* name, const std::string& commands)
{
    const std::filesystem::path program = ScratchFolder() / name;
    EXPECT_TRUE(ReplaceFile(program, "#!/bin/sh\n" + commands));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    qputenv("PATH", ScratchFolder().c_str() + (':' + qgetenv("PATH")));
}

/// A program that keeps its arguments and its input in the file returned, and fails for one address.
std::filesystem::path InstallProgram(const char* name)
{
    InstallScript(name, "{ printf '<%s>' \"$@\"; echo; test $# = 1 || cat; } >>\"$0.out\"\n"
                        "test \"$3\" != refused\n");
    return (ScratchFolder() / name).concat(".out");
}

std::filesystem::path InstallMailProgram()
{
    kMailProgramSetting.Write((ScratchFolder() / "mail program").string());
    return InstallProgram("mail program");
}

class Dialogs : public COmbrixTest {
protected:
    void EnterPassword(Command command, const char* password)
    {
        WhenDialog([&](QDialog& dialog) {
            EXPECT_EQ(Find<QLineEdit>("password").echoMode(), QLineEdit::Password);
            Type("password", password);
            Screenshot(dialog, "password");
            Click("ok");
        });
        Trigger(command);
    }

    void StartUnconnected()
    {
        Launch();
        WhenDialog([](QDialog& dialog) { Screenshot(dialog, "settings"); });
        Settle();
    }
};

TEST_F(Dialogs, FactoryModeOutlastsTheRunWithoutThePasswordBeingStored)
{
    ConnectTo(sim::MotorKind::Family);
    EnterPassword(Command::FactoryPassword, "mosscrab");
    EXPECT_FALSE(Frame().IsFactoryMode());
    EnterPassword(Command::FactoryPassword, "MossCrab");
    EXPECT_TRUE(Frame().IsFactoryMode());
    EnterPassword(Command::ChartPassword, "MossCrab");
    EXPECT_THAT(ReadFile(CProfile("Ombrix").Path()).value(), Not(HasSubstr("MossCrab")));
    EXPECT_NE(kTypedChartPasswordSetting.Read(), kTypedFactoryPasswordSetting.Read());

    CloseFrame();
    StartUnconnected();
    EXPECT_TRUE(Frame().IsFactoryMode());

    CloseFrame();
    kFactoryPasswordSetting.Write("another");
    StartUnconnected();
    EXPECT_FALSE(Frame().IsFactoryMode());
}

/// Qt's syntax turns these into a list, a byte array and an empty text: what is typed must match none of
/// them.
TEST_F(Dialogs, AFactoryPasswordThatTheProfileCannotHoldUnlocksNothing)
{
    ConnectTo(sim::MotorKind::Family);
    const std::filesystem::path profile = CProfile("Ombrix").Path();
    const std::string saved = ReadFile(profile).value_or("");
    const std::pair<const char*, const char*> cases[] = {
        {"@ByteArray(555)", ""}, {"Moss, Crab", "Moss,Crab"}, {"", ""}, {"\"\"", ""}};
    for (const auto& [stored, typed] : cases) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(ReplaceFile(profile, saved + "\n[Settings]\nFactoryPassword=" + stored + "\n"));
        EnterPassword(Command::FactoryPassword, typed);
        EXPECT_FALSE(Frame().IsFactoryMode());
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("FactoryPassword")));
    }

    // Nor after a restart, with the hash of what was typed in the profile.
    CloseFrame();
    StartUnconnected();
    EXPECT_FALSE(Frame().IsFactoryMode());
}

TEST(PasswordHash, IsPbkdf2WithHmacSha256AndMatchesTheHashesThatProfilesHold)
{
    const struct {
        const char* password;
        const char* salt;
        int iterations;
        int keyBytes;
        const char* key;
    } vectors[] = {
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        // A last block that is cut short.
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    };
    for (const auto& vector : vectors) {
        SCOPED_TRACE(vector.password);
        const std::string key =
            DeriveKeyPbkdf2Sha256(vector.password, vector.salt, vector.iterations, vector.keyBytes);
        EXPECT_EQ(QByteArray::fromStdString(key).toHex().toStdString(), vector.key);
    }

    // A hash as profiles hold it: the salt, a colon and 10000 rounds' key of 32 bytes.
    const char* stored =
        "00c0ffee5eed1234a1b2c3d4e5f60789:8609335660f3bc7a4c9a88d0312e41400acb0219fa8801ee498d711b82b2e0d0";
    EXPECT_TRUE(MatchesPasswordHash("factory", stored));
    EXPECT_FALSE(MatchesPasswordHash("Factory", stored));
    EXPECT_TRUE(MatchesPasswordHash("factory", HashPassword("factory")));
    EXPECT_NE(HashPassword("factory"), HashPassword("factory"));
}

TEST_F(Dialogs, AValueIsStoredOnlyAfterOk)
{
    ConnectTo(sim::MotorKind::Family);
    const std::string url = "http://host/" + std::string(100, 'a');
    kDatabaseUrlSetting.Write(url);
    for (const char* button : {"cancel", "ok"}) {
        WhenDialog([&](QDialog& dialog) {
            EXPECT_EQ(Find<QLineEdit>("value").selectedText().toStdString(), url.substr(0, 100));
            Type("value", "http://other/");
            Screenshot(dialog, "value");
            Click(button);
        });
        Trigger(Command::DatabaseUrl);
    }
    EXPECT_EQ(kDatabaseUrlSetting.Read(), "http://other/");
}

TEST_F(Dialogs, TheVersionManagerEditsTheSideLastChosen)
{
    StartUnconnected();
    WhenDialog([](QDialog& dialog) {
        Screenshot(dialog, "versions");
        Type("vendorVersion", "2.09");
        Click("edit");
        Find<QListWidget>("familyList").setCurrentRow(1);
        Click("delete");
        Type("familyVersion", "1.50");
        Click("add");
        Click("save");
    });
    Trigger(Command::VersionManager);
    EXPECT_EQ(ReadFile(DataPath("VersionMan.ini")),
              "ZenthraVer\r\n1.50 2.20\r\nVelkoraVer\r\n2.09 206\r\n \r\n");
    EXPECT_EQ(Frame().m_strVendorVersions, "2.08 206");
}

TEST_F(Dialogs, TheDataLogIsSwitchedViewedAndMailed)
{
    const std::filesystem::path log = DataPath("log.dat");
    const std::filesystem::path viewed = InstallProgram("xdg-open");
    const std::filesystem::path mailed = InstallMailProgram();
    ConnectTo(sim::MotorKind::Family);
    WhenDialog([&](QDialog& dialog) {
        Screenshot(dialog, "data-log");
        std::filesystem::remove(log);
        Click("view");
        EXPECT_THAT(m_prompter.TakeTexts(),
                    ElementsAre(HasSubstr("log.dat> \r\n The file can not be open.")));
        Click("logOn");
        Link().SendLine("?97.1");
        EXPECT_TRUE(Eventually([&] { return Rig().Received("?97.1"); }));
        Click("view");
        EXPECT_TRUE(Eventually([&] { return ReadFile(viewed) == '<' + log.string() + ">\n"; }));

        WhenDialog([&](QDialog& mail) {
            EXPECT_TRUE(Link().IsOpen());
            Screenshot(mail, "email");
            for (const char* to : {"", "ann@example.org", "refused"}) {
                Type("to", to);
                Click("send");
            }
        });
        Click("email");
        Click("ok");
    });
    Trigger(Command::DataLog);

    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(HasSubstr("Please fill <To>"), "Message Sent Successfully",
                            "The message could not be sent."));
    EXPECT_EQ(kMailRecipientsSetting.Read(), "ann@example.org");
    CText mail = ReadFile(mailed).value();
    EXPECT_THAT(mail.SplitAt("\n\n").Str(), HasSubstr("Subject: Log File of Ombrix"));
    EXPECT_THAT(QByteArray::fromBase64(mail.SplitAt('<').CStr()).toStdString(), HasSubstr("RecordEnd"));
    EXPECT_TRUE(Link().IsOpen());
    EXPECT_EQ((IntSetting{"Settings", "LogFile"}.Read()), 1);
}

TEST_F(Dialogs, ACancelledDataLogLeavesTheTrafficLogAsTheSettingSays)
{
    ConnectTo(sim::MotorKind::Family);
    for (const int setting : {0, 1}) {
        WhenDialog([&](QDialog&) {
            Click("logOn");
            EXPECT_EQ(Link().m_pComm->Getm_WriteToLogFile(), 1 - setting) << "a click switches it at once";
            Click("cancel");
        });
        Trigger(Command::DataLog);
        EXPECT_EQ(Link().m_pComm->Getm_WriteToLogFile(), setting);
        EXPECT_EQ((IntSetting{"Settings", "LogFile"}.Read()), setting);

        WhenDialog([&](QDialog&) {
            Click("logOn");
            Click("ok");
        });
        Trigger(Command::DataLog);
    }
    EXPECT_EQ(Link().m_pComm->Getm_WriteToLogFile(), 0);
}

TEST_F(Dialogs, APortThatCannotBeOpenedAgainForTheMailShowsAsClosed)
{
    InstallMailProgram();
    IntSetting{"Settings", "LogFile"}.Write(1);
    ConnectTo(sim::MotorKind::Family);
    WhenDialog([&](QDialog&) {
        Rig().Unplug();
        WhenDialog([&](QDialog&) { EXPECT_FALSE(Link().IsOpen()); });
        Click("email");
    });
    Trigger(Command::DataLog);
    EXPECT_THAT(m_prompter.TakeTexts(), testing::Contains("Can Not Open Comm !"));
    EXPECT_FALSE(Find("portPane").isVisible());
    EXPECT_FALSE(Find("commandLine").isEnabled());
}

/// The port is closed only while the log is read, so the toolbox reaches the motors while the mail is
/// written.
TEST_F(Dialogs, TheToolboxStopsAMotorWhileTheLogIsMailed)
{
    InstallMailProgram();
    IntSetting{"Settings", "LogFile"}.Write(1);
    ConnectTo({.motor = {.kind = sim::MotorKind::Family}, .motors = 2});
    Trigger(Command::Toolbox);
    QDialog& toolbox = Find<QDialog>("toolbox");
    Link().SendLine("P.2=1000000000,S.2=50,A.2=100,^.2");
    Link().SendLine("P.1=1000000000,S.1=50,A.1=100,^.1");
    ASSERT_TRUE(Eventually([&] { return Rig().State(1).speed == 5000 && Rig().State(2).speed == 5000; }));
    WhenDialog([&](QDialog&) {
        WhenDialog([&](QDialog&) {
            EXPECT_TRUE(Link().IsOpen());
            // Through the window system, which is what a modal dialog blocks.
            const QWidget& stop = Find("stop", &toolbox);
            QTest::mouseClick(toolbox.windowHandle(), Qt::LeftButton, {}, stop.geometry().center());
            EXPECT_TRUE(Eventually([&] { return Rig().State(1).status == sim::MotorStatus::InPosition; }));
        });
        Click("email");
        Click("ok");
    });
    Trigger(Command::DataLog);
    EXPECT_EQ(Rig().State(2).speed, 5000);
    EXPECT_TRUE(Link().IsOpen());
}

TEST(Mail, NothingTypedBecomesAnOptionACommandOrAHeader)
{
    const std::filesystem::path mailed = InstallMailProgram();
    EXPECT_EQ(CMapiMail().Send("a@b; $(true)@c;", "Hi\r\nBcc: x", "text"), MailOutcome::Sent);
    EXPECT_EQ(CMapiMail().Send("-oQ/tmp;a@b\nBcc: x", "", "text"), MailOutcome::Failed);
    EXPECT_EQ(CMapiMail().Send("refused;last@b", "ログ", "text"), MailOutcome::Failed);
    EXPECT_EQ(CMapiMail().Send(" ; ", "", "text"), MailOutcome::Failed);

    const std::string mail = ReadFile(mailed).value();
    for (const char* piece : {"<-i><--><a@b>\nTo: a@b\nSubject: Hi Bcc: x\n", "<$(true)@c>",
                              "To: last@b\nSubject: =?UTF-8?B?44Ot44Kw?=\n"})
        EXPECT_THAT(mail, HasSubstr(piece));
    EXPECT_THAT(mail, Not(HasSubstr("\nBcc")));
    EXPECT_THAT(mail, Not(HasSubstr("-oQ")));
}

TEST(Mail, AMailClientGetsADraftWhichDoesNotCountAsSent)
{
    kMailProgramSetting.Write("no-such-mail-program");
    InstallScript("xdg-mime", "echo client.desktop\n");
    const std::filesystem::path opened = InstallProgram("xdg-open");
    CMapiMail mail;
    bool known = false;
    mail.WhenKnown([&](bool available) { known = available; });
    ASSERT_TRUE(Eventually([&] { return known; }));
    EXPECT_EQ(mail.Send("a@b\nBcc: x", "", "text"), MailOutcome::Failed);
    EXPECT_EQ(mail.Send("a@b; c@d?bcc=x", "Hi\n&cc=y", "1\r\n&attach=z"), MailOutcome::Drafted);
    std::string links = "<mailto:a@b,c@d%3Fbcc%3Dx?subject=Hi%20%26cc%3Dy&body=1%0D%0A%26attach%3Dz>\n";
    EXPECT_TRUE(Eventually([&] { return ReadFile(opened) == links; }));

    const std::string log(200000, 'x');
    EXPECT_EQ(mail.Send("a@b", "Log", log), MailOutcome::DraftedWithoutText);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().toStdString() == log);
    links += "<mailto:a@b?subject=Log>\n";
    EXPECT_TRUE(Eventually([&] { return ReadFile(opened) == links; }));
}

TEST(Mail, TheDialogOpensWhileTheDesktopIsSlowToNameItsMailClient)
{
    // The desktop answers only once the dialog is on the screen, so a dialog that waited for it never opens.
    const std::filesystem::path shown = ScratchFolder() / "shown";
    InstallScript("xdg-mime",
                  "while ! test -e '" + shown.string() + "'; do sleep 0.01; done\necho client.desktop\n");
    const std::filesystem::path opened = InstallProgram("xdg-open");
    kMailProgramSetting.Write("no-such-mail-program");
    CScriptedPrompter prompter;
    CEMailDlg dialog;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isVisible())
            return;
        poll.stop();
        EXPECT_FALSE(Find<QPushButton>("send", &dialog).isEnabled());
        EXPECT_TRUE(ReplaceFile(shown, ""));
        EXPECT_TRUE(Eventually([&] { return Find<QPushButton>("send", &dialog).isEnabled(); }));
        Type("to", "a@b", &dialog);
        Click("send", &dialog);
        dialog.reject();
    });
    poll.start(2);
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    EXPECT_THAT(prompter.TakeTexts(), ElementsAre(HasSubstr("opens in your mail program")));
    EXPECT_TRUE(Eventually([&] { return ReadFile(opened) == "<mailto:a@b?subject=&body=>\n"; }));
}

TEST(Mail, WithoutAProgramTheDialogSaysSoAndCloses)
{
    InstallScript("xdg-mime", "");
    CScriptedPrompter prompter;
    kMailProgramSetting.Write("no-such-mail-program");
    CEMailDlg dialog;
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    EXPECT_THAT(prompter.TakeTexts(), ElementsAre("Can not load MAPI32.dll"));
}

TEST(ToolIcons, LooksAreLighterAndKeepTheirTransparency)
{
    const struct {
        QRgb hot, normal, disabled;
    } pixels[] = {
        {0xFF000000, 0xFF141414, 0xFF3D3D3D}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
        {0x80808080, 0x80949494, 0x80BDBDBD}, {0xFFC80000, 0xFFF10000, 0xFF797979},
        {0x00000000, 0x00000000, 0x00000000},
    };
    for (const auto& pixel : pixels) {
        QImage hot(1, 1, QImage::Format_ARGB32);
        hot.fill(pixel.hot);
        EXPECT_EQ(MakeNormalImage(hot).pixel(0, 0), pixel.normal) << std::hex << pixel.hot;
        EXPECT_EQ(MakeDisabledImage(hot).pixel(0, 0), pixel.disabled) << std::hex << pixel.hot;
    }
}

TEST(ToolIcons, KeptPicturesAreThoseThatTheProgramDraws)
{
    for (int picture = 0; picture < kToolPictureCount; ++picture) {
        for (const int scale : kStoredToolScales) {
            for (int look = 0; look < kToolLookCount; ++look) {
                const auto which = static_cast<ToolPicture>(picture);
                const QImage kept = StoredToolImage(which, static_cast<ToolLook>(look), scale);
                const QImage drawn = DrawToolImage(which, static_cast<ToolLook>(look), scale);
                ASSERT_EQ(kept.size(), QSize(32, 32) * scale);
                EXPECT_EQ(kept.devicePixelRatio(), scale);
                EXPECT_TRUE(kept == drawn.convertToFormat(kept.format()))
                    << "picture " << picture << " at " << scale * 100 << " %, look " << look;
            }
        }
    }
    // Between the kept scales it is drawn.
    EXPECT_TRUE(StoredToolImage(ToolPicture::Com1, ToolLook::Hot, 1.5).isNull());
    EXPECT_EQ(ToolIcon(ToolPicture::Com1, 1.5).pixmap(QSize(32, 32), 1.5).size(), QSize(48, 48));

    const QImage programIcon = ProgramIcon().pixmap(kProgramIconSize).toImage();
    EXPECT_TRUE(programIcon == DrawProgramImage().convertToFormat(programIcon.format()));

    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QImage kept = BannerName(scale);
        EXPECT_EQ(kept.devicePixelRatio(), scale);
        EXPECT_TRUE(kept == DrawBannerName(scale)) << "banner's name at " << scale * 100 << " %";
    }
    // White letters, premultiplied, on nothing.
    const QImage name = BannerName(1);
    int inked = 0;
    for (int y = 0; y < name.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(name.constScanLine(y));
        for (int x = 0; x < name.width(); ++x) {
            inked += qAlpha(row[x]) > 0;
            EXPECT_TRUE(qRed(row[x]) == qAlpha(row[x]) && qBlue(row[x]) == qAlpha(row[x])) << x << ", " << y;
        }
    }
    EXPECT_GT(inked, name.width() * name.height() / 10);
}

} // namespace
} // namespace zenthra
