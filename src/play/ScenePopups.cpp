// The popups that celebrate a special catch in front of the seat that made it.

#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/Ui.h"
#include "play/PlayHelpers.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr float kPopupDistance = 220;
constexpr float kPopSeconds = 0.2f;

// The popup methods add their own offset to this. The player's critical popup ends at 1.1 + 0.15 =
// 1.25, another seat's at 0.8 - 0.1 = 0.7.
float baseScale(enPlayerID seat) {
    return seat == kSeatPlayer ? 1.1f : 0.8f;
}

float fitted(float scale) {
    return scale * Convertor::m_fEqualRatio;
}

// Starts at scale 0, so nothing shows until popUp runs. The tag is what UiToInterface looks for
// when it clears the game layer.
Placed<Node> addPopup(Node* parent, enPlayerID seat) {
    return addNode(parent)
        .tag(CSceneManager::kRoomPopupTag)
        .at(inFrontOfSeat(seat, kPopupDistance))
        .rotation(seatAngle(seat))
        .scale(0);
}

// Fits the scale to the screen itself, so callers pass the plain value; a fitted one would be
// scaled twice. With a stay of 3 seconds the popup lasts 3.4 in all and then removes itself.
Action popUp(float scale, Action stay) {
    return sequence(scaleTo(kPopSeconds, fitted(scale)), std::move(stay), scaleTo(kPopSeconds, 0), removeSelf());
}

const char* fishIcon(int kind) {
    switch (kind) {
        case kFishLv08: return "fishIcon3.png";
        case kFishLv09: return "fishIcon4.png";
        case kFishLv10: return "fishIcon5.png";
        // Also serves kFishLv12, the fourth kind that playGameVoice treats as a high-value fish.
        default: return "fishIcon6.png";
    }
}

bool takeGoldVoice() {
    // Tests and closes the gate in one step. A caller that gets true has to speak with
    // callFuncGoldVoice, which opens it again; otherwise the gold voices stay silent.
    return std::exchange(CGlobal::getSingleton().m_bGoldVoiceFree, false);
}

}  // namespace

// The arguments change meaning with the kind. For the ring, amount is the coupons, type the star
// index and count the coins; for a high-value fish, count is the number after the "x". The
// critical popup ignores count, and only the ring uses flag.
void CSceneManager::playBonus(enBonusKind kind, int amount, enPlayerID seat, int type, int count, bool flag) {
    switch (kind) {
        case kBonusHighFish: return playHighFishBonus(amount, seat, type, count);
        case kBonusCritical: return playCriticalBonus(amount, seat, type);
        case kBonusRing: return playRingBonus(amount, seat, type, count, flag);
    }
}

void CSceneManager::FishFrag(int kind, enPlayerID seat) {
    if (!isLineFish(enFishType{kind})) return;
    const int star = kind == kFishLineLow ? 0 : kind == kFishLineMid ? 1 : 2;
    playBonus(kBonusRing, 0, seat, star, 0, false);
    // The message counts stars from 1, so star indexes 0 to 2 are sent as 1 to 3.
    if (seat == kSeatPlayer) CJniMgr::sendNetMsg(kMsgFragment, format("{\"A1\":%d,\"A2\":%d}", star + 1, 1));
}

/// With `isMoney`, `coupons` or else `coins`; without it, one fragment of the star index `star`.
void CSceneManager::playRingBonus(int coupons, enPlayerID seat, int star, int coins, bool isMoney) {
    // The request holds for one popup only: reading it clears it, so the next ring goes back to
    // the game layer.
    const bool onScene = std::exchange(m_bPopupOnScene, false);
    auto popup = onScene ? addPopup(CGlobal::sceneRoot(), seat).z(100) : addPopup(m_pGameLayer, seat).z(2);
    addSprite(popup, "CallMinRing.png").run(spin(3));
    addSprite(popup, "CallMaxRing.png").run(spin(3, -360));
    auto plate = addSprite(popup, "CallDiongBouns.png").at(0, 30).scale(0.9f);

    const char* numberFont = edition.isTeVi() ? font::kMoneyNumberVip : font::kF001;
    if (isMoney) {
        addSprite(popup, coupons != 0 ? "text_HuaFeiQuan.png" : "text_JinBi.png").at(0, 60);
        // Coupons win over coins: 5 coupons and 300 coins show 5, while 0 coupons and 300 coins
        // show 300.
        addNumber(plate, coupons != 0 ? coupons : coins, numberFont).atFraction(0.5f, 0.42f).fitWidth(plate->width());
    } else {
        addSprite(popup, "text_qtlj.png").at(0, 60);
        addSprite(popup, format("SubFrag%d.png", star)).at(-50, edition.isTeVi() ? -10 : -30);
        addLabel(plate, format("x%d", 1), numberFont).atFraction(0.6f, 0.42f);
    }

    if (seat == kSeatPlayer) {
        // The result is ignored on purpose of the call: the ring's sound plays even when the gate
        // is already closed, and closing it keeps the other gold voices quiet meanwhile.
        takeGoldVoice();
        speak(kSoundRingBonus, 2.5f, &CSceneManager::callFuncGoldVoice);
    }
    popup->run(popUp(baseScale(seat) - 0.3f, delay(onScene ? 2 : 3)));
}

