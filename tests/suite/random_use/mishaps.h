#pragma once

#include "simulator/rig.h"
#include "simulator/web/web_database.h"
#include "tests/suite/support/dice.h"

namespace zenthra {

/// What goes wrong around the program: on the line, with the motors' power and at the web database.
class CMishaps {
public:
    /// The remote help session into which a stranger posts.
    static constexpr int kSessionId = 7;
    /// Whom this Ombrix calls itself in the session.
    static constexpr const char* kUser = "me";
    /// What the stranger's browser, copy, dump and design views ask of this Ombrix's motor, whose replies
    /// hold its passwords.
    static constexpr const char* kListings[] = {"?87.1", "?90.1", "?999.1", "%85.1", "K15.1", "%87.1"};

    CMishaps(sim::CRig& rig, sim::CWebDatabase& database, CDice& dice)
        : m_rig(rig), m_database(database), m_dice(dice)
    {
    }

    /// Returns the name of the one that it chose.
    const char* Cause();
    /// One of the sitting's two motors, as on a supply of its own. A window that shows it may go on
    /// meanwhile, unlike one that the frame's refresh after motor 1's power-on replaces.
    const char* PowerCycleOneMotor();
    void MendAll();

private:
    void Inject(sim::FaultKind kind);
    void PostToSession();
    std::string Nonsense();

    sim::CRig& m_rig;
    sim::CWebDatabase& m_database;
    CDice& m_dice;
    bool m_unplugged = false;
    bool m_poweredOff = false;
};

} // namespace zenthra
