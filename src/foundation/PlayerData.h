#pragma once

#include <array>
#include <string>

#include "foundation/EncryptValue.h"
#include "foundation/SkillType.h"

inline constexpr int kRoomCount = 4;
inline constexpr int kBulletTypeCount = 10;
inline constexpr int kSubmarineCount = 5;
inline constexpr int kRewardTierCount = 5;
inline constexpr int kPortraitCount = 6;

/// `stPlayerData::m_nNpcState`: where a simulated player stands. An arrival takes one frame for each state from
/// `kNpcLeft` on.
enum enNpcState : int { kNpcLeft = 0, kNpcSeated = 1, kNpcComing = 2, kNpcSittingDown = 3 };
/// `stPlayerData::nTopUpSwitch`: a top-up tier not claimed yet, claimed and awaiting the server's answer, and paid.
enum enTopUpTier : int { kTierOpen = 0, kTierWaiting = 1, kTierPaid = 2 };
/// `stPlayerData::m_nTowerRankReceive` once the rank award of the tower is taken.
inline constexpr int kTowerAwardTaken = 2;

/// The money paid, in hundredths, from which VIP levels 1 to 8 begin.
inline constexpr std::array kVipSpending = {500, 2000, 5000, 10000, 50000, 100000, 200000, 500000};
/// The percent that a bullet type adds to a catch; each of its levels adds one more.
inline constexpr std::array<int, kBulletTypeCount> kBulletBasePower = {0, 0, 1, 2, 5, 5, 5, 5, 5, 5};

/// One seat's record, owned by CDataMgr. The fields without the m_ prefix are named by their keys in the save file,
/// which keeps them for seat 0 (an array's keys end in the element's number). They may hold any value, so clamp them
/// before indexing with them.
struct stPlayerData {
    /// The items owned of a skill.
    int& skillNum(enSkillType skill) {
        return skill == kSkillAim ? nSkillAimNum : skill == kSkillFreeze ? nSkillFreezeNum : nSkillSpeedNum;
    }

    // Money
    CEncryptValue<int> coin;  // changed through CDataMgr, which applies the caps
    CEncryptValue<int> diamond;
    CEncryptValue<int> m_nCoupon;
    int m_nReportCoupon = 0;  // reported and not yet confirmed; the login request repeats it
    int m_nDayCoupon = 0;
    int m_nDayCouponMax = 0;
    int nPhoneMoney = 0;  // hundredths
    int nBuyMoney = 0;    // times the player ran out of coins

    // Profile and progress
    std::string m_strNickName = "0";
    std::string m_strGamePlayerID = "0";
    std::string PlayPhone = "0";
    int nPortaritID = 0;
    int level = 0;  // shown as level + 1
    int exp = 0;
    int m_nVipLevel = 0;
    std::array<bool, 3> bMapOk{};  // keys 1 to 3: rooms 0 to 2 were left for the next one
    int nMapMax = 0;
    int nEnterUiNum = 0;
    int nGameNum = 0;
    int daily = 0;  // 1 once today's login reward is taken
    int dailyPresentTime = 0;
    std::string sCriticalPathFlag = std::string(26, '0');

    // From the server and the Java part
    std::string m_strServerTime = "0";  // begins with YYYY-MM-DD once logged in
    std::string m_strSwitchWM = "1";
    std::string m_strSwitchXSLB = "0";
    std::string m_strRankKey;
    std::string m_strActContent;

    // Cannon
    std::array<int, kRoomCount> power{};
    int CurBulletType = 0;
    std::array<bool, kBulletTypeCount> bBulletLocked{true, true, true, true, true, true, true, true, true, true};
    std::array<int, kBulletTypeCount> nBulletLevel{};
    int FirstDoubleGun = 0;
    int DoubleGunHelp = 0;
    bool m_bDoubleGun = false;
    bool m_bPlayTouch = true;  // the play area takes touches; modal panels clear it

    // Catch probability
    double nGamePrincipal = 1.0;  // key 0, as its integer part
    int nBigWaveNum = 0;          // amount + multiplier x 10000000
    int fireScoreCal = 20000000;
    int catchShark = 0;
    int nCatchBossNum = 0;

    // Skills
    int nSkillAimNum = 0;
    int nSkillFreezeNum = 0;
    int nSkillSpeedNum = 0;
    bool bFirstSkill = false;
    std::array<bool, kSkillCount> m_bSkilling{};
    std::array<float, kSkillCount> m_fSkillTime{};  // seconds left, for a simulated seat
    bool m_bAimLock = false;

    // Purchases and packs
    int nCostRmbNum = 0;  // decides the VIP level
    int nCostDiamondNum = 0;
    std::string strFirstDia = std::string(14, '0');
    std::string strOnceBuyFlag;
    std::array<int, 3> nZBPackDayNum{};  // keys 1 to 3: item packs 22 to 24 bought today
    int tFirstTime = -1;
    int nYkPackEndTime = 0;         // YYYYMMDD
    bool m_bYkTakenToday = false;   // the month card's daily reward
    bool m_bFirstPackOpen = false;  // the first top-up pack was bought

