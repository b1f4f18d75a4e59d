#pragma once

#include <array>
#include <map>
#include <string>

#include "foundation/EncryptValue.h"

/// The configuration file's settings, each named after its element.
struct stGameConfig {
    int configId = 0;
    bool showLogo = false;
    std::string telephoneNum;
    bool showFPS = true;
    bool isBarrage = true;
    bool isPMD = true;  // the news ticker
    bool isGoodComment = true;
    std::string resourceDir;
    std::string autoPaySdk = "00000";  // one switch a payment channel
    std::string about;
    int nUiVariant = 0;
    int nPackageID = 1;
    bool isRedPacket = true;
    int rmbRate = 1;
    std::string companyName;
    std::string serviceQQ;
    bool isFreeMR = true;
    int isOpenAD = 0;
    bool isPopupShop = true;
    bool isBdBtn = true;
    bool isTowerNum = true;
    bool isShowIphone = true;
    bool isShowPaste = true;
    std::string copyright;
    int FreeMoneyNum = 0;
    bool isDialogLimit = false;
    bool canQuickFind = true;
    bool isDeclareVer = false;

    /// The red-packet buttons start a video with a reward instead.
    bool isRedPacketForVideo() const { return isOpenAD == 1 || isOpenAD == 2; }
};

/// The items that the code names. Those below kItemFirstBuiltIn cost real money, the others diamonds.
enum enBillingItem : int {
    kItemZbPack = 22,
    kItemWzPack = 23,
    kItemBwPack = 24,
    kItemFirstPack = 25,
    kItemMonthCard = 29,
    kItemFirstBuiltIn = 100,
    kItemGoldEgg = 100,
    kItemSmallCoins = 101,
    kItemLargeCoins = 102,
    kItemBulletBase = 200,  // plus the bullet type
    kItemTurntable = 250,
    kItemBarrage = 255,
};

/// Something that can be bought.
struct stBillingInfo {
    int billingId = -1;
    CEncryptValue<int> billingPrice{-1};  // hundredths of money, or diamonds for a built-in item
    std::string oldPrice;
    CEncryptValue<int> commonDiamond{-1};   // the amount granted
    CEncryptValue<int> presentDiamond{-1};  // the bonus
    std::string goodsIco;
    bool bRecommend = false;
    int nMaxBuyNum = 0;
    std::string sNewPlayerIco;
    std::string sPayTypeIco;
    std::array<bool, 5> bPaySdk{};  // MM, CMGC, CU, CT, OTHER
    int nFirstBuy = 0;
    std::string strSkillNum = "000";
    int nDiamondSortKey = 0;
    int nShopListFlag = 0;
};

/// The order of the shop's pack list.
inline bool PackVecCom(const stBillingInfo& a, const stBillingInfo& b) {
    return a.nDiamondSortKey < b.nDiamondSortKey;
}

/// The golden fish needed for treasure maps 1 to 4.
extern std::array<int, 4> g_TreasuerGoldFishNum;

/// Reads the configuration file at launch and builds the two tables that follow from it. It is never instantiated:
/// the settings live in `gameConfig()` and the tables in its static members, until the process ends.
class Config {
public:
    /// Throws DataError when the file cannot be used. A second call keeps the items already listed.
    static void initConfig();

    static inline std::map<int, stBillingInfo> m_mapShopInfo;
    static inline std::map<int, std::string> m_mapAppInfo;  // for the Java part's payment services

private:
    static void addShopInfo(int id, int price, const char* goodsIco, int commonDiamond, int presentDiamond,
                            bool bRecommend);
    static void addBillingShopInfo(int id);
};

/// CFileManager's settings.
stGameConfig& gameConfig();
