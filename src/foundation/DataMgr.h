#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ActivityInfo.h"
#include "foundation/AwardItem.h"
#include "foundation/DataRecords.h"
#include "foundation/HeldGrants.h"
#include "foundation/PlayerData.h"
#include "foundation/PlayerID.h"

class TiXmlDocument;

/// The game's model: the three seats' records, the app settings, and the tables and flags that the screens share.
/// One instance lives for the whole process. Memory is the truth; saveData() writes seat 0 and the settings out.
class CDataMgr {
public:
    static constexpr int kRankRowCount = 100;
    static constexpr int kActivityCount = 10;
    static constexpr int kCoronaAwardCount = 12;
    static constexpr int kMaxExchangeItems = 100;
    static constexpr int kMaxGoldEggAwards = 10;
    static constexpr int kLoginDayCount = 7;

    CDataMgr();
    ~CDataMgr();

    static CDataMgr& instance();
    static stPlayerData& seat(enPlayerID id) { return instance().m_seats[id]; }
    static stPlayerData& player() { return seat(kSeatPlayer); }

    // The save file (SaveFile.cpp)

    /// Reads the save file, or creates it, and builds the fixed tables. False when it can be neither read nor created.
    bool init();
    /// Replaces the file in one step. A failure leaves the old file, and the next saving point tries again. Inside a
    /// SaveScope it only marks the file as changed, for the scope to save.
    bool saveData();
    static inline std::string s_strDataName;
    /// Ends the process as it begins the Nth save from now, just before the new file replaces the old one; 0 never.
    /// Only tests set it, to see what a kill at each save of a flow leaves on the disk.
    static inline int s_nEndAtSave = 0;

    /// Makes a flow that moves what the player owns one change on the disk: the saves called while it lives only mark
    /// the file as changed, and the outermost scope saves once as it ends. A flow holds one from its entry point, so
    /// that a kill leaves the state before it or after it, never one between.
    class SaveScope {
    public:
        SaveScope();
        ~SaveScope();
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;
    };

    // Money (MoneyRules.cpp)

    int getPlayerCurMoney(enPlayerID id) const { return m_seats[id].coin.value(); }
    /// The player's diamonds less what the answers still out will take: what a new order may spend.
    int getSpendableDiamonds() const;
    void setPlayerMoney(enPlayerID id, int coins);
    /// For the player, `principal` also feeds the catch probability, and may set off a big wave with a multiplier
    /// drawn from `lo` to `hi` (none when `lo` is 0).
    void setPlayerAddMoney(enPlayerID id, int delta, int principal = 0, int lo = 0, int hi = 0);
    void addGamePrincipal(int amount);
    void changeBigWaveNum(int amount, int multiplier);
    /// The highest room that the player's coins and level allow.
    int getMapCondition() const;
    void VipLevelUpdate();
    float getBulletTaxRateEffect() const;
    /// The current room's target score; `reroll` draws its random factor anew.
    double getCalMapForceUpScore(bool reroll);
    /// Reports won coupons to the server, whose answer credits them.
    void setPlayerAddCallTick(int amount);
    /// The server's figure of the player's coupons or phone money (`kind` kAwardCoupons or kAwardPhoneMoney), which
    /// is the truth: it replaces the count, and holds every prize of the kind that the server booked before it.
    void takeServerFigure(enAwardItemType kind, int figure);
    /// Pays one golden-egg prize; `item` is an enAwardItemType.
    void setPlayerGoldEggPrice(enPlayerID id, int item, int amount);

    // Submarines (Submarines.cpp). Rows and star indexes count from 0.

    int getFragStarNum(int star) const;
    void setFragStarValue(int star, int count);
    void setAddFragStarNum(int star, int delta);
    int getStarLevel(int row) const;
    int getSubFortMagn(int row, bool next) const;
    bool isSubIncomeMax(int gold, int diamonds, int coupons) const;
    static int getReformDiamond(int step);

    // The server's tables (DataMgr.cpp)

    void restActContent();
    void restCoronaInfo();
    void restGoldEggInfo(int count);
    void sortExchangeInfo();
    /// Where a type stands in m_vecActType; 0 when it is not there.
    int GetVecIndex(int type) const;
    /// Writes the continuous top-up days into the player's record, and saves.
    void setContinuousInfo();
    static std::string UrlEncode(std::string_view text);

