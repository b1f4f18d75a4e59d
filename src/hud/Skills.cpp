/*
 * Runs the timed skills aim, freeze and speed for the player and the simulated seats. clickSkill
 * serves the player and takes or buys an item first, while SkillOpen starts a skill for a given
 * seat without using one up; both meet in StartSkill. From there the timing splits: the player's
 * skill ends through an action on its button, the others' through SkillAsfTime, which counts their
 * seconds down. A freeze holds the whole screen, so both endings go through thawUnlessFrozen.
 */
#include "foundation/JniMgr.h"
#include "foundation/StatiHelper.h"
#include "hud/HudCommon.h"
#include "play/FishManager.h"

using namespace engine;
using namespace hud;

namespace {

struct Skill {
    enHudButton button;
    float seconds;
    const char* boughtEvent;
    const char* usedEvent;
};

// Indexed by enSkillType, as are the cooldown times and the voices, so the rows must keep its
// order.
constexpr std::array<Skill, kSkillCount> g_Skill = {{
    {kHudSkillAim, 12, "273", "item01"},
    {kHudSkillFreeze, 10, "271", "item02"},
    {kHudSkillSpeed, 12, "272", "item03"},
}};

/// Seconds that a button rests after its skill, during a contest run only.
constexpr std::array<float, kSkillCount> g_BtnCoolDownTime = {50, 50, 50};

CFishManager& fishes() {
    return *CFishManager::getSingletonPtr();
}

// Stopping the actions also drops the callback queued behind a running sweep, so an earlier run
// cannot end a later one too soon.
void resetShade(ProgressTimer* shade) {
    shade->stopAllActions();
    shade->setPercentage(0);
}

}  // namespace

void CUIManager::initSkillButtons() {
    for (enSkillType skill : kAllSkills) {
        auto button = createButton(m_pMainMenu, skillFrame(skill), g_Skill[skill].button);
        // The offset is counted from kSkillFreeze, which puts freeze in the middle and its
        // neighbours 120 to the left and right.
        button.anchor(0.5f, 1).at(windowPoint(0.5f, 1, {120 * (skill - kSkillFreeze), 0})).scale(0.75f * ratio());
        button->setNameScale(1.1f);
        button->setBtnNamePos(0, -5);
        m_pSkillBtn[skill] = button;

        const auto addShade = [&](const char* frame) {
            return add(button, ProgressTimer::create(picture(frame))).centered().z(4);
        };
        m_pSkillCoolDown[skill] = addShade("BtnShade.png");
        m_pSkillCoolDown[skill]->setReversed(true);
        m_pSkillDuration[skill] = addShade("BtnShade02.png");

        addLabel(button, "", font::kScore).at(38, -20).z(10).tag(kHudTagSkillCount);
        addLabel(button, format("D%d", kSkillPrice), font::kScore).at(38, -20).z(10).tag(kHudTagSkillPrice);
        refreshSkillLabels(skill);
    }
}

bool CUIManager::IsSkilling(enSkillType skill, enPlayerID seat) const {
    return CDataMgr::seat(seat).m_bSkilling[skill];
}

Vec2 CUIManager::getSkillPoint(int skill) const {
    return m_pSkillBtn[std::clamp(skill, 0, kSkillCount - 1)]->position();
}

// A negative n uses items up. The count changes even before the buttons exist, and the labels show
// the player's own count whichever seat is given.
void CUIManager::addSkillNum(enPlayerID seat, enSkillType skill, int n) {
    if (skill < 0 || skill >= kSkillCount) return;
    money::increase(CDataMgr::seat(seat).skillNum(skill), n);
    if (m_pSkillBtn[skill]) refreshSkillLabels(skill);
}

void CUIManager::refreshSkillLabels(enSkillType skill) {
    const int count = player().skillNum(skill);
    place(m_pSkillBtn[skill]->child<Label>(kHudTagSkillCount)).visible(count > 0)->setText(format("x%d", count));
    m_pSkillBtn[skill]->child(kHudTagSkillPrice)->setVisible(count <= 0);
}

void CUIManager::clickSkill(enSkillType skill) {
    if (CDataMgr::instance().m_bEduOn) {
        lobby().removeBlackLoad();
        CDataMgr::instance().m_bEduOn = false;
        if (skill == kSkillAim) {
            removeSkillHint();
            m_pSkillEduSprite =
                addSprite(m_pUILayer, "SkillEduAimTit.png").at(windowPoint(0.5f, 0, {0, 170})).scale(ratio()).z(kTopZ);
        }
        callFuncPopLb();
    }
    if (player().skillNum(skill) <= 0 && !buySkill(skill)) return;
    // The player's freeze flag is also set while an opponent's freeze holds the screen.
    // m_bFreezeByPlayer tells the player's own freeze apart; with the flag alone, an opponent's
    // freeze would block the click.
    if (skill == kSkillFreeze ? m_bFreezeByPlayer : IsSkilling(skill, kSeatPlayer)) return;

    // Gives touch fire back: a tutorial step leaves it off, and the skill just bought could not be used.
    player().m_bPlayTouch = true;
    addSkillNum(kSeatPlayer, skill, -1);
    SkillSealEff(kSeatPlayer, skill);
    StartSkill(skill, kSeatPlayer);
    CJniMgr::modeEvent(kStatKindSkillUsed, g_Skill[skill].usedEvent, 1, 0.2);
    callFuncPopLb();
}

