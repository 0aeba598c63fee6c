/*
 * Implements the fixture and helpers that let a test work the real program as a user would.
 * ConnectTo() creates the rig, writes the settings, launches the program and has the settings
 * dialog confirmed. Modal dialogs and busy handlers do not return to the test, so timers drive
 * them from inside: CAsSoonAs waits for a condition, WhenDialog() for a new modal dialog. The
 * count of awaited dialogs links these parts: WhenDialog() raises it, Settle() waits for zero, and
 * TearDown() fails the test if any are left.
 */
#include "tests/setup_tool/support/ombrix_test.h"

#include "setup_tool/shell/controls/dig.h"
#include "setup_tool/shell/controls/k_button.h"
#include "setup_tool/shell/handler.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace zenthra {

QWidget* FindWidget(const QString& name, QWidget* root)
{
    // The root may itself be the control sought, which findChild() would miss because it looks at
    // descendants alone.
    if (root)
        return root->objectName() == name ? root : root->findChild<QWidget*>(name);

    // The view comes before the frame's other children and the other windows, which may use the same names.
    QWidgetList windows = {QApplication::activeModalWidget(), TheFrame().m_pCurrentView};
    windows += QApplication::topLevelWidgets();
    // The modal widget and the current view can be null. Such an entry must be skipped, since a
    // null root would start this whole search again without end.
    for (QWidget* window : windows) {
        if (QWidget* widget = window ? FindWidget(name, window) : nullptr)
            return widget;
    }
    return nullptr;
}

// Gathers the texts by type of control, then keeps those with a word of two or more Latin letters,
// no Japanese character and no match among the shared names. "Run" is reported; "USB" and
// "ZTLエディタ:" are not.
QStringList EnglishTextsShown(const QWidget& window)
{
    // What is the same in both languages: the names of the product and of the motors' language, ports,
    // parameters and units, axis letters, and the chart's own codes and numbers.
    static const QRegularExpression kSameInBoth(
        R"(^((Ombrix|Parvex)( [\d.]+)?|ZTL|ZT|USB|COM\s?\d*|K\d+|[XY]|OK|ms|s|p|mm|rpm|pps|ppr|kpps\^2|mm/s(\^2)?|\d+pps|t[12]:|)"
        R"(\d+:\d+ ppr, ?\*\d+ pps|[XY] \d+:|\d+:)$)");
    static const QRegularExpression kWord("[A-Za-z]{2,}");
    static const QRegularExpression kJapanese(R"([\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}\x{FF00}-\x{FFEF}])");

    QStringList texts{window.windowTitle()};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, so controls count even if the window itself
        // is hidden at the time.
        if (!control->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts += label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts += button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            texts += group->title();
        else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            texts += list->placeholderText();
            // Items of a closed list are included too, as the user sees them on opening it.
            for (int item = 0; item < list->count(); ++item)
                texts += list->itemText(item);
        } else if (const auto* tree = qobject_cast<const QTreeWidget*>(control)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                texts += tree->headerItem()->text(column);
        } else if (const auto* kButton = dynamic_cast<const CkButton*>(control)) {
            texts += QString::fromStdString(kButton->GetCaption());
        } else if (const auto* chart = dynamic_cast<const CDig*>(control)) {
            texts +=
                {QString::fromStdString(chart->Getm_Title()), QString::fromStdString(chart->Getm_XLabel()),
                 QString::fromStdString(chart->Getm_YLabel())};
        }
    }

    QStringList english;
    for (QString text : texts) {
        // The ampersand marks a shortcut key and would split words: "&Run" must be compared as
        // "Run".
        text = text.remove('&').trimmed();
        if (kWord.match(text).hasMatch() && !kJapanese.match(text).hasMatch() &&
            !kSameInBoth.match(text).hasMatch())
            english += text;
    }
    english.removeDuplicates();
    return english;
}

void Click(const QString& name, QWidget* root)
{
    QWidget& control = Find(name, root);
    // A check box or a radio button may be wider than the part of it that takes a click.
    const bool hasIndicator = control.inherits("QCheckBox") || control.inherits("QRadioButton");
    // Six pixels from the left edge, at half height, lands on the indicator; other controls are
    // clicked in the middle.
    QTest::mouseClick(&control, Qt::LeftButton, {},
                      hasIndicator ? QPoint(6, control.height() / 2) : control.rect().center());
}

void Type(const QString& name, const QString& text, QWidget* root)
{
    QWidget& edit = Find(name, root);
    edit.setFocus();
    // Called by name, so that one line serves both single-line and multi-line edits, which share
    // no class with this slot.
    QMetaObject::invokeMethod(&edit, "selectAll");
    QTest::keyClick(&edit, Qt::Key_Delete);
    for (const QChar ch : text) {
        // A newline is sent as the Return key, so it submits a command line but breaks the line in
        // an editor. Other characters travel as text, which also allows those without a key of
        // their own.
        const Qt::Key key = ch == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &edit, key, QString(ch), {});
    }
}

