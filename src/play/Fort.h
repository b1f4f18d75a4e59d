#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "foundation/EncryptValue.h"
#include "foundation/FileRecords.h"
#include "foundation/PlayerID.h"
#include "play/FortTypes.h"

class CBullet;
class CFortComponent;
class CGoldStack;
class CLinkBeam;
class CUnlockBulletScorll;
struct stPlayerData;

/// What a level-up pays; the HUD hands it out.
struct stLevelUpReward {
    CEncryptValue<int> coins;
    CEncryptValue<int> diamonds;
    CEncryptValue<int> vipCoins;
    CEncryptValue<int> vipDiamonds;
    /// The coins and diamonds of each part as the file holds them, from the level's save until the board pays them.
    std::array<int, 2> baseTickets{};
    std::array<int, 2> vipTickets{};
};

/// One cannon of a seat, with its pool of bullets, its special weapon and its prize wheel. The player's main
/// cannon also keeps the power bar and the experience, and carries the win banners, the gold stack and the
/// bullet chooser. A child of the play layer, reached through `CPlayerManager`.
class CFort : public engine::Node {
public:
    CFort();
    ~CFort() override;

    // Building, placement and levels (Fort.cpp)
    using Node::init;
    void init(enPlayerID seat, enSubFortType role);
    void updateLogic(float dt);
    void pause();
    void resume();
    /// Back to its place outside the screen, turned toward the screen from its edge.
    void resetFortPos();
    /// The base angle of the seat's edge; it also decides where the seat's flying coins land.
    void setAngleOffset(float angle);
    /// Gives the barrel the scale and the lock button the place that the seat's double gun asks for.
    void fitToSeat();
    /// Turns the barrel toward a point of the screen, never more than 5 degrees behind the seat's edge.
    void aimAt(engine::Vec2 point);
    void setFortInfo(enFortType type);
    void changeFort(bool up);
    void changeToMaxFort();
    void changeToMinFort();
    void changeToDirectFort(enFortType type);
    void changeBullet(enBulletType type);
    /// The lowest and highest level of the room being played.
    void checkLimmitFort(int& low, int& high) const;
    /// Whether a special weapon or the prize wheel has taken the cannon over.
    bool isBusy() const { return m_pFortCOM || m_pTurntable; }
    /// The barrel's heading on the screen, in degrees clockwise from straight up.
    float heading() const { return m_pFortSprite->rotation() + m_fAngleOffset; }

    // Firing (FortFire.cpp)
    void onFire();
    bool isNoBullet() const;
    /// Parks every flying bullet, as the level ends.
    void removeBullet();
    /// Gives the pooled bullets back to the layer of nets, as the cannon goes.
    void removeAllBullet();
    void LevelUpBullet2(engine::Vec2 point);
    void BulletSpreadOut(engine::Vec2 point, float angle);
    const std::vector<engine::Ref<CBullet>>& getBullets() const { return m_vecBullet; }

    // Power and experience (FortProgress.cpp)
    void setPowerBarMax(int room);
    void setPowerBarRate(int add);
    float getPowerBarRate() const;
    float getExpRate() const;

    // Special weapons and the slides that swap them in (FortWeapons.cpp)
    void addSignleTurntable();
    void addFortCOM(enFortCOMType mode);
    void initFortCOM();
    void GoGameFortCOM();
    void removeWeapon();
    void animateFortOut(bool quiet);
    void animateFortIn(bool quiet);
    bool isLinkOn() const;
    /// The barrel has turned by `delta` degrees while the link beam is on.
    void setLinkAngle(float delta);
    /// Mounts a weapon's barrel in place of the level's, and the level's again.
    void wearWeapon(enFortType type);
    void wearLevel();

    // Banners, prompts and buttons (FortDisplays.cpp)
    /// Shown on the player's seat only, unless `force`.
    void showGetMoneyUI(int amount, enShowMoneyType type, bool sound, float seconds, bool force);
    void setOnceTotalMoney(int amount);
    void popNoMoney();
    void PopPackShow(bool fromFire);
    void setFortAddDiamond(int n);
    void refreshFortLockBtnState();
    /// The lock button takes its place for a room.
    void placeLockButtonInRoom();
    void unlockBullet(bool showFinger);
    void setBulletBtnEdu();
    void releaseUnLockScorll();
    void replaceFort();
    void callDoubleGunTrial();
    void startDoubleGunTrial();

