/*
 * Pays a level-up's reward, plays the board that announces it and then starts the lesson of the
 * new level. `expUpdate` takes the cannon's level-up flag, pays the base part at once and sets the
 * VIP part aside. The board's actions then call the callFunc methods in turn, which reveal the
 * title, the number and the stamp; the landing stamp pays the VIP part. `callFuncLevelup` closes
 * the board and, in the game, hands over to `teachNewLevel`.
 */
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kTaughtSkillUses = 2;
// Hidden when a board opens and brought in one by one: the title once the board has grown, the
// number 0.5 s after it, the stamp 0.7 s after it.
constexpr std::array kRevealedLater = {kHudTagLevelUpTitle, kHudTagLevelUpNumber, kHudTagVipStamp};

/// Pays a part of a level's reward, which leaves the file in the same save.
void pay(int coins, int diamonds, enConsumRecord kind, const std::array<int, 2>& tickets) {
    // Declared first so that it lasts to the end of the function: the tickets' release and both
    // payments fall inside it.
    const CDataMgr::SaveScope oneSave;
    for (const int ticket : tickets) CDataMgr::instance().m_heldGrants.release(ticket);

    // Made before the amounts change and sent after they have; keep the payments between the two.
    const ConsumRecord record;
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, coins);
    playerFort().setFortAddDiamond(diamonds);
    record.send(kind);
}

void showAmounts(Node* board, int coins, int diamonds) {
    board->child<Label>(kHudTagRewardCoins)->setText(std::to_string(coins));
    board->child<Label>(kHudTagRewardDiamonds)->setText(std::to_string(diamonds));
}

void hideDecorations(Node* board) {
    // Stopping counts as much as hiding. The title carries the timers that reveal the number and
    // the stamp, and those of a board cut short would otherwise go off during the next one.
    for (int tag : kRevealedLater) place(board->child(tag)).hidden()->stopAllActions();
}

}  // namespace

void CUIManager::initLevelUpBoard() {
    auto board = addBoard(m_pUILayer).at(window().center()).scale(0).z(30).tag(kHudTagLevelUpBoard).hidden();
    m_pLevelUpBoard = board;
    addSprite(board, "LevelTit_001.png").atFraction(0.5f, 0.92f).tag(kHudTagLevelUpTitle);
    addSprite(board, "LevelUpStar.png").atFraction(0.5f, 0.62f);
    addLabel(board, "", font::kMoneyNumberVip).atFraction(0.5f, 0.63f).z(1).tag(kHudTagLevelUpNumber);
    addSprite(board, "gold_03.png").atFraction(0.3f, 0.37f).fitWidth(90);
    addLabel(board, "", font::kYellowNumber).atFraction(0.3f, 0.17f).tag(kHudTagRewardCoins);
    addSprite(board, "dimond2.png").atFraction(0.7f, 0.37f).fitWidth(90);
    addLabel(board, "", font::kYellowNumber).atFraction(0.7f, 0.17f).tag(kHudTagRewardDiamonds);
    addSprite(board, "ico_VIPaddition.png").atFraction(0.85f, 0.6f).z(2).tag(kHudTagVipStamp);
    hideDecorations(board);
    // Drops a flag set before the board existed, so that the first `expUpdate` does not open the
    // board for it.
    playerFort().m_bLevelUp = false;
}

void CUIManager::expUpdate() {
    CFort& fort = playerFort();
    fillBar(m_pExpBar, g_ExpBar_X, g_ExpBar_Y, g_ExpBar_W, g_ExpBar_H, fort.getExpRate());
    // Reads and clears the flag in one step, so a level-up opens its board once, however often
    // this method runs.
    if (!std::exchange(fort.m_bLevelUp, false)) return;

    // Stays on until `callFuncLevelup`. If a second level-up cuts the first board short, the
    // second one's end clears it.
    CGlobal::getSingleton().m_bBossEffectOn = true;
    playSound(kSoundLevelUp);

    // A board that this one cuts short has not come to its stamp yet: its VIP part is paid now, or it would be lost.
    payVipReward();
    const stLevelUpReward& reward = fort.m_LevelUpReward;
    // Only noted here. The stamp pays it 1.15 s later: 0.3 for the board to grow, 0.7 of delay and
    // 0.15 for the stamp to land.
    m_VipCoinsDue = reward.vipCoins;
    m_VipDiamondsDue = reward.vipDiamonds;
    m_VipTicketsDue = reward.vipTickets;
    showAmounts(m_pLevelUpBoard, reward.coins.value(), reward.diamonds.value());
    pay(reward.coins.value(), reward.diamonds.value(), kRecordLevelUp, reward.baseTickets);

    const float r = ratio();
    hideDecorations(m_pLevelUpBoard);
    m_pLevelUpBoard->stopAllActions();
    // Undoes the end of the last showing, which left the board faded out and hidden.
    place(m_pLevelUpBoard).visible(true).opacity(255).at(window().center());
    m_pLevelUpBoard->run(sequence(scaleTo(0.3f, 0.9f * r), call([this] { callFuncLavelupAinTit(); }),
                                  pulse(0.7f * r, 0.9f * r, 0.2f), delay(1.5f), fadeOut(0.6f),
                                  call([this] { callFuncLevelup(); })));
}