void CSceneManager::playCriticalBonus(int amount, enPlayerID seat, int type) {
    auto popup = addPopup(m_pGameLayer, seat).z(1);
    auto burst = addSprite(popup, "CritUndelay1.png").scale(edition.isMo() ? 0.7f : 1);
    addSprite(burst, "CritUndelay.png").centered();
    addSprite(burst, "critTit.png").atFraction(0.5f, 0.6f).scale(1.2f);
    addNumber(burst, amount, font::kF001)
        .atFraction(0.5f, edition.isTeVi() ? 0.52f : 0.4f)
        .scale(edition.isTeVi() ? 1 : 1.2f);

    float scale = baseScale(seat) - 0.1f;
    if (seat == kSeatPlayer) {
        // If another gold voice holds the gate, the popup still appears, but without a sound.
        if (takeGoldVoice()) {
            speak(type == kFishBonus ? kSoundJackpot : kSoundWheelSpin, 1.5f, &CSceneManager::callFuncGoldVoice);
        }
        popup.at(inFrontOfSeat(seat, 250));
        scale = baseScale(seat) + 0.15f;
    }
    // The sideways bob has no end of its own; it stops when popUp removes the node.
    popup.run(forever(bob({fitted(30), 0}, 0.1f))).run(popUp(scale, delay(3)));
}

void CSceneManager::playHighFishBonus(int amount, enPlayerID seat, int type, int count) {
    auto popup = addPopup(m_pGameLayer, seat);
    addSprite(popup, "HighFishBack.png").run(spin(6));
    auto icon = addSprite(popup, fishIcon(type)).at(-10, 30);
    // Measured from the icon's left edge: an icon 100 wide puts the count and the scroll at x =
    // 65.
    const float middle = icon->width() / 2 + 15;
    addLabel(icon, format("x%d", count), font::kMoneyNumberVip).at(middle, 60);
    auto scroll = addSprite(icon, "HighFishScroll.png").at(middle, -20);
    addNumber(scroll, amount, edition.isTeVi() ? font::kMoneyNumber : font::kF001).atFraction(0.5f, 0.88f).scale(0.85f);

    if (seat == kSeatPlayer) {
        playBubble(icon);
        if (takeGoldVoice()) speak(kSoundHighFish, 3, &CSceneManager::callFuncGoldVoice);
    }
    const float scale = baseScale(seat);
    // The pulse takes its scales as they are, so they are fitted here, while popUp fits its own.
    // For the player it swings between 1.2 and 1.1 three times, before fitting, and then rests for
    // 2.5 seconds.
    popup->run(popUp(scale, sequence(repeat(pulse(fitted(scale + 0.1f), fitted(scale), 0.1f), 3), delay(2.5f))));
}

void CSceneManager::playBubble(Node* icon) {
    const bool onRight = SmallTools::RandomRange(1, 2) == 2;
    // The fractions lie outside the icon: at a width of 100 the bubble sits at x = 130 or x = -30,
    // and is mirrored on the right.
    auto bubble = addSprite(icon, "bubble_case01.png").atFraction(onRight ? 1.3f : -0.3f, 1).scale(0.8f).flipX(onRight);
    auto glow = addSprite(bubble, "bubble_eff.png").centered();
    addSprite(glow, format("bubble_text0%d.png", SmallTools::RandomRange(1, 8))).centered();
}
