/*
 * Loads the game's settings and builds the tables of things that can be bought. Config::initConfig
 * starts with CFileManager::readBillingInfoXml, which fills the settings, selects the edition and
 * keeps the billing items of one payment channel. It then copies the gold packs from those items
 * into the shop table and adds the built-in items with their fixed prices. The order matters,
 * since both the edition and the billing items must be known before the shop table is built.
 */
#include "foundation/Config.h"

#include "foundation/DataFile.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"

namespace {

constexpr std::array kFanGoldFish = {6, 12, 15, 18};
constexpr std::array kUsualGoldFish = {6, 9, 12, 15};

// The position is the channel number: it indexes the switches in autoPaySdk as well as bPaySdk in
// stBillingInfo, so a new channel needs a place in all three.
constexpr std::array kPayChannels = {"bPaySdk_MM", "bPaySdk_CMGC", "bPaySdk_CU", "bPaySdk_CT", "bPaySdk_OTHER"};
constexpr int kDefaultPayChannel = 1;

// Billing ids that initConfig offers to the shop table; one that the file does not sell on the
// chosen channel is left out.
constexpr std::array kGoldPacks = {19, 20, 21, 26, 27, 28};
/// In diamonds, for bullet types 1 to 9.
constexpr std::array kBulletPrices = {0, 600, 1200, 2000, 3000, 4000, 4000, 5000, 10000};

// A setting stands in the attribute named after its type. An element that is missing leaves the field as it is.
void read(DataElement element, int& field) {
    field = element.integer("int", field);
}

void read(DataElement element, bool& field) {
    field = element.boolean("bool", field);
}

void read(DataElement element, std::string& field) {
    field = element.text("string", field);
}

void read(DataElement element, CEncryptValue<int>& field) {
    // The present value is read out and stored again when the element is missing, so the field
    // keeps its amount, as the plain types do.
    field.setValue(element.integer("int", field.value()));
}

// Fills the pattern with two configuration parameters and appends the contact lines that are not
// empty, each on a line of its own. When the first parameter is empty the pattern comes back as it
// is, without contact lines.
std::string aboutText(const std::string& pattern, const stGameConfig& config) {
    const auto& params = CGlobal::m_sConfigParams;
    if (params[1].empty()) return pattern;
    std::string about = engine::format(pattern, params[1], params[2]);
    for (const std::string& line : {config.companyName, config.telephoneNum, config.serviceQQ}) {
        if (!line.empty()) about += "\n" + line;
    }
    return about;
}

void readSettings(DataElement element, stGameConfig& config) {
    read(element["configId"], config.configId);
    read(element["showLogo"], config.showLogo);
    read(element["telephoneNum"], config.telephoneNum);
    read(element["showFPS"], config.showFPS);
    read(element["isBarrage"], config.isBarrage);
    read(element["isPMD"], config.isPMD);
    read(element["isGoodComment"], config.isGoodComment);
    read(element["resourceDir"], config.resourceDir);
    read(element["autoPaySdk"], config.autoPaySdk);
    read(element["nPackageID"], config.nPackageID);
    read(element["isRedPacket"], config.isRedPacket);
    read(element["rmbRate"], config.rmbRate);
    read(element["companyName"], config.companyName);
    read(element["serviceQQ"], config.serviceQQ);
    read(element["isFreeMR"], config.isFreeMR);
    read(element["isOpenAD"], config.isOpenAD);
    read(element["isPopupShop"], config.isPopupShop);
    read(element["isBdBtn"], config.isBdBtn);
    read(element["isTowerNum"], config.isTowerNum);
    read(element["isShowIphone"], config.isShowIphone);
    read(element["isShowPaste"], config.isShowPaste);
    read(element["copyright"], config.copyright);
    read(element["FreeMoneyNum"], config.FreeMoneyNum);
    read(element["isDialogLimit"], config.isDialogLimit);
    read(element["canQuickFind"], config.canQuickFind);
    read(element["isDeclareVer"], config.isDeclareVer);
    read(element["about"], config.about);
}

stBillingInfo readItem(DataElement element) {
    stBillingInfo item;
    read(element["billingId"], item.billingId);
    read(element["billingPrice"], item.billingPrice);
    read(element["oldPrice"], item.oldPrice);
    read(element["commonDiamond"], item.commonDiamond);
    read(element["presentDiamond"], item.presentDiamond);
    read(element["goodsIco"], item.goodsIco);
    read(element["bRecommend"], item.bRecommend);
    read(element["nMaxBuyNum"], item.nMaxBuyNum);
    read(element["sNewPlayerIco"], item.sNewPlayerIco);
    read(element["sPayTypeIco"], item.sPayTypeIco);
    // Each channel has its own element in the item; a missing one leaves the switch false, so the
    // item is not sold there.
    for (std::size_t i = 0; i < kPayChannels.size(); ++i) read(element[kPayChannels[i]], item.bPaySdk[i]);
    read(element["nFirstBuy"], item.nFirstBuy);
    read(element["strSkillNum"], item.strSkillNum);
    read(element["nShopListFlag"], item.nShopListFlag);
    // A plain copy for PackVecCom to sort by. It must follow the reading of commonDiamond, and is
    // -1 when the file gives no amount.
    item.nDiamondSortKey = item.commonDiamond.value();
    return item;
}

/// The channel whose items are sold: the operator's own when it is on, or else the first one that is.
int payChannel(const std::string& switches) {
    // With the switches "01010", operator 3 gets channel 3, while operator 0, whose switch is off,
    // gets channel 1, the first that is on.
    if (SmallTools::isFlagSet(switches, CGlobal::m_nProvidersId)) return CGlobal::m_nProvidersId;
    for (int channel = 0; channel < std::ssize(kPayChannels); ++channel) {
        if (SmallTools::isFlagSet(switches, channel)) return channel;
    }
    // Reached when no switch is on, as with the default "00000".
    return kDefaultPayChannel;
}

}  // namespace

