#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "foundation/DataRecords.h"
#include "foundation/EncryptValue.h"
#include "foundation/PlayerID.h"
#include "play/FortTypes.h"

class CBullet;
class CFortComponent;
class CGoldStack;
class CLinkBeam;
class CTurntableCOM;
class CUnlockBulletScorll;
class CWeaponCOM;

/// What a level-up pays; the HUD hands it out.
struct stLevelUpReward {
    CEncryptValue<int> coins;
    CEncryptValue<int> diamonds;
    CEncryptValue<int> vipCoins;
    CEncryptValue<int> vipDiamonds;
};

/// One cannon of a seat, with its pool of bullets, its special weapon and its prize wheel. The player's main
/// cannon also keeps the power bar and the experience, and carries the win banners, the gold stack and the
/// bullet chooser. A child of the play layer, reached through `CPlayerManager`.
class CFort : public engine::Node {
public:
    static constexpr int kBaseTag = 1;  ///< the base sprite under the barrel

    CFort();
    ~CFort() override;

    // Building, placement and levels (Fort.cpp)
    using Node::init;
    void init(enPlayerID seat, enSubFortType role);
    void updateLogic(float dt);
    void pause();
    void resume();
    /// Back to its place outside the screen.
    void resetFortPos();
    /// On a main cannon: it slides to its seat, with the second cannon when the double gun is on, or away again.
    void enterSeat();
    void leaveSeat();
    /// Turns the barrel toward a point of the screen, never more than 5 degrees behind the seat's edge.
    void aimAt(engine::Vec2 point);
    void setFortInfo(enFortType type);
    void changeFort(bool up);
    void changeToMaxFort();
    void changeToMinFort();
    void changeToDirectFort(enFortType type);
    void changeBullet(enBulletType type);
    /// Whether a special weapon or the prize wheel has taken the cannon over.
    bool isBusy() const;

    // Firing (FortFire.cpp)
    void onFire();
    bool isNoBullet() const;
    void removeBullet();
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
    void animateFortOut(bool quiet);
    void animateFortIn(bool quiet);
    bool isLinkOn() const;
    void setLinkAngle(float delta);

    // Banners, prompts and buttons (FortDisplays.cpp)
    /// Shown on the player's seat only, unless `force`.
    void showGetMoneyUI(int amount, enShowMoneyType type, bool sound, float seconds, bool force);
    void setOnceTotalMoney(int amount);
    void popNoMoney();
    void PopPackShow(bool fromFire);
    void setFortAddDiamond(int n);
    void refreshFortLockBtnState();
    void unlockBullet(bool showFinger);
    void setBulletBtnEdu();
    void releaseUnLockScorll();
    void callDoubleGunTrial();
    void startDoubleGunTrial();

    enPlayerID m_nPlayerID{};
    stFortInfo m_stFortInfo;
    enFortType m_nFortLevel = kFortLevelMin;
    engine::Weak<engine::Sprite> m_pFortSprite;  ///< the barrel
    engine::Vec2 m_ptCoinPoint;                  ///< where the seat's flying coins land
    bool m_bMoving = false;                      ///< sliding in or out

    enFortCOMType m_nCOMType = kCOMNone;
    enCOMStep m_nCOMStep = kCOMStepIdle;
    engine::Weak<CFortComponent> m_pFortCOM;
    engine::Weak<CFortComponent> m_pTurntable;

    bool m_bLevelUp = false;
    stLevelUpReward m_LevelUpReward;

    engine::Weak<engine::MenuItem> m_pLockBtn;
    std::unique_ptr<CUnlockBulletScorll> m_pUnlockScorll;

private:
};
