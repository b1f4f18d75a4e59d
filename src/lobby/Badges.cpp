// The marks on the activity buttons that tell the player that there is something to claim.

#include "activities/ContinuousDays.h"
#include "activities/MoneyTree.h"
#include "activities/RewardTiers.h"
#include "foundation/DataMgr.h"
#include "foundation/UIButton.h"
#include "lobby/ClassicalMode.h"
#include "play/SceneManager.h"

namespace {

bool runs(enActivityType type) {
    return CSceneManager::getSingletonPtr()->isActivityType(type);
}

/// Switching on shows the badge only for a reward, and never hides it.
void switchBadge(engine::Node* badge, bool on, const RewardTiers& tiers) {
    if (badge && (!on || tiers.anyClaimable())) badge->setVisible(on);
}

}  // namespace

void ClassicalMode::OpenShakeMark() {
    m_topUp.button->setVisible(runs(kActivityTopUp));
    m_moneyTree.button->setVisible(runs(kActivityMoneyTree));
    m_moneyTree.badge->setVisible(CDataMgr::player().nShakeNum.value() > 0);
}

void ClassicalMode::callFuncShake() {
    if (m_pMoneyTree) m_pMoneyTree->callFuncShake();
}

void ClassicalMode::actTUBtnState(bool on) {
    if (runs(kActivityTopUp)) switchBadge(m_topUp.badge, on, topUpTiers());
}

void ClassicalMode::actDBtnState(bool on) {
    if (runs(kActivityRebate)) switchBadge(m_rebate.badge, on, rebateTiers());
}

void ClassicalMode::actCTBtnState() {
    if (runs(kActivityContinuousTopUp) && m_continuous.badge)
        m_continuous.badge->setVisible(continuous::isTodayClaimable());
}