CAsSoonAs::CAsSoonAs(std::function<bool()> ready, std::function<void()> act)
{
    // The handler holds a pointer to this object, which must therefore stay in place; its
    // destruction ends the timer and with it the wait.
    QObject::connect(&m_poll, &QTimer::timeout, [this, ready = std::move(ready), act = std::move(act)] {
        if (!ready())
            return;
        // Stopped before acting, because the action may pump messages and the timer would then
        // fire again inside it.
        m_poll.stop();
        m_bRun = true;
        act();
    });
    m_poll.start(1);
}

void Screenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZENTHRA_SCREENSHOTS");
    // An ordinary run has no folder set and takes no pictures, while a picture that cannot be
    // saved fails the test.
    if (folder.isEmpty())
        return;
    PumpMessages();
    EXPECT_TRUE(window.grab().save(folder + '/' + name + ".png"));
}

void COmbrixTest::Launch()
{
    m_app.emplace(m_tools);
    if (!m_app->InitInstance())
        throw std::runtime_error("Ombrix did not start: " + testing::PrintToString(m_prompter.TakeTexts()));
}

void COmbrixTest::ConnectTo(const sim::RigSetup& setup)
{
    // The rig comes first because the port settings are read from it, and the settings must be
    // written before the program starts and reads them.
    m_rig.emplace(setup);
    if (setup.deviceServer) {
        kEthernetCardSetting.Write("Y");
        kCommTypeSetting.Write(1);
        kAddressSetting.Write(setup.deviceServer->address);
    }
    kCommPortSetting.Write(setup.deviceServer ? Rig().TcpPort() : Rig().ComPort());

    Launch();
    // Still in time after Launch(), since the dialog appears with the next pump, which is the one
    // in Settle().
    WhenDialog([](QDialog& dialog) { Click("open", &dialog); });
    Settle();
    if (!Link().IsOpen())
        throw std::runtime_error("Not connected: " + testing::PrintToString(m_prompter.TakeTexts()));
}

void COmbrixTest::Settle()
{
    // Three things must hold at once: no dialog is still awaited, no handler runs, and an open
    // link has an empty queue. A failure here returns from this function alone, so ConnectTo()
    // checks the link itself.
    ASSERT_TRUE(Eventually([this] {
        return m_awaitedDialogs == 0 && !IsAnyHandlerRunning() &&
               (!Link().IsOpen() || Link().m_pComm->Getm_QueForeCount() == 0);
    }));
}

void COmbrixTest::CloseFrame()
{
    Frame().close();
    EXPECT_TRUE(Eventually([this] { return !Frame().isVisible(); }));
}

void COmbrixTest::Trigger(Command command)
{
    // A disabled command fails the test and is not run, but the caller carries on after this call.
    ASSERT_TRUE(Frame().IsCommandEnabled(command)) << "command " << static_cast<int>(command);
    Frame().RunCommand(command);
}

QAction& COmbrixTest::Action(Command command)
{
    // Brings the actions up to date first, so that the caller sees the present state of the
    // command.
    Frame().UpdateCommands();
    auto* action = Frame().findChild<QAction*>(QString("command%1").arg(static_cast<int>(command)));
    if (!action)
        throw std::runtime_error("No action for command " + std::to_string(static_cast<int>(command)));
    return *action;
}

bool COmbrixTest::Jog(const std::function<void(QDialog&)>& drive)
{
    // The dialog prepares the motor in a handler, which a driver nested in it would hold up for ever.
    const CAsSoonAs driving(
        [] {
            // FindWidget() and not Find(), because the dialog is missing at first and that must
            // mean "not yet" instead of an exception.
            auto* dialog = dynamic_cast<QDialog*>(FindWidget("jog"));
            return dialog && Find("speedSlider", dialog).isEnabled();
        },
        [&] {
            auto& dialog = Find<QDialog>("jog");
            drive(dialog);
            // Closing the dialog is what lets Trigger() below return.
            dialog.reject();
        });
    Trigger(Command::Jog);
    return driving.HasRun();
}

void COmbrixTest::WhenDialog(const std::function<void(QDialog&)>& drive)
{
    ++m_awaitedDialogs;
    // Owned by m_drivers, so that TearDown() can remove a timer whose dialog did not come.
    auto* poll = new QTimer(&m_drivers);
    // A modal dialog that is already open is not the one awaited; this allows a call from within
    // another dialog's driver.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, before, drive] {
        const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == before)
            return;
        // Both steps come before the drive, which may pump messages: a running timer would enter
        // the same dialog twice, and Settle() would wait in vain for a count that cannot fall.
        poll->stop();
        --m_awaitedDialogs;
        // An exception must not pass through Qt's event loop, so it is turned into a test failure
        // here and the dialog is still closed below.
        try {
            drive(*dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The driver may have closed or destroyed the dialog; the guarded pointer is null in the
        // second case.
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    poll->start(2);
}

void COmbrixTest::TearDown()
{
    EXPECT_EQ(m_awaitedDialogs, 0) << "A dialog that was expected did not come.";
    // Removed before the frame closes, since closing pumps messages and a leftover timer could act
    // on whatever dialog appears.
    qDeleteAll(m_drivers.findChildren<QTimer*>());
    // The program may be absent if the test ended before or during its launch.
    if (m_app && Frame().isVisible())
        CloseFrame();
    m_app.reset();
    // The language outlives the program object, so a test that ends in Japanese would otherwise
    // pass it on to the next one.
    SetResourceLanguage(Language::English);
}

} // namespace zenthra