// Holds the fan numbers only until readBillingInfoXml has selected the edition.
std::array<int, 4> g_TreasuerGoldFishNum = kFanGoldFish;

stGameConfig& gameConfig() {
    return CFileManager::getSingleton().m_stGameConfig;
}

void CFileManager::readBillingInfoXml(const std::string& path) {
    const DataFile file(path);
    // Settings are collected in a copy that replaces the shared ones after the check below, so a
    // file that is refused leaves them unchanged.
    stGameConfig config = m_stGameConfig;
    const std::vector<DataElement> settings = file["configes"].all("config");
    // Missing settings keep their value, so with several config elements a later one overrides
    // just what it names.
    for (const DataElement element : settings) readSettings(element, config);
    // Formatted once, with every setting read, and only when this file gives the pattern.
    if (std::ranges::any_of(settings, [](DataElement element) { return bool(element["about"]); })) {
        config.about = aboutText(config.about, config);
    }
    // Without a resource directory no picture can be found: the launch stops rather than show an empty game.
    file.require(!config.resourceDir.empty(), "it names no resource directory");
    m_stGameConfig = config;
    // Must come before isFan() is asked, here and in initConfig.
    edition.select(config.resourceDir);
    g_TreasuerGoldFishNum = edition.isFan() ? kFanGoldFish : kUsualGoldFish;

    const int channel = payChannel(config.autoPaySdk);
    for (const DataElement element : file["billings"].all("billing")) {
        const stBillingInfo item = readItem(element);
        // Items of other channels are dropped for good, which is why a known id may be absent
        // later. Of two items with the same id, the first is kept.
        if (item.bPaySdk[channel]) m_mapBillingInfo.emplace(item.billingId, item);
    }
}

void Config::initConfig() {
    CFileManager::getSingleton().readBillingInfoXml("billingInfo.krel");
    m_mapAppInfo.insert(
        {{1, KESTREL_APP_INFO_1}, {2, KESTREL_APP_INFO_2}, {3, KESTREL_APP_INFO_3}, {4, KESTREL_APP_INFO_4}});

    // Depends on the billing items read above; before that call each id would be missing and
    // silently skipped.
    for (const int id : kGoldPacks) addBillingShopInfo(id);
    if (edition.isFan()) {
        // The price is in diamonds and the next number is the amount granted: 200 diamonds buy
        // 20000, without bonus.
        addShopInfo(kItemSmallCoins, 200, "gold_03.png", 20000, 0, false);
        addShopInfo(kItemLargeCoins, 500, "gold_03.png", 50000, 0, false);
    }
    addShopInfo(kItemGoldEgg, 1000, "shop_btn_egg.png", 100000, 1, true);
    addShopInfo(kItemTurntable, 100, "", 0, 0, false);
    addShopInfo(kItemBarrage, 50, "", 0, 0, false);
    int bulletItem = kItemBulletBase;
    // The id is raised before use, so bullet type 1 becomes item 201 at price 0 and type 9 becomes
    // 209 at 10000. More prices must not run into kItemTurntable at 250.
    for (const int price : kBulletPrices) addShopInfo(++bulletItem, price, "", 0, price > 0 ? 1 : 0, false);
}

// Fields that are not passed keep their defaults: no payment channel is on and nDiamondSortKey
// stays 0, whatever commonDiamond holds.
void Config::addShopInfo(int id, int price, const char* goodsIco, int commonDiamond, int presentDiamond,
                         bool bRecommend) {
    stBillingInfo item;
    item.billingId = id;
    item.billingPrice.setValue(price);
    item.goodsIco = goodsIco;
    item.commonDiamond.setValue(commonDiamond);
    item.presentDiamond.setValue(presentDiamond);
    item.bRecommend = bRecommend;
    m_mapShopInfo.emplace(id, item);
}

void Config::addBillingShopInfo(int id) {
    const CFileManager& files = CFileManager::getSingleton();
    // The test is needed because at() throws for an unknown id; an id already in the shop table
    // keeps its first entry.
    if (files.isBillingExist(id)) m_mapShopInfo.emplace(id, files.m_mapBillingInfo.at(id));
}