    enPlayerID m_nPlayerID{};
    stFortInfo m_stFortInfo;
    enFortType m_nFortLevel = kFortLevelMin;
    engine::Weak<engine::Sprite> m_pFortSprite;  ///< the barrel
    engine::Vec2 m_ptCoinPoint;                  ///< where the seat's flying coins land
    float m_fAngleOffset = 0;                    ///< degrees clockwise: 0 bottom, 90 left, 270 right
    bool m_bMoving = false;                      ///< sliding in or out

    enFortCOMType m_nCOMType = kCOMNone;
    enCOMStep m_nCOMStep = kCOMStepIdle;
    engine::Weak<CFortComponent> m_pFortCOM;
    engine::Weak<CFortComponent> m_pTurntable;

    bool m_bLevelUp = false;
    stLevelUpReward m_LevelUpReward;

    engine::Weak<engine::MenuItem> m_pLockBtn;
    engine::Ref<engine::MenuItem> m_pDoubleGunBtn;  ///< disabled and in no menu: the HUD switches the double gun
    std::unique_ptr<CUnlockBulletScorll> m_pUnlockScorll;

private:
    enum enPowerState : int {
        kPowerFilling = 2,
        kPowerFull = 3,  ///< the wheel is given; the next shot starts the drain
        kPowerDraining = 4,
    };

    static constexpr engine::Vec2 kBarrelRest{0, -20};
    static constexpr engine::Vec2 kBarrelSunk{0, -170};
    static constexpr int kSlideAction = 1;
    static constexpr int kBarrelAnimation = 2;

    bool isPlayersMain() const { return m_nPlayerID == kSeatPlayer && m_eSubFortType == kSubFortMain; }
    bool isSideFort() const { return m_eSubFortType >= kSubFortSide0; }
    stPlayerData& seatData() const;
    CFort& mainFort() const;
    engine::Vec2 seatPosition() const;
    bool standsAside() const;
    void showBarrel(std::string_view frame);
    void moveBarrel(engine::Action action);
    engine::Vec2 recoilOffset() const;
    void MoneyMaxFortCut();

    bool canPay() const;
    void onOutOfMoney();
    void promptForMoney();
    bool addBullet();
    void payForShot();
    enBulletType nextBulletType() const;
    CBullet* takeBullet();
    CBullet* launchFrom(engine::Vec2 point, float angle, enBulletType type, enFortType fortType, enFortType like);
    void setBulletPoint(CBullet& bullet) const;
    void fortFire();
    void playShotSound() const;

    int& roomPower() const;
    void startPowerDrain();
    void powerLogic();
    void resetPower();
    void expLogic();
    void holdLevelUpReward();

    void fortCOMLogic();
    void fortCOMTurntableLogic();
    void stopLinkCannon();
    void removeTurntable();
    void callFuncFortOut();
    void callFuncFortIn();
    void callDoubleGunOut();

    enum enLockPlace : int { kLockBuilt, kLockInRoom, kLockBack };

    void removeMoneyUI(engine::Node* banner);
    void initButtons();
    void placeLockButton();
    void fortLockCallback(engine::Node* sender);

    enSubFortType m_eSubFortType = kSubFortMain;
    engine::Weak<engine::BitmapLabel> m_pScoreLabel;
    bool m_bPause = false;
    bool m_bHoldFire = false;  ///< the link beam is on, or the cannon is being swapped
    bool m_bReady = true;
    float m_fFireTime = 0;
    std::vector<engine::Ref<CBullet>> m_vecBullet;
    std::size_t m_nBulletIndex = 0;

    int m_nPowerMax = 3990;  ///< power that fills the bar in the room being played
    enPowerState m_nPowerState = kPowerFilling;

    enCOMStep m_nTurntableStep = kCOMStepIdle;
    std::unique_ptr<CLinkBeam> m_pLinkBeam;  ///< main cannons only

    int m_nMoneyUINum = 0;
    enLockPlace m_eLockPlace = kLockBuilt;
    engine::Weak<CGoldStack> m_pGoldStack;
};
