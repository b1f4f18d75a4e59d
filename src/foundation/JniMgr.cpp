/*
 * Passes the game's requests to whichever JavaSide has been installed, and does nothing or returns
 * a fallback while there is none. Two requests do more than forward: a purchase updates the shared
 * payment state and may be settled without Java, and a network message is first noted with the
 * network manager, which can refuse it.
 */
#include "foundation/JniMgr.h"

#include "dialogs/BoardDlgId.h"
#include "foundation/Config.h"
#include "foundation/Global.h"
#include "foundation/JavaSide.h"
#include "foundation/NetManager.h"
#include "foundation/StatiHelper.h"
#include "hud/UIManager.h"

namespace {

/// Added to an item's id to tell the Java part that it was chosen from the shop's pack list.
constexpr int kPackListMark = 1000;

JavaSide* java = nullptr;

// Relies on the pack ids lying in one unbroken run from kItemZbPack to kItemFirstPack.
bool isItemPack(int id) {
    return (id >= kItemZbPack && id <= kItemFirstPack) || id == kItemMonthCard;
}

}  // namespace

void JavaSide::install(JavaSide* side) {
    java = side;
}

int CJniMgr::purchase(int id) {
    // A reference, so buying a pack resets the shared pay mode for later purchases too.
    enPayMode& mode = CGlobal::getSingleton().m_nPayMode;
    if (isItemPack(id)) mode = kPayModePlain;
    if (id >= kItemFirstBuiltIn) {
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgPurchaseResult + id);
        return id;
    }
    CGlobal::m_bPayEnterBG = false;
    // Set before Java is called, since native::addCoinByFavorable clears it when the result
    // arrives.
    CGlobal::m_bIsPayState = true;
    // In pack list mode an id of 5 goes out as 1005; the caller still gets 5 back.
    if (java) java->addCoinMsg(mode == kPayModePackList ? id + kPackListMark : id);
    StatiHelper::isStatFunc(kStatMessage, kMsgAskActivity);
    return id;
}

void CJniMgr::cancelPay(int index) {
    if (java) java->cancelPay(index);
}

void CJniMgr::sendEvent(enJavaEvent event) {
    if (java) java->sendEventMsg(event);
}

bool CJniMgr::sendNetMsg(enNetMsg id, const std::string& body, int flag, std::any order, int diamonds) {
    // Tested before the request is noted, or it would stay out with nobody to answer it.
    if (!java) return false;
    // Noted first: the Java part may answer before it returns.
    if (!CNetManager::getSingleton().requestSent(id, std::move(order), diamonds)) return false;
    java->sendNetMsg(id, body, flag);
    return true;
}

void CJniMgr::modeEvent(int kind, const std::string& name, int value, double amount) {
    if (java) java->modeMsg(kind, name, value, amount);
}

std::string CJniMgr::getConfigParams(const std::string& key) {
    return java ? java->getConfigParams(key) : JavaSide::kNoConfigParam;
}

std::string CJniMgr::getBaseParams() {
    return java ? java->getBaseParams() : "";
}

std::string CJniMgr::getOnlineConfig(const std::string& key) {
    return java ? java->getOnlineConfig(key) : "";
}

int CJniMgr::getAndroidTime() {
    return java ? java->getSysTime() : JavaSide::kNoSysTime;
}

bool CJniMgr::isMusicEnabled() {
    return java && java->isMusicEnabled() == 1;
}

void CJniMgr::OpenShake(bool on) {
    if (java) java->isOpenShake(on);
}

// Any code other than the two tested, the empty one included, gives 1.
int CJniMgr::getProvidersId() {
    const std::string& code = CGlobal::m_sConfigParams[0];
    return code == "cu" ? 2 : code == "ct" ? 3 : 1;
}