    // App settings, named by their keys in the save file
    bool music = true;
    int help = 1;
    int playtime = 0;  // YYYYMMDD of the last daily reward
    int logincount = 0;
    bool isLoginOneWeek = false;

    // Owed to the player; saved under HeldInfo
    CHeldGrants m_heldGrants;

    // This run
    bool m_bNewSave = false;
    bool m_bDialogOpen = false;  // a modal panel is open
    bool m_bCommentDlgOpen = false;
    bool m_bAnnouncePackShown = false;
    bool m_bSkillCoolDown = false;
    int m_nLobbyVisitNum = 0;
    int m_nMoneyMaxCut = 0;

    // Tutorial
    bool m_bEduOn = false;
    int m_nEduNext = -1;  // the kind of overlay shown
    bool m_bFirstGuideShown = false;

    // What the popup dialogs are to show, and what they remember
    int m_nGiftGoldNum = 0;
    int m_nGiftDiamondNum = 0;
    int m_nNeedDiamond = 0;
    int m_nPackDlgCount = 0;
    int m_nBuyPackState = 0;  // the diamond pack credited last
    std::string m_strEditNickName = "0";
    std::string m_strEditPhone = "0";

    // Daily login
    std::array<stLoginDayReward, kLoginDayCount> m_stLoginDayReward;
    std::string m_strOnceTag;
    std::array<int, 8> m_nOnceFlag{};

    // Running activities
    std::array<stActivityInfo, kActivityCount> m_stActivityInfo;
    int m_nCurActIndex = 1;
    std::vector<int> m_vecActType;
    std::vector<std::string> m_vecAnnounce;

    // Rank board
    std::array<stActRankData, kRankRowCount> m_stActRankData;
    std::vector<std::string> m_vecRankKey;
    enRankType m_nRankType = kRankNone;
    int m_nRankCount = kRankRowCount;    // rows to draw, the player's extra one included
    int m_nRankListNum = kRankRowCount;  // rows that the server sent
    int m_nRankOwnIndex = -1;
    int m_nRankOwnScore = 0;
    int m_nRankAnswerNum = 0;  // 0 until the open board has been built
    int m_nActRankNum = 0;

    // Prize wheel and exchange list
    std::array<stCoronaAwardInfo, kCoronaAwardCount> m_stCoronaAwardInfo;
    std::vector<stExchangeInfo> m_vecExchangeInfo;
    int m_nExchangeNum = 0;
    int m_nExchangeSel = 0;

    // The money tree's last draw, until the tree closes
    int m_nTreePrizeType = kTreePrizeNone;  // enTreePrizeType
    CEncryptValue<int> m_nTreePrizeAmount;

    // Golden eggs and continuous top-up
    std::array<stGoldEggAward, kMaxGoldEggAwards> m_stGoldEggAward;
    int m_nGoldEggAwardNum = 0;
    std::vector<stActContinuousTopUpType> m_vecContinuousDay;

    // Tower
    int m_nTowerAwardGold = 0;
    int m_nTowerAwardDiamond = 0;
    int m_nTowerAwardCoupon = 0;
    bool m_bTowerMapLimit = false;

    // Submarines
    std::array<stSubmarineInfo, kSubmarineCount> m_stSubmarineInfo;
    bool m_bSubSend = false;  // on its trip
    int m_nSubIndex = 0;
    int m_nSubTripNum = 0;  // passes over the screen so far
    int m_nSubTripPay = 0;
    int m_nSubLuckNum = 1;       // fragments that a fusion gives
    int m_nSubLuckIndex = 1;     // the star of the last fusion
    int m_nSubLevelUpIndex = 0;  // the submarine that lacks fragments for its upgrade
    bool m_bSubFromShortcut = false;
    int m_nSubFuseCard = 0;  // the submarine that the HUD's shortcut acts on

private:
    static void setWirtePath();
    bool createXml();
    bool readData();
    void initLoginDay();
    void SubmarineInfoInit();
    bool writeFile();

    std::array<stPlayerData, kSeatCount> m_seats;
    std::unique_ptr<TiXmlDocument> m_pDocument;
    bool m_bSaveFailing = false;  // the last save did not reach the disk
    int m_nSaveScopes = 0;        // SaveScopes alive
    bool m_bSavePending = false;  // a save was asked for inside them
    float m_fMapTargetFactor = 1;
};
