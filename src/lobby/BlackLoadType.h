#pragma once

/// The steps of the tutorial, each named for the control it teaches.
enum enBlackLoadType : int {
    kTeachNone = -1,
    kTeachGoButton = 0,
    kTeachBarrage = 1,
    kTeachPowerBar = 2,
    kTeachBullet = 3,
    kTeachAim = 4,
    kTeachFreeze = 5,
    kTeachSpeed = 6,
    kTeachSubmarine = 7,
    kTeachSubmarineUnlock = 8,
    kTeachWait = 9,  // only darkens the screen, while a request is on its way
    kTeachReserved = 10,
    kTeachGoldEgg = 11,
};
