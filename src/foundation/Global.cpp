/*
 * Creates the shared CGlobal object on first use and reaches the scene through it. Screen lookups
 * start at the scene root held there and give null while no root is set, so callers test the
 * result. A successful login reported by Java takes that path to the login layer. The other
 * helpers work out call tickets and whether small sounds may play.
 */
#include "foundation/Global.h"

#include <memory>

#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "lobby/LoginLayer.h"
#include "play/FishType.h"
#include "play/GameScene.h"

using namespace engine;

namespace {

constexpr int kJavaLoginResult = 2;
constexpr int kJavaLoginOk = 0;
constexpr int kCouponsPerCall = 200;
constexpr int kCouponDropPercent = 20;

std::unique_ptr<CGlobal> s_pGlobalMgr;

void forNodeAndChildren(Node* node, void (Node::*change)()) {
    if (!node) return;
    (node->*change)();
    for (Node* child : node->children()) (child->*change)();
}

}  // namespace

CGlobal& CGlobal::getSingleton() {
    if (!s_pGlobalMgr) s_pGlobalMgr = std::make_unique<CGlobal>();
    return *s_pGlobalMgr;
}

void CGlobal::purgeRelease() {
    s_pGlobalMgr.reset();
}

std::string CGlobal::relativePath(std::string_view name) {
    return m_nCurLanguage == kEditionLanguage ? gameConfig().resourceDir + "/" + std::string(name) : std::string(name);
}

void CGlobal::initConfigParams() {
    const auto pieces = SmallTools::split(CJniMgr::getBaseParams(), ',');
    // A list that is too short leaves all three fields as they were; from a longer one the surplus
    // pieces are dropped.
    if (pieces.size() < m_sConfigParams.size()) return;
    std::copy_n(pieces.begin(), m_sConfigParams.size(), m_sConfigParams.begin());
}

Node* CGlobal::sceneRoot() {
    return getSingleton().m_pGameScene;
}

Node* CGlobal::rootChild(enSceneTag tag) {
    return sceneRoot() ? sceneRoot()->child(tag) : nullptr;
}

void CGlobal::pause(Node* node) {
    forNodeAndChildren(node, &Node::pause);
}

void CGlobal::resume(Node* node) {
    forNodeAndChildren(node, &Node::resume);
}

void CGlobal::onMsgFromJava(int what, int value) {
    if (what != kJavaLoginResult || value != kJavaLoginOk) return;
    if (auto* login = screen<CLoginLayer>(kTagLoginLayer)) login->enterToMenuUI();
}

int CGlobal::getCallNum(int amount) {
    // Whole division rounds down and the result is at least one: 399 gives 1, 400 gives 2, and 0
    // still gives 1.
    return std::max(amount / kCouponsPerCall, 1);
}

bool CGlobal::getIfDropCallCoupon(enFishType type) {
    // Nothing drops while offline, and the text "0" in m_strSwitchWM turns drops off too; with any
    // other text the roll and the kind of fish decide.
    if (!getSingleton().m_bOnline || CDataMgr::player().m_strSwitchWM == "0") return false;
    return SmallTools::RandomRange(1, 100) <= kCouponDropPercent && isCouponFish(type);
}

bool CGlobal::voicesFree() const {
    return m_bSkillVoiceFree && m_bZbVoiceFree && m_bGoldVoiceFree && m_bGameVoiceFree && m_bJiNengVoiceFree &&
           m_bEffectVoiceFree && !m_bBossEffectOn;
}

void CGlobal::freeVoices() {
    m_bSkillVoiceFree = m_bZbVoiceFree = m_bGoldVoiceFree = true;
    m_bGameVoiceFree = m_bJiNengVoiceFree = m_bEffectVoiceFree = true;
    m_bBossEffectOn = false;
}
