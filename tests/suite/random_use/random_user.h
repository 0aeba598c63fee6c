#pragma once

#include "setup_tool/shell/commands.h"
#include "simulator/rig.h"
#include "tests/suite/support/dice.h"

#include <QWidget>

#include <map>
#include <set>

namespace zenthra {

/// Works Ombrix without a plan, doing only what a user could do at that moment, and says on standard error
/// what. It prefers what it has not tried yet, and keeps coming back to one tool.
class CRandomUser {
public:
    struct Habits {
        Command tool;
        std::set<Command> avoided;
        bool overTcp;
    };

    CRandomUser(Habits habits, sim::CRig& rig, CDice& dice)
        : m_habits(std::move(habits)), m_rig(rig), m_dice(dice)
    {
    }

    /// One action. It may be called again before it has returned.
    void Act();
    /// One step on the way out: it answers the dialog in front, or closes the window.
    void Leave();

private:
    /// Tells the motors which motor the window that is about to be worked is for.
    void Announce(const QWidget& window);
    void ActInFrame();
    void ActInDialog(QWidget& dialog);
    void Reconnect(QWidget& settings);
    void OperateControl(QWidget& window);
    void ChooseAnyCommand();
    void Choose(Command command);
    template <class Object>
    Object& LeastTried(const QList<Object*>& candidates);

    const Habits m_habits;
    sim::CRig& m_rig;
    CDice& m_dice;
    std::map<QString, int> m_tries;
    bool m_hasStrayed = true;
};

} // namespace zenthra
