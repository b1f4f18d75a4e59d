#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "foundation/ConsumRecord.h"
#include "foundation/EncryptValue.h"
#include "foundation/SceneTag.h"

class CGameScene;
class CShaderNode;
class CShopLayer;
enum enFishType : int;

/// A calendar date and time of day, broken into fields.
struct stDateTimeInfo {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

enum enPayMode : int { kPayModeNone = 0, kPayModePlain = 1, kPayModePackList = 2 };
/// How hard purchase offers push, from the Java part's online configuration: not at all; one centred button with a
/// visible X; the same with the price in a corner and offers that open by themselves; and all that saying "get" for
/// "buy", with a paler price and an X that shows late.
enum enPayPromptMode : int {
    kPayPromptOff = 0,
    kPayPromptSingleButton = 1,
    kPayPromptAutoOffer = 2,
    kPayPromptDisguised = 3,
};
enum enVideoReward : int { kVideoNone = 0, kVideoFreeMoney = 1, kVideoRedPacket = 2 };
enum enChooserMode : int { kChooserOnCannon = 1, kChooserOnTreasureMap = 2, kChooserUnused = 3 };

/// What every part of the game shares: the scene's root and common nodes, the flags that say where the player is, and
/// helpers for paths, dates and the routine server requests. Made on first use, released last at exit.
class CGlobal {
public:
    static constexpr float kFirstReconnectWait = 10;

    static CGlobal& getSingleton();
    static void purgeRelease();

    // Set-up, paths and nodes (Global.cpp)

    /// The language under which resource paths lead into the edition's resource directory.
    static constexpr int kEditionLanguage = 1;
    static void setCurLanguage(int language) { m_nCurLanguage = language; }
    /// The path of a file of the edition's resource directory, once the language is `kEditionLanguage`.
    static std::string relativePath(std::string_view name);
    static void initConfigParams();
    /// The scene's root, for those who only hang things on it; null before the launch.
    static engine::Node* sceneRoot();
    /// The screen on the root under `tag`; null when there is none.
    template <typename T = engine::Node>
    static T* screen(enSceneTag tag) {
        return dynamic_cast<T*>(rootChild(tag));
    }
    /// Holds, or lets go on, a node and its direct children.
    static void pause(engine::Node* node);
    static void resume(engine::Node* node);
    static void onMsgFromJava(int what, int value);
    static int getCallNum(int amount);
    static bool getIfDropCallCoupon(enFishType type);
    /// No voice is speaking and no boss effect runs, so small sounds may play.
    bool voicesFree() const;
    void freeVoices();

    // Dates (Dates.cpp). A date as a number is YYYYMMDD.

    static stDateTimeInfo GetLocalDateTime();
    /// A free-running clock in milliseconds.
    static unsigned getTickTime();
    /// Today by the server (0 before the login) or by the local clock.
    static int getInterTime(bool server);
    /// The date with which a text of the form YYYY-MM-DD begins; missing fields read 0.
    static int dateFromText(std::string_view text);
    /// The day of the year, from 1.
    static int getDayNum(int year, int month, int day);
    /// Days from the server's today to a date of this year or the next.
    static int SurplusDay(int date);
    /// Whether a daily reward is due when the last one was taken on `lastDay`.
    static bool checkLoginBonus(long lastDay);

    // The server (ServerRequests.cpp)

    /// The login request, which repeats the coupons that the server has not confirmed.
    static void sendLogin(int flag = 0);
    /// Sets the wait until the next login attempt, longer each time.
    static void ReConnectOnline();
    static void getDayContinuous();
    /// Sends money and progress, unless the money is as last sent.
    static void sendGoldandDiamondToServer();
    static void onSendConsumRecor(enConsumRecord kind, int diamondsBefore, int diamondsAfter, int coinsBefore,
                                  int coinsAfter, float amount = 0);
    static std::string getMatchData(int score, int seconds);
    /// Takes over the server's fragment counts: "3,0,1,0,0".
    static void StarOffKeyNum(std::string_view text);
    /// Takes over the server's submarines: "id,owned,level|...".
    static void SubOffKeyName(std::string_view text);

    // Nodes
    engine::Weak<CGameScene> m_pGameScene;
    engine::Weak<CShopLayer> m_pShopLayer;
    engine::Ref<CShaderNode> m_pWaterWave;
    engine::Ref<engine::BatchNode> m_pFishBatch;
    engine::Ref<engine::BatchNode> m_pNetBatch;  // nets, bullets, cannons and coins
    engine::Ref<engine::Node> m_pFishUnderNode;
    engine::Ref<engine::Node> m_pFishNumberNode;
    engine::Ref<engine::Node> m_pFishTopNode;
    engine::Ref<engine::Node> m_pNetOverNode;

    // Where the player is
    bool m_bLoading = true;
    bool m_bLobbyReady = false;
    bool m_bMenuUI = false;      // the lobby has been reached once
    bool m_bInInterface = true;  // not in a room
    bool m_bPause = false;
    enBackKeyLayer m_nBackKeyLayer = kBackKeyNone;
    bool m_bRedPacketOpen = false;
    bool m_bTurntableOpen = false;
    bool m_bExchangeIdle = true;
    bool m_bCoronaInputIdle = true;
    bool m_bGoldEggOpen = false;
    int m_nGoldEggMode = 0;  // eggs of the next smash
    enChooserMode m_nBulletChooserMode = kChooserUnused;

    // Voice gates, each clear while its voice speaks
    bool m_bSkillVoiceFree = true;
    bool m_bZbVoiceFree = true;
    bool m_bGoldVoiceFree = true;
    bool m_bGameVoiceFree = true;
    bool m_bJiNengVoiceFree = true;
    bool m_bEffectVoiceFree = true;
    bool m_bBossEffectOn = false;
    int m_nCatchVoiceCount = 0;

    // Connection
    bool m_bOnline = false;
    float m_fReConnectTime = kFirstReconnectWait;  // seconds
    int m_nReConnectNum = 0;

    // Purchases and rewards
    enPayMode m_nPayMode = kPayModeNone;
    enPayPromptMode m_nPayPromptMode = kPayPromptOff;
    enVideoReward m_nVideoRewardKind = kVideoNone;
    using Tiers = std::array<CEncryptValue<int>, 5>;
    const Tiers m_TopUpYuan = tiers(10, 30, 80, 200, 500);
    const Tiers m_TopUpDiamonds = tiers(400, 800, 2000, 4800, 12000);
    const Tiers m_RebateDiamonds = tiers(500, 1500, 5000, 10000, 50000);
    const Tiers m_RebateCoins = tiers(10000, 30000, 100000, 200000, 1000000);

    static inline int m_nCurLanguage = 0;
    static inline std::array<std::string, 3> m_sConfigParams;  // operator code, app name, version
    static inline int m_nProvidersId = 1;
    static inline bool m_bIsPayState = false;  // a payment through the Java part is running
    static inline bool m_bPayEnterBG = false;  // and it took the app to the background
    static inline bool m_bThreadLoadFile = false;
    static inline int m_nLoginCount = 0;
    static inline long m_lNewTime = 0;
    static inline bool m_bLoginBonus = false;

private:
    template <typename... Amounts>
    static Tiers tiers(Amounts... amounts) {
        return {CEncryptValue<int>(amounts)...};
    }
    static engine::Node* rootChild(enSceneTag tag);

    int m_nSyncedCoins = 0;
    int m_nSyncedDiamonds = 0;
};
