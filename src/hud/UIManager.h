#pragma once

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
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
    /// Where the treasure box of a submarine that was sent out stands.
    enum EnSubBoxState : int { kSubBoxIdle = 0, kSubBoxCounting = 1 };

    // UIManager.cpp

    static CUIManager* getSingletonPtr();
    static void purgeRelease();

    void update(float dt);
    /// The only way to open a popup dialog: closes what must not stay under it. -1 closes it.
    void showBoardDlg(int id, double value = 1.0);
    /// Tells the player that something costs `price` diamonds, and offers to sell them.
    void offerDiamonds(int price);
    /// Takes diamonds that the player has, and counts them toward the rebate.
    void spendDiamonds(int price);
    /// `setAutoFire(true)` turns auto fire off.
    void setAutoFire(bool off);
    /// False on the player's own panel, where a touch must not fire.
    bool isTouchArea(engine::Vec2 point) const;
    engine::Vec2 getCallOrFortPoint(enGetPoint kind, enPlayerID seat) const;
    void pause();
    void resume();

    // Layout.cpp, SeatPanels.cpp

    void init(engine::Layer* layer);

    // Buttons.cpp

    void menuCallback(engine::Node* sender);

    // RoomEntry.cpp

    void setAllUIVisible(bool on);
    void showAllUIVisible();
    void hideAllUIVisible();
    /// Slides a seat's cannon in, and its second one with it when the seat has the double gun.
    void showFortIn(enPlayerID seat);
    /// Slides a simulated seat's cannons out.
    void hideFortOut(enPlayerID seat);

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
    std::vector<enPlayerID> m_vecNpcSeatIn{kSeatLeft, kSeatRight};
    std::vector<enPlayerID> m_vecNpcSeatOut;

    EnSubBoxState m_nSubBoxState = kSubBoxIdle;
    int m_nSubShortState = 0;
    EnZBRand m_nZbPhase = kZbNone;
    bool m_bScoreShown = false;