    // Red packets and free money
    bool bisRand = true;
    int nRand = 0;
    int randMoney = 0;
    int randDiamond = 0;
    int randPhoneFee = 0;
    int tLastTime = 0;
    int nGetRPNum = 0;
    int nGetDiamond = 0;
    int tFreeMRLastTime = -1;
    int nFreeMRTimeIndex = 0;
    bool isFreeMReceOk = false;

    // Top-up, rebate and continuous top-up
    std::array<int, kRewardTierCount> nTopUpSwitch{};
    int nActRmbNum = 0;
    std::string strActTimeNum = "0";
    int nActRmbNumRank = 0;
    std::string strActTimeRank = "0";
    int nActDiamond = 0;
    std::string nActDiamondStartTime = "0";
    std::array<int, kRewardTierCount> nActDiamondSwitch{};
    int nActContinuousDay = 0;
    int nActContinuousRMBNum = 0;
    std::string strActContinuous = "0";
    std::string strActContinuousStart = "0";
    int nOldTopUpTime = 0;
    std::string m_strTopUpDate;

    // Prize wheel, money tree and golden eggs
    int nActCoronaGetNum = 0;
    int nActCoronaYetGetNum = 0;
    int nRandCorona = 0;
    std::string m_strCoronaStart = "0";
    std::string m_strCoronaEnd = "0";
    CEncryptValue<int> nShakeNum;
    std::string strShakeEndTime = "0";
    int nDrawNum = 0;
    int nSmashGoldEggNum = 0;
    bool bisFirstGoldEgg = false;

    // Contests
    CEncryptValue<int> m_nAllScore;
    int m_nDayScore = 0;
    int m_nDailyLimit = 1;
    int nZbScoreMax = 0;
    bool bisLimit = false;

    // Tower task
    CEncryptValue<int> m_nAllMissionNum;  // floors cleared
    CEncryptValue<int> m_nTowerProgress;  // decides the lowest room that counts
    int nTowerTaskFish = 0;
    int nTowerTaskFishMax = 0;
    CEncryptValue<int> nTowerTaskMoney;
    CEncryptValue<int> nTowerTaskDiamond;
    CEncryptValue<int> nTowerTaskCall;
    CEncryptValue<int> nTowerTaskStart;  // fragments that the floor pays
    int m_nTowerFragType = 0;            // their star index
    int nTowerTaskSkillNum = 0;
    int nTowerTaskSkillID = -1;
    int tTowerLastTime = -1;
    int nTowerTimeIndex = 0;
    int nTowerFreeTask = 1;
    int nTowerTaskDayNum = 0;
    int nTowerTaskFreeDayNum = 0;
    int m_nTowerTaskDayMax = 5;
    int m_nTowerRankReceive = 0;
    int nTowerStage = 0;
    bool isVipTowerTime = false;

    // Submarines
    CEncryptValue<int> nSubmairType;
    std::array<CEncryptValue<int>, kSubmarineCount> m_nFragStar;  // changed through CDataMgr
    CEncryptValue<int> nSubCurRewaMoney;
    CEncryptValue<int> nSubCurRewaDiamond;
    CEncryptValue<int> nSubCurRewaCall;
    CEncryptValue<int> nSubGoldMaxNum;
    CEncryptValue<int> nSubDiamondMaxNum;
    CEncryptValue<int> nSubCallMaxNum;
    CEncryptValue<int> nSubGoldIncomeNum;
    CEncryptValue<int> nSubDiamondIncomeNum;
    CEncryptValue<int> nSubCallIncomeNum;
    int nSubEnergyNum = 0;
    int tSubTime = -1;
    bool isSubMarineEnd = false;
    int nSubMarineNum = 0;
    bool isSubGoTreasure = false;

    // Treasure maps
    std::string sChouJiangNum = std::string(64, '0');  // revealed cells
    int nDrawMapId = 1;
    int m_nDrawMapNum = 0;
    int nGoldFishNum = 0;

    // A simulated player
    int m_nNpcState = kNpcSeated;  // an enNpcState
    int m_nNpcLeaveMoney = 0;
    int m_nNpcProfile = 0;
    int m_nNpcAimX = 0;
    int m_nNpcAimY = 0;
    float m_fNpcWheelTime = 0;
    float m_fNpcWheelGap = 0;
    int m_nNpcFireId = 0;
    float m_fNpcFireWait = 1;
    float m_fNpcFireGap = 1;
    float m_fNpcFirePhase = 30;
    int m_nNpcTargetKind = -1;
    int m_nNpcDoubleMode = 1;
    int m_nNpcFortChange = 0;
    float m_fNpcFortChangeTime = 0;
    float m_fNpcSkillTime = 0;
};
