/*
 * Builds the submarine button with its effects and the shortcut bubble that offers an unlock or an
 * upgrade, and keeps both in step with the player's progress. SubWarBtnStarus judges whether the
 * submarine is charged and hands the answer to setSubBtnStatus, which refreshes the state through
 * setSubBtnIconStarus and then may let subUpShortcutChange fill or hide the bubble.
 * m_nSubShortState and m_bSubActiveUp carry the offer between these steps, so they have to be
 * current before the bubble is touched.
 */
#include "activities/SubmarineRules.h"
#include "activities/SubmarineUI.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

void CUIManager::initSubmarineButton() {
    m_pSubmarineMenu = addMenu(m_pUILayer).tag(kHudTagSubmarineMenu).hidden();
    auto button = createButton(m_pSubmarineMenu, "SubmairIcon.png", kHudSubmarine).scale(ratio());
    m_pSubBtn = button.at(windowPoint(1, 0, {-button->width() / 2, button->height() / 2}));

    m_pSubEnergy = addSprite(button, "SubEnergy_001.png").centered().z(4).run(forever(animate("SubEnergy")));
    // m_pSubEnergy is in this list too, so setSubBtnStatus shows and hides it with the rest.
    m_pSubWarEff = {
        m_pSubEnergy,
        addFinger(button).atFraction(0.5f, 1.2f).z(5),
        addSprite(button, "SubEnergy1_001.png").atFraction(0.5f, 0.9f).scale(2.5f).run(forever(animate("SubEnergy1"))),
        addSprite(button, "subFire.png").centered().z(5).run(forever(pulse(1.1f, 1, 1))),
    };
    for (Sprite* effect : m_pSubWarEff) effect->setVisible(false);
    subUpShortcutInit();
}

void CUIManager::subUpShortcutInit() {
    auto bubble = createButton(m_pSubmarineMenu, "SubmairIcon.png", kHudSubShortcut, "Sub_ShortchDia.png");
    m_pSubShortcut = bubble.anchor(1, 0).at(bubblePosition()).scale(ratio()).hidden();
    bubble->setBtnNameRotation(90);

    m_pSubShortText = addCaption(bubble, "", "Arial", 17).anchor(0, 0.5f).atFraction(0.35f, 0.74f);
    m_pSubShortFrag = addSprite(bubble, "SubFrag0.png").atFraction(0.41f, 0.38f).scale(0.47f);
    m_pSubShortFragNum = addCaption(bubble, "x1", "Arial", 17).anchor(0, 0.5f).atFraction(0.48f, 0.38f);
    m_pSubShortDiamond = addSprite(bubble, "dimond1.png").scale(0.3f);
    m_pSubShortDiamondNum = addCaption(bubble, "", "Arial", 12).anchor(0, 0.5f).scale(1.5f);
}

void CUIManager::setSubBtnIconStarus() {
    if (!m_pSubBtn) return;
    const bool locked = player().level < kSubmarineLevel;
    m_nSubShortState = locked ? kSubShowNone : submarine::shortcutState();
    m_bSubActiveUp = m_nSubShortState == kSubShowActive && submarine::canLevelUp(player().nSubmairType.value());

    const std::string_view face = locked ? "bullet_unlock.png" : "SubmairIcon.png";
    // The state above is refreshed on each call, but an unchanged face ends the call here, so the
    // pulse is not started over each time.
    if (m_pSubBtn->m_pNameSprite->imageName() == face) return;
    m_pSubBtn->setBtnNameFrame(face);
    m_pSubBtn->setNameScale(1);
    m_pSubBtn->playBtnEffect(locked ? CUIButton::kEffectPulse : CUIButton::kEffectStop, 0.8f, 1);
}

void CUIManager::setSubBtnStatus(bool idle, bool refreshShortcut) {
    m_bSubBtnIdle = idle;
    for (Sprite* effect : m_pSubWarEff) effect->setVisible(!idle);
    // The state first, so that the shortcut never offers a step that a change since the last refresh has made void.
    setSubBtnIconStarus();
    if (!idle && refreshShortcut) subUpShortcutChange();
}

void CUIManager::SubWarBtnStarus(bool refreshShortcut) {
    const bool charged = activeSubmarine() && player().nSubEnergyNum != 0 && !player().isSubMarineEnd;
    setSubBtnStatus(!charged, refreshShortcut);
}

