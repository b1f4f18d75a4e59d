/*
 * Shows a card as two sprites, a visible back and a hidden face, and animates both. setType builds
 * the prize on the face, so it belongs before openCard, which reveals it. A card that was not
 * picked is greyed and its back faded out by setNoSelect.
 */
#include "activities/CardSprite.h"

#include "dialogs/DialogUi.h"
#include "foundation/Convertor.h"

using namespace engine;

namespace {

constexpr int kCardZ = 100;
constexpr float kScale = 1.2f;
constexpr float kFlipSeconds = 0.2f;
constexpr Color kNotPicked = grey(90);

}  // namespace

CardSprite::CardSprite(Node* parent)
    : m_pFace(addSprite(parent, "Close_card.png").z(kCardZ).hidden()),
      m_pBack(addSprite(parent, "Open_card.png").z(kCardZ).scale(kScale * Convertor::m_fEqualRatio)) {}

void CardSprite::setType(const stRedPacketPrize& prize) {
    const auto addAmount = [this](const std::string& text, float height) {
        // As children of the face, amount and icon stay hidden and flip with it.
        addLabel(m_pFace, text, font::kMoneyNumber).scale(0.5f).atFraction(0.5f, height);
    };
    if (prize.isSkill()) {
        addSprite(m_pFace, kSkillIcons[prize.skill()]).atFraction(0.5f, 0.6f);
        addAmount("x1", 0.3f);
    } else {
        addSprite(m_pFace, prize.type == kRedPacketCoins ? "RP_MoneyTit_01.png" : "RP_MoneyTit_02.png")
            .atFraction(0.5f, 0.3f);
        addAmount(std::to_string(prize.amount.value()), 0.6f);
    }
}

void CardSprite::openCard() {
    const float scale = kScale * Convertor::m_fEqualRatio;
    const float half = kFlipSeconds / 2;
    // Back and face share the flip: the back narrows to nothing in 0.1 seconds at full height, and
    // the face, delayed as long, widens from nothing.
    m_pBack->run(sequence(scaleTo(half, 0, scale), vanish()));
    place(m_pFace).at(position()).scale(0, scale).run(sequence(delay(half), appear(), scaleTo(half, scale)));
}

void CardSprite::setNoSelect() {
    m_pFace->setColor(kNotPicked);
    for (const int tag : {1, 2}) {
        if (Node* child = m_pFace->child(tag)) child->setColor(kNotPicked);
    }
    place(m_pBack)
        .z(kCardZ - 1)
        .run(sequence(delay(0.7f), scaleTo(0.2f, 1.12f * Convertor::m_fEqualRatio), fadeOut(0.2f)));
}