private:
    using NodeRef = engine::Weak<engine::Node>;
    using SpriteRef = engine::Weak<engine::Sprite>;
    using LabelRef = engine::Weak<engine::Label>;
    using ButtonRef = engine::Weak<CUIButton>;
    using TimerRef = engine::Weak<engine::ProgressTimer>;

    /// What one seat's panel shows.
    struct SeatView {
        SpriteRef waitSign;
        SpriteRef portrait;
        LabelRef name;
        float nameWidth = 0;  ///< a longer name is shrunk to it
        LabelRef vip;
        LabelRef coins;
    };

    // UIManager.cpp

    CUIManager();
    /// Auto fire off, and no shots by touch until whatever is about to open closes again.
    void holdFire();
    void syncMoney(float dt);

    static std::unique_ptr<CUIManager> s_pUIManager;

    // Layout.cpp

    engine::Placed<CUIButton> createButton(engine::Node* menu, std::string_view name, enHudButton tag,
                                           std::string_view image = {});
    engine::Placed<engine::MenuItem> createItem(engine::Node* menu, std::string_view image, enHudButton tag,
                                                engine::Color pressedTint = engine::kWhite);
    void initWaitSigns();
    void initShopButtons();
    void initActivityPanels();
    void initCornerButtons();
    void initSpeaker();
    void initCallActButton();
    void restoreSavedState();

    NodeRef m_pMainMenu;
    NodeRef m_pSubmarineMenu;
    NodeRef m_pSpeakerMenu;
    NodeRef m_pGoldFishMenu;
    NodeRef m_pEffectLayer;
    NodeRef m_pEffectLayer2;  ///< under the other effects; holds the red packet
    ButtonRef m_pSpeakerBtn;
    ButtonRef m_pCallActBtn;
    SpriteRef m_pCallActFinger;
    SpriteRef m_pMapLockIcon;
    SpriteRef m_pEggLockIcon;

    // SeatPanels.cpp

    void initPlayerPanel();
    void initPlayerButtons();
    void initNpcPanel(enPlayerID seat);
    engine::Placed<engine::Sprite> initHead(enPlayerID seat);

    std::array<SpriteRef, kSeatCount> m_pSeatPanel;       ///< the player's left half, the others' panel
    std::array<SpriteRef, kSeatCount> m_pSeatPanelRight;  ///< the player's right half; at the others the coins
    std::array<SpriteRef, kSeatCount> m_pSeatBar;         ///< the player's power bar frame, the others' coin strip
    std::array<SpriteRef, 2> m_pSeatStrip;                ///< the other seats' left strip
    std::array<SeatView, kSeatCount> m_seats;
    engine::Weak<engine::MenuItem> m_pTurnTableBtn;
    SpriteRef m_pAutoFireFlag;

    // Buttons.cpp

    void clickFortLevel(bool up);
    void clickSubmarine();
    void clickSpeaker();
    void clickShop();
    void clickRedPacket();
    void clickTurnTable();
    void clickCallActivity();
    void clickGiftPack();
    void clickTower();
    void clickGoldEgg();
    void clickSubShortcut();
    void clickTreasureDraw();
    void clickTreasureMap();

    // RoomEntry.cpp

    /// Those that slide in and out with the room, other than the simulated seats' panels.
    struct Slider {
        engine::Node* node;
        engine::Vec2 home;
        float direction;  ///< 1 comes from above, -1 from below
        bool wanted = true;
    };
    std::vector<Slider> sliders() const;
    void callFuncFullEnterGame();
    void seatPlayers();

    // Skills.cpp

    void initSkillButtons();
    void clickSkill(enSkillType skill);
    bool buySkill(enSkillType skill);
    void refreshSkillLabels(enSkillType skill);
    void StartSkill(enSkillType skill, enPlayerID seat);
    void SkillEndCallBack(enSkillType skill);
    void SkillCoolDownCallBack(enSkillType skill);
    void SkillAsfTime(float dt);
    void thawUnlessFrozen();
    void SkillSealEff(enPlayerID seat, enSkillType skill);
    void removeSkillHint();

    std::array<ButtonRef, kSkillCount> m_pSkillBtn;
    std::array<TimerRef, kSkillCount> m_pSkillDuration;
    std::array<TimerRef, kSkillCount> m_pSkillCoolDown;
    SpriteRef m_pSkillEduSprite;
    bool m_bFreezeByPlayer = false;  ///< The player's own freeze flag is set by any seat's freeze.

    // Money.cpp

    void moneyUpdate(float dt);
    void addCoinLogic(float dt, enPlayerID seat);
    void powerUpdate();
    void levelDataUpdate();
    bool isBisDoubleFortAddCur() const;
    void setLuckFinger(bool on);

    SpriteRef m_pPowerBar;
    SpriteRef m_pExpBar;
    LabelRef m_pDiamondLabel;
    LabelRef m_pLevelLabel;
    LabelRef m_pCouponLabel;
    float m_fCoinDripTime = 0;
    /// Seconds a nearly broke seat waits for its drip: over three years, so the drip is off in practice.
    const int m_nCoinDripInterval = 99999999;
    bool m_bCoinDrip = false;

    // LevelUp.cpp

    void initLevelUpBoard();
    void expUpdate();
    void callFuncLavelupAinTit();
    void callFuncLavelupLevelTit();
    void callFuncShowVipStamp();
    void callFuncLavelUpVipStamp();
    void payVipReward();
    void callFuncLevelup();
    void teachNewLevel();

    NodeRef m_pLevelUpBoard;
    CEncryptValue<int> m_VipCoinsDue;
    CEncryptValue<int> m_VipDiamondsDue;
    std::array<int, 2> m_VipTicketsDue{};  // the VIP part held in the file

    // NextRoom.cpp

    void resetNextMapTime();
    void UpdateLevelMap(float dt);
    void MapLevelOKDialog(int room);

    float m_fNextMapTime = 120;
    int m_nNextMapHintNum = 0;
    bool m_bNextMapPending = false;  ///< The time is up; the offer waits for its conditions.

    // TimedRewards.cpp

    void getLastTime(std::time_t seconds, EnTimeType type);
    void initRedPacketButton();
    void getRedPacket();
    void getCurrentTime();
    void setRedPacketWaiting(bool waiting);
    void reWzLbTime();
    void refreshLbState();
    void callFuncPopLb();

    ButtonRef m_pRPButton;
    LabelRef m_pRPTimeLabel;
    SpriteRef m_pRPFinger;
    ButtonRef m_pZbPackBtn;
    std::time_t m_tRPReadyTime = 0;
    std::time_t m_tWzPackEndTime = 0;
    float m_fPayPromptTime = 30;
    bool m_bPayPromptDone = false;

    // FreeMoney.cpp

    void initFreeMoneyRece();
    void FreeMRSurplusTime();
    void UpdateFreeMR();
    void setFreeMoneyTxt(bool ready);
    void clickFreeMoney();
    void FreeMoneyReceOk();
    void countFreeMoneyReceipt(bool forVideo);
    void FreeMREndCall();

    engine::Weak<engine::MenuItem> m_pFreeMRItem;
    LabelRef m_pFreeMRTimeLabel;
    LabelRef m_pFreeMRText;
    LabelRef m_pFreeMRCountText;
    LabelRef m_pFreeMREndText;
    std::time_t m_tFreeMRReadyTime = 0;

    // SimulatedSeats.cpp

    void updateNpcSeats(float dt);
    void randNpcFortState();
    void randNpcQuit();
    void randNpcEnter();
    void QuitFight(enPlayerID seat);
    void EnterFight(enPlayerID seat);
    void takeSeat(enPlayerID seat);
    void vacateSeat(enPlayerID seat);
    bool drawNpcProfile(enPlayerID seat);
    void slideSeatPanel(enPlayerID seat, bool in);
    void placeSeatPanelOutside(enPlayerID seat);

    float m_fNpcStayTime = 0;  ///< Runs only while the wait time is 0, and the other way round.
    int m_nNpcSeatIndex = 0;
    bool m_bNpcRandPick = false;  ///< No arrival is under way, so the next one may pick its seat.

    // Tower.cpp, TowerShow.cpp

    void initTowerButton();
    void TowerSurplusTime();
    void UpdateTower();
    void TowerTaskFishIconShow(bool taskOpen);
    void ActTowerCallback(engine::Node* dimLayer);

    ButtonRef m_pTowerBtn;
    LabelRef m_pTowerFishNum;
    LabelRef m_pTowerTimeLabel;
    LabelRef m_pTowerLevelText;
    LabelRef m_pTowerLimitText;
    SpriteRef m_pTowerDoneTit;
    SpriteRef m_pTowerFinger;
    SpriteRef m_pTowerTenEff;
    SpriteRef m_pTowerHundredEff;
    std::time_t m_tTowerReadyTime = 0;

    // SubmarineButton.cpp

    void initSubmarineButton();
    void subUpShortcutInit();
    bool isSubShortcutOffered() const;

    ButtonRef m_pSubBtn;
    SpriteRef m_pSubEnergy;
    std::array<SpriteRef, 4> m_pSubWarEff;  ///< shown while the submarine can be launched
    ButtonRef m_pSubShortcut;
    LabelRef m_pSubShortText;
    SpriteRef m_pSubShortFrag;
    LabelRef m_pSubShortFragNum;
    SpriteRef m_pSubShortDiamond;
    LabelRef m_pSubShortDiamondNum;
    bool m_bSubBtnIdle = true;  ///< The button opens the panel; otherwise it launches.
    bool m_bSubActiveUp = false;

    // GoldFishHint.cpp

    void initSubBtn();

    ButtonRef m_pGoldFishHint;
    SpriteRef m_pGoldFishSub;
    LabelRef m_pGoldFishTitle;
    LabelRef m_pGoldFishNum;
    LabelRef m_pGoldFishState;
    LabelRef m_pGoldFishCost;
    SpriteRef m_pGoldFishDiamond;
    TimerRef m_pGoldFishBar;

    // Expedition.cpp

    void launchSubmarine();
    void SubGoSealEff();
    void saveSubTime();
    void subGoPlay();
    void setSubBoxFlag();
    void steerSubmarine();
    void refreshSubTime();
    void getSubBox();
    void bringInSubBox(float seconds);

    NodeRef m_pExpedition;  ///< holds the nodes below
    ButtonRef m_pSubBox;
    SpriteRef m_pSubBoxRing;
    SpriteRef m_pSubBoxFinger;
    SpriteRef m_pSubArrows;
    SpriteRef m_pSubSprite;
    SpriteRef m_pSubPath;
    SpriteRef m_pSubPathOrigin;
    LabelRef m_pSubBoxTimeLabel;
    std::time_t m_tSubBoxReadyTime = 0;

    // Contest.cpp

    void initContest();
    void enterContest();
    void leaveContest();
    void updateContest(float dt);
    void UpdateZbRand(float dt, EnZBRand phase);
    void startContestRun();
    void stopContestRun();
    void finishContestRun();
    void ZbRandCaveat();
    void removeZbRandCaveat();
    void ZBRandScoreDia();
    void ZBRandNewScore();
    void removeZbRandScore();

    SpriteRef m_pZbScoreBadge;
    LabelRef m_pZbScoreLabel;
    LabelRef m_pZbTimeLabel;
    LabelRef m_pZbSecondsLabel;
    SpriteRef m_pZbWaitTit;
    SpriteRef m_pZbCaveat;
    NodeRef m_pZbScoreBoard;
    bool m_bZbNewBest = false;  ///< the run just ended beat the best score
    float m_fZbWaitTime = 180;
    float m_fZbRunTime = 300;
    bool m_bZbCaveatOn = false;
    bool m_bZbPulseOn = false;
    bool m_bZbSecondsOn = false;
    bool m_bZbRecent = false;  ///< A run is on or ended lately; the next-room offer waits.

    // Ticker.cpp

    void initNotable();
    void prepareNotable();
    void updateNotable(float dt);

    NodeRef m_pNotableBar;
    NodeRef m_pNotableText;
    float m_fNotableTime = 0;
    int m_nNotableGap = 20;

    // Effects.cpp

    void initSwimFish();
    void bossMoveEndCallback();
    void updateDir(engine::Vec2 target);
    void initLinkCannonHelp();
    void initEffects();

    SpriteRef m_pSwimFish;
    SpriteRef m_pLinkCannonHelp;
    SpriteRef m_pBossTitle;
    SpriteRef m_pGlassBreak;
};
