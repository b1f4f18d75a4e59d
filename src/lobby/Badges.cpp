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
    m_pTopUpButton->setVisible(runs(kActivityTopUp));
    m_pMoneyTreeButton->setVisible(runs(kActivityMoneyTree));
    m_pMoneyTreeBadge->setVisible(CDataMgr::player().nShakeNum.value() > 0);
}

void ClassicalMode::callFuncShake() {
    if (m_pMoneyTree) m_pMoneyTree->callFuncShake();
}

void ClassicalMode::actTUBtnState(bool on) {
    if (runs(kActivityTopUp)) switchBadge(m_pTopUpBadge, on, topUpTiers());
}

void ClassicalMode::actDBtnState(bool on) {
    if (runs(kActivityRebate)) switchBadge(m_pRebateBadge, on, rebateTiers());
}

void ClassicalMode::actCTBtnState() {
    if (runs(kActivityContinuousTopUp) && m_pContinuousBadge)
        m_pContinuousBadge->setVisible(continuous::isTodayClaimable());
}
