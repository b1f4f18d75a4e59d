/*
 * Pays prizes to the player's own seat. Coins and diamonds also start a fountain, while grantPrize
 * picks the payment by item id.
 */
#include "activities/Prizes.h"

#include "foundation/AwardItem.h"
#include "foundation/DataMgr.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

namespace {

constexpr float kFountainSeconds = 2.5f;
constexpr double kPrizePrincipalShare = 0.3;

}  // namespace

void grantCoins(int coins, double principalShare) {
    // The principal is cut to whole coins: 1005 coins at a share of 0.3 give 301, not 301.5.
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, coins, money::truncate(coins * principalShare));
    CSceneManager::getSingletonPtr()->runMoneyEffect(kSeatPlayer, kFountainSeconds);
}

void grantDiamonds(int diamonds) {
    CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->setFortAddDiamond(diamonds);
    CSceneManager::getSingletonPtr()->runDiamondEffect(kSeatPlayer, kFountainSeconds);
}

bool grantPrize(int itemId, int amount) {
    switch (itemId) {
        case kAwardCoins: grantCoins(amount, kPrizePrincipalShare); return true;
        // The three skill ids must be consecutive and in the order of kAllSkills, since their
        // distance from the first is the index. One use is added whatever the amount.
        case kAwardSkillAim:
        case kAwardSkillFreeze:
        case kAwardSkillSpeed:
            CUIManager::getSingletonPtr()->addSkillNum(kSeatPlayer, kAllSkills[itemId - kAwardSkillAim], 1);
            return true;
        case kAwardDiamonds: grantDiamonds(amount); return true;
        // Not reported as won: the server books what it draws, and a report would have it credit them again.
        case kAwardCoupons: CDataMgr::player().m_nCoupon.offset(amount); return true;
        // The amount is in hundredths, like the balance: 150 adds 1.5.
        case kAwardPhoneMoney: money::increase(CDataMgr::player().nPhoneMoney, amount); return true;
        default: return false;
    }
}