void CUIManager::callFuncLavelupAinTit() {
    place(m_pLevelUpBoard->child(kHudTagLevelUpTitle))
        .visible(true)
        .run(together(sequence(delay(0.5f), call([this] { callFuncLavelupLevelTit(); })),
                      sequence(delay(0.7f), call([this] { callFuncShowVipStamp(); })), animate("LevelTit")));
}

void CUIManager::callFuncLavelupLevelTit() {
    auto number = place(m_pLevelUpBoard->child<Label>(kHudTagLevelUpNumber)).visible(true);
    number->setText(std::to_string(player().level + 1));
    if (edition.isTeVi()) number.run(sequence(delay(0.05f), scaleTo(0.15f, 1.9f), scaleTo(0.1f, 0.8f)));
}

void CUIManager::callFuncShowVipStamp() {
    // Without VIP the board keeps the base amounts it opened with.
    if (player().m_nVipLevel < 1) return;
    place(m_pLevelUpBoard->child(kHudTagVipStamp))
        .visible(true)
        .scale(5)
        .run(
            sequence(scaleTo(0.15f, 1), call([this] { callFuncLavelUpVipStamp(); }), repeat(pulse(1.2f, 1, 0.15f), 2)));
}

void CUIManager::callFuncLavelUpVipStamp() {
    const stLevelUpReward& reward = playerFort().m_LevelUpReward;
    // Shows the sum although the base part is already paid: with 1000 paid and 200 due it reads
    // 1200, and the call at the end adds just the 200. That call empties the due amounts, so it
    // must come after this line.
    showAmounts(m_pLevelUpBoard, reward.coins.value() + m_VipCoinsDue.value(),
                reward.diamonds.value() + m_VipDiamondsDue.value());
    for (int tag : {kHudTagRewardCoins, kHudTagRewardDiamonds}) {
        m_pLevelUpBoard->child(tag)->run(repeat(pulse(1.3f, 1, 0.15f), 2));
    }
    payVipReward();
}

void CUIManager::payVipReward() {
    // The due amounts are emptied before anything is paid. Both the stamp and the next level-up
    // call this method, and whichever comes second finds zeros and pays nothing.
    const int coins = std::exchange(m_VipCoinsDue, {}).value();
    const int diamonds = std::exchange(m_VipDiamondsDue, {}).value();
    const auto tickets = std::exchange(m_VipTicketsDue, {});
    if (coins != 0 || diamonds != 0) pay(coins, diamonds, kRecordLevelUpVip, tickets);
}

void CUIManager::callFuncLevelup() {
    place(m_pLevelUpBoard).scale(0).hidden();
    CGlobal::getSingleton().m_bBossEffectOn = false;
    hideDecorations(m_pLevelUpBoard);
    if (level().m_bInGame) teachNewLevel();
}

void CUIManager::teachNewLevel() {
    const auto teach = [this](enBlackLoadType step) {
        lobby().createBlackLoad(step);
        holdFire();
    };
    const auto teachSkill = [&](enSkillType skill, enBlackLoadType step) {
        // The uses are added before the lesson opens, so the skill is in stock while it is taught.
        addSkillNum(kSeatPlayer, skill, kTaughtSkillUses);
        teach(step);
    };

    // Levels are matched exactly: stored level 0 and those above 8 have no lesson.
    switch (player().level) {
        case kDoubleGunLevel:
            // A busy cannon gets no trial, and fire is not held either.
            if (playerFort().isBusy()) return;
            playerFort().callDoubleGunTrial();
            return holdFire();
        case kBarrageLevel:
            if (!isBarrageAllowed()) return;
            level().m_bBarrageOn = false;
            return teach(kTeachBarrage);
        case kBulletLevel: return teach(kTeachBullet);
        case kAimLevel: return teachSkill(kSkillAim, kTeachAim);
        case kFreezeLevel: return teachSkill(kSkillFreeze, kTeachFreeze);
        case kSpeedLevel: return teachSkill(kSkillSpeed, kTeachSpeed);
        case kSubmarineLevel: return teach(kTeachSubmarine);
        case kGoldEggLevel:
            if (!player().bisFirstGoldEgg && CGlobal::getSingleton().m_bOnline) teach(kTeachGoldEgg);
            return;
        default: return;
    }
}