// An active submarine is an offer just when it can level up; the other states, apart from
// kSubShowNone, are offers by themselves.
bool CUIManager::isSubShortcutOffered() const {
    return m_nSubShortState == kSubShowActive ? m_bSubActiveUp : m_nSubShortState != kSubShowNone;
}

// With keep, a valid offer stays as it is; a void one still goes to subUpShortcutChange, which
// hides the bubble.
void CUIManager::setShortShow(bool keep) {
    if (!keep || !isSubShortcutOffered()) subUpShortcutChange();
}

void CUIManager::subUpShortcutChange() {
    if (!isSubShortcutOffered()) return SubEnenyEndCall();
    // Held while the submarine panel is open: the card it shows is the player's choice, not to be switched under them.
    if (m_pSubmarineUI->m_bShow) return;

    subGoldFishCallback();
    const int card = m_pSubmarineUI->setSubShowPriority(static_cast<enSubShowPR>(m_nSubShortState));
    m_pSubmarineUI->m_nCurCard = card;
    const stSubmarineInfo& info = CDataMgr::instance().m_stSubmarineInfo[card];

    const bool large = card >= 3;
    const float scale = large ? 0.3f : 0.35f;
    m_pSubShortcut->setBtnNameFrame(info.strFrameName);
    m_pSubShortcut->setBtnNamePos(-90, large ? 12 : 15);
    m_pSubShortcut->setNameScale(scale);
    m_pSubShortcut->playBtnEffect(CUIButton::kEffectStop);
    m_pSubShortcut->playBtnEffect(CUIButton::kEffectPulse, scale, scale + 0.02f);

    const bool unlock = m_nSubShortState == kSubShowAffordable;
    const submarine::Step step = submarine::nextStep(card);
    const int diamonds = unlock ? submarine::unlockPrice(card) : step.diamonds;
    m_pSubShortText->setText(unlock ? format(localText("subShortLuck"), localText(format("SubmairName%d", card)))
                                    : format(localText("subShortUp"), info.nLevel, info.nLevel + 1));
    // Back to full scale first, so that the fit does not build on the one made for the previous
    // text.
    place(m_pSubShortText).scale(1).fitWidth(0.55f * m_pSubShortcut->width());
    place(m_pSubShortFrag).visible(!unlock).scale(0.5f)->setFrame(format("SubFrag%d.png", step.fragmentStar));
    m_pSubShortFragNum->setVisible(!unlock);
    // An unlock always shows its price; an upgrade that costs no diamonds hides the diamond and
    // its number.
    const bool priced = unlock || diamonds > 0;
    // An unlock shows no fragment, so the diamond takes the fragment's place at 0.41, with its
    // number at 0.47. For an upgrade they stand to the right of the fragment, at 0.64 and 0.70.
    const float x = unlock ? 0.41f : 0.64f;
    place(m_pSubShortDiamond).atFraction(x, 0.38f).visible(priced);
    place(m_pSubShortDiamondNum).atFraction(x + 0.06f, 0.38f).visible(priced)->setText(format("x%d", diamonds));

    showBubble(m_pSubShortcut, [this] { SubEnenyEndCall(); });
}

void CUIManager::SubEnenyEndCall() {
    place(m_pSubShortcut).hidden()->stopAllActions();
}

void CUIManager::subBtnEff() {
    // The second value is the scale the button was built with, so repeated pulses do not change
    // its size for good.
    m_pSubBtn->run(pulse(1.15f * ratio(), ratio(), 0.1f));
}

void CUIManager::FragFlyEff() {
    const float r = ratio();
    // The button pulses when the fragment arrives, after 0.8 seconds. removeSelf has to stay last:
    // a sprite removed earlier would take the rest of its sequence with it.
    addSprite(m_pUILayer, "SubFrag0.png")
        .at(m_pTowerBtn->position() + Vec2(-50, -100) * r)
        .scale(r)
        .run(sequence(together(easeSineInOut(moveTo(0.8f, m_pSubBtn->position())), scaleTo(0.8f, 0.4f * r)),
                      call([this] { subBtnEff(); }), removeSelf()));
}
