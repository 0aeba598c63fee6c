/*
 * Drives the sizing window the way a user does, and reads back what it shows as plain strings. A
 * test starts the window, optionally with a presets file written beforehand, then enters values
 * and clicks by object name, and compares field texts, tabs, prompts or the file left after exit.
 * The helpers move the keyboard focus as a user would, because the window acts on a field when it
 * is left.
 */
#pragma once

#include "motor_sizing/windows/page.h"
#include "motor_sizing/windows/parvex_dialog.h"
#include "platform/files.h"
#include "tests/support/testing.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace zenthra {

/// Works Parvex's real window with keys and clicks.
class ParvexTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    void Start()
    {
        // On a restart the new window is built before the assignment destroys the old one.
        m_dialog = std::make_unique<CParvexDlg>();
        m_dialog->show();
        // Focus and key handling depend on the window being active, which the window system grants
        // some time after show().
        ASSERT_TRUE(Eventually([this] { return m_dialog->isActiveWindow(); }));
    }

    void StartWithPresets(std::string_view presets)
    {
        // The presets must be in place first, since the window loads them while it starts.
        ASSERT_TRUE(ReplaceFile(CActuatorList::Path(), presets));
        Start();
    }

    /// Returns the presets file.
    std::string Exit()
    {
        Trigger("exit");
        EXPECT_FALSE(m_dialog->isVisible());
        // "no file" keeps a missing file apart from an empty one, which is a valid outcome.
        return ReadFile(CActuatorList::Path()).value_or("no file");
    }

    template <class Object>
    Object& Find(const char* name) const
    {
        // The object must match both in name and in type. The exception below ends the test with
        // the wrong name instead of going on with a null pointer.
        auto* object = m_dialog->findChild<Object*>(name);
        if (!object)
            throw std::invalid_argument(name);
        return *object;
    }

    void Trigger(const char* action) const { Find<QAction>(action).trigger(); }

    void Click(const char* name) const
    {
        auto& button = Find<QAbstractButton>(name);
        // click() alone does not move the focus, so without this line the field being typed in
        // would not be left.
        button.setFocus();
        button.click();
    }

    /// Opens the control's tab and gives it the focus.
    QWidget& Enter(const char* name) const
    {
        auto& control = Find<QWidget>(name);
        // The page has to be shown first, as a control on a hidden page does not get the focus
        // yet. Controls outside the pages skip this step.
        if (auto* page = dynamic_cast<CSizingPage*>(control.parentWidget()))
            Find<QTabWidget>("inputTabs").setCurrentWidget(page);
        control.setFocus();
        return control;
    }

    // Replaces the whole entry of each field in turn; an empty text leaves the field blank. The
    // last field keeps the focus, so its entry has been typed but not yet left, which several
    // tests rely on.
    void Type(std::initializer_list<std::pair<const char*, const char*>> entries) const
    {
        for (const auto& [name, text] : entries) {
            QWidget& control = Enter(name);
            QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&control, Qt::Key_Delete);
            QTest::keyClicks(&control, text);
        }
    }

    void Choose(const char* name, int position) const
    {
        auto& list = static_cast<QComboBox&>(Enter(name));
        list.setCurrentIndex(position);
        // Qt emits activated() only when a user picks an entry, not for setCurrentIndex().
        Q_EMIT list.activated(position);
    }

    std::string Text(const char* field) const { return Find<QLineEdit>(field).text().toStdString(); }
    std::string Label(const char* name) const { return Find<QLabel>(name).text().toStdString(); }
    // In a list that can be typed into, this is the typed text, whether or not such an entry
    // exists.
    std::string Chosen(const char* list) const { return Find<QComboBox>(list).currentText().toStdString(); }

    Texts Results() const
    {
        Texts texts;
        for (const char* field :
             {"travel", "rpm", "angularSpeed", "angularAcceleration", "mechanismInertia", "loadInertia",
              "totalInertia", "loadTorque", "inertialTorque", "totalTorque"})
            texts.push_back(Text(field));
        return texts;
    }

    /// The input tabs, the current one in brackets.
    std::string Tabs() const
    {
        const auto& tabs = Find<QTabWidget>("inputTabs");
        QStringList titles;
        for (int tab = 0; tab < tabs.count(); ++tab) {
            // Tabs of the other drive are hidden rather than removed, so they still count and must
            // be skipped.
            if (tabs.isTabVisible(tab))
                titles << QString(tabs.widget(tab)->isVisible() ? "[%1]" : "%1").arg(tabs.tabText(tab));
        }
        return titles.join(' ').toStdString();
    }

    void TypeBeltExample() const
    {
        Click("beltDrive");
        Type({{"pulleyDiameter", "20"},
              {"pulleyWidth", "10"},
              {"speed", "100"},
              {"accelerationTime", "0.1"},
              {"loadMass", "1"}});
    }

    // Declared before the dialog and therefore destroyed after it, so it outlives the window.
    CScriptedPrompter m_prompter;
    std::unique_ptr<CParvexDlg> m_dialog;
};

} // namespace zenthra