bool CUIManager::buySkill(enSkillType skill) {
    if (CDataMgr::instance().getSpendableDiamonds() < kSkillPrice) {
        offerDiamonds(kSkillPrice);
        return false;
    }
    const ConsumRecord record;
    spendDiamonds(kSkillPrice);
    // Set rather than added to, as clickSkill gets here with no item left.
    player().skillNum(skill) = 1;
    refreshSkillLabels(skill);
    record.send(kRecordSkill);
    StatiHelper::isBuyPayFunc(kStatDiamondsSpent, kSkillPrice, g_Skill[skill].boughtEvent);
    return true;
}

void CUIManager::SkillOpen(enPlayerID seat, enSkillType skill) {
    if (IsSkilling(skill, seat)) return;
    SkillSealEff(seat, skill);
    StartSkill(skill, seat);
}

void CUIManager::StartSkill(enSkillType skill, enPlayerID seat) {
    stPlayerData& record = CDataMgr::seat(seat);
    const float seconds = g_Skill[skill].seconds;
    if (seat == kSeatPlayer) {
        resetShade(m_pSkillDuration[skill]);
        m_pSkillDuration[skill]->run(
            sequence(progressFromTo(seconds, 0, 100), call([this, skill] { SkillEndCallBack(skill); })));
    } else {
        record.m_fSkillTime[skill] = seconds;
    }
    record.m_bSkilling[skill] = true;

    if (skill == kSkillFreeze) {
        if (seat == kSeatPlayer) m_bFreezeByPlayer = true;
        // Set for a freeze from any seat: the player's flag stands for the frozen screen, and
        // thawUnlessFrozen clears it again.
        player().m_bSkilling[kSkillFreeze] = true;
        fishes().FreezeScreen(true);
    } else if (skill == kSkillAim) {
        record.m_bAimLock = true;
        fishes().collisionWithFinger({}, seat, true);
    }
}

void CUIManager::SkillEndCallBack(enSkillType skill) {
    resetShade(m_pSkillDuration[skill]);
    if (skill == kSkillFreeze) {
        // Cleared first, or thawUnlessFrozen would keep the screen frozen. The player's
        // m_bSkilling flag is left to that method, since an opponent's freeze may still be
        // running.
        m_bFreezeByPlayer = false;
        thawUnlessFrozen();
    } else {
        player().m_bSkilling[skill] = false;
    }
    if (skill == kSkillAim) {
        fishes().ClearAimFish(kSeatPlayer);
        removeSkillHint();
    }

    if (!CDataMgr::instance().m_bSkillCoolDown) return;
    m_pSkillBtn[skill]->setEnabled(false);
    m_pSkillCoolDown[skill]->run(sequence(progressFromTo(g_BtnCoolDownTime[skill], 99.99f, 0),
                                          call([this, skill] { SkillCoolDownCallBack(skill); })));
}

void CUIManager::SkillCoolDownCallBack(enSkillType skill) {
    m_pSkillBtn[skill]->setIsEnabled(true);
    resetShade(m_pSkillCoolDown[skill]);
}

void CUIManager::SkillAsfTime(float dt) {
    for (enPlayerID seat : kNpcSeats) {
        stPlayerData& record = CDataMgr::seat(seat);
        for (enSkillType skill : kAllSkills) {
            if (!record.m_bSkilling[skill]) continue;
            float& timeLeft = record.m_fSkillTime[skill];
            timeLeft = std::max(timeLeft - dt, 0.0f);
            if (timeLeft > 0) continue;

            // Must come before thawUnlessFrozen, which reads this flag. With 0.01 seconds left and
            // a tick of 0.016, the time is held at 0 and the skill ends in this pass.
            record.m_bSkilling[skill] = false;
            if (skill == kSkillFreeze) thawUnlessFrozen();
            if (skill == kSkillAim) fishes().ClearAimFish(seat);
        }
    }
}

// The last freeze to end thaws the screen. If the player freezes at second 0 and the left seat at
// second 6, the player's freeze ends at 10 but the screen holds until 16.
void CUIManager::thawUnlessFrozen() {
    if (m_bFreezeByPlayer || IsSkilling(kSkillFreeze, kSeatLeft) || IsSkilling(kSkillFreeze, kSeatRight)) return;
    player().m_bSkilling[kSkillFreeze] = false;
    fishes().FreezeScreen(false);
}

void CUIManager::SkillSealEff(enPlayerID seat, enSkillType skill) {
    // Reads the flag and clears it in one step, so the voice plays for one skill and then stays
    // silent until the flag is set again.
    if (std::exchange(CGlobal::getSingleton().m_bJiNengVoiceFree, false)) {
        playSound(kVoiceSkillAim + static_cast<int>(skill));
        m_pUILayer->run(sequence(delay(1), call([] { level().callFuncJiNengVoice(); })));
    }

    const float r = ratio();
    const std::array<Vec2, kSeatCount> places = {windowPoint(0.5f, 0, {0, 200}), windowPoint(0, 0.5f, {200, 0}),
                                                 windowPoint(1, 0.5f, {-200, 0})};
    constexpr std::array<float, kSeatCount> kFacing = {0, 90, -90};
    auto seal = addSprite(m_pUILayer, skillFrame(skill)).at(places[seat]).rotation(kFacing[seat]).scale(7 * r);
    seal.run(sequence(stamp(1.5f * r, 1.7f * r), fadeOut(1), removeSelf()));
}

// Clearing the pointer lets clickSkill and SkillEndCallBack both call this, in either order,
// without removing the hint twice.
void CUIManager::removeSkillHint() {
    if (m_pSkillEduSprite) m_pSkillEduSprite->removeFromParent();
    m_pSkillEduSprite = nullptr;
}
