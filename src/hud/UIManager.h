#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/EncryptValue.h"
#include "foundation/PlayerID.h"
#include "foundation/SkillType.h"
#include "hud/HudTag.h"

class BarrageLayer;
class CCActTowerTask;
class CSubmarineUI;
class CTreasureMap;
class CUIButton;

/// The heads-up display of a room: seat panels, buttons, skills, countdowns and the ticker. It is
/// no node itself; its nodes hang on the play layer, which builds it, ticks it and releases it.
/// Each group of members below is implemented in the source file that its heading names.
class CUIManager {
public:
    /// The labels that `getLastTime` can write.
    enum EnTimeType : int {
        kTimeRedPacket = 0,
        kTimeTower = 1,
        kTimeFreeMoney = 2,
        kTimeWzPack = 3,
        kTimeBwPack = 4,
        kTimeTreasureBox = 5,
    };

    /// Phases of the score contest.
    enum EnZBRand : int { kZbNone = -1, kZbWaiting = 0, kZbRunning = 1 };

    // UIManager.cpp

    static CUIManager* getSingletonPtr();
    static void purgeRelease();

    void update(float dt);
    /// The only way to open a popup dialog: closes what must not stay under it. -1 closes it.
    void showBoardDlg(int id, double value = 1.0);
    /// `setAutoFire(true)` turns auto fire off.
    void setAutoFire(bool off);
    /// False on the player's own panel, where a touch must not fire.
    bool isTouchArea(engine::Vec2 point) const;
    engine::Vec2 getCallOrFortPoint(enGetPoint kind, enPlayerID seat) const;
    void pause();
    void resume();

    // Layout.cpp

    void init(engine::Layer* layer);

    // Buttons.cpp

    void menuCallback(engine::Node* sender);

    // RoomEntry.cpp

    void setAllUIVisible(bool on);
    void showAllUIVisible();
    void hideAllUIVisible();

    // Skills.cpp

    bool IsSkilling(enSkillType skill, enPlayerID seat) const;
    /// A simulated player uses a skill, unless it already runs.
    void SkillOpen(enPlayerID seat, enSkillType skill);
    void addSkillNum(enPlayerID seat, enSkillType skill, int n);
    engine::Vec2 getSkillPoint(int skill) const;

    // Money.cpp

    void refreshMoneyUI();
    void MapTurnTableDiaNum(int room);
    void showTurnTable(bool on);

    // NextRoom.cpp

    /// The player declined the next room: ask again later.
    void setNextMapLevelTime();

    // TimedRewards.cpp

    void saveLastTime();
    void selectRPBtnState(bool waiting);
    void redPacket();
    void getADVideoReward();
    void saveWzLbTime();
    void setZBPackVisible();
    bool canAutoOpenMoneyDialog();
    void randomCallCancelPay();

    // FreeMoney.cpp

    void setFreeMrTime();
    void setInitFreeMR();

    // SimulatedSeats.cpp

    void initrandTime();
    void updateNpcFortState(enPlayerID seat);
    void refreshPlayerInfo(enPlayerID seat);
    void setWaitIconVisible(enPlayerID seat, bool show);

    // Tower.cpp, TowerShow.cpp

    void setTowerCountdownOpen(bool keepIndex);
    void showTowerFishNum();
    void TowerMapLimit();
    void TowerMapLimitPopDia();
    void setTowerShow();
    /// The tower's reward coefficient, in percent.
    int getMapRewardCoeff() const;
    void TowerSealEff(bool open, bool noNumber, bool nextFloor);
    void ActTower();

    // SubmarineButton.cpp

    void setSubBtnIconStarus();
    void setSubBtnStatus(bool idle, bool refreshShortcut);
    void SubWarBtnStarus(bool refreshShortcut);
    void setShortShow(bool keep);
    void subUpShortcutChange();
    void SubEnenyEndCall();
    void subBtnEff();
    void FragFlyEff();

    // GoldFishHint.cpp

    void setSubGoldFishShow();
    void subGoldFishCallback();
    void setProgressNum();
    void isSubGo();

    // Expedition.cpp

    void setSubVisible(bool travelling, bool changeBox);
    void reduceTime();
    void receiveEffect();

    // Effects.cpp

    void setBarrageShow();
    void BossShowTit(bool show);
    void showGlassBreakEff(engine::Vec2 point);
    void showLinkCannonHelp(bool show);
    void OpenFireWork(int count);

    engine::Weak<engine::Layer> m_pUILayer;
    engine::Weak<BarrageLayer> m_pBarrageLayer;
    engine::Weak<CCActTowerTask> m_pTowerTask;
    engine::Weak<CSubmarineUI> m_pSubmarineUI;
    engine::Weak<CTreasureMap> m_pTreasureMap;

    bool m_bVideoPending = false;  ///< Keeps the room open however long the video takes.
    bool m_bEditOpen = false;      ///< The profile editor is open over a room.
    bool m_bNextMapTimerOn = false;
    CEncryptValue<int> m_TurnTableDiamond;  ///< Price of a spin in the current room.

    bool m_bNpcOn = false;  ///< The HUD has slid in: cannons may fire, players come and go.
    float m_fNpcWaitTime = 0;
    std::vector<enPlayerID> m_vecNpcSeatIn{enPlayerID(1), enPlayerID(2)};
    std::vector<enPlayerID> m_vecNpcSeatOut;

    int m_nSubBoxState = 0;  ///< 1 while the treasure box counts down.
    int m_nSubShortState = 0;
    EnZBRand m_nZbPhase = kZbNone;
    bool m_bScoreShown = false;

private:
    CUIManager();
};
