#pragma once

namespace zorvanta {

/// How far the tutorial has come: the step last shown or passed. The numbers are saved, and order the steps.
enum class GuideMark {
    NotStarted = 0,
    MainMenuStart = 1,
    ReadyGo = 2,
    LevelStart = 3,

    // The first battle.
    FightReady = 4,
    FightGuideOpen = 5,
    FightGuidePassed = 6,
    PropGuideOpen = 7,
    PropGuidePassed = 8,
    UseGuard = 9,
    GuardUsed = 10,
    UseNuke = 11,
    NukeUsed = 12,

    // The first upgrade.
    WinUpgrade = 13,
    UpgradePlane = 14,
    UpgradeDone = 15,
    WinContinue = 16,

    // The first wingman.
    ReadyWingman = 17,
    WingmanUnlock = 18,
    WingmanClose = 19,
    WeaponTip = 20,

    Finished = 21,
};

}  // namespace zorvanta
