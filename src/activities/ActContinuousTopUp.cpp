/*
 * Runs a dialog with a strip of day cards, the middle one lit and at full size, the others grey
 * and smaller. Opening builds the cards from the shared list of days, then hands the strip to the
 * pager, whose page decides which card is lit. A press on a card's button goes through claim(),
 * which remembers the day and asks the server. The answer comes back through setCardState(), which
 * takes the remembered day, grants it and redraws its card. Closing drops the cards but keeps the
 * remembered day.
 */
#include "activities/ActContinuousTopUp.h"

#include <algorithm>

#include "activities/ContinuousDays.h"
#include "dialogs/ShopLayer.h"
#include "foundation/Config.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/JniMgr.h"
#include "foundation/UIButton.h"
#include "lobby/ClassicalMode.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr float kCardPitch = 220;
constexpr Size kViewSize{3 * kCardPitch, 350};
constexpr float kSideCardScale = 0.8f;
constexpr Color kInactive = grey(120);

}  // namespace

ActContinuousTopUp* ActContinuousTopUp::create() {
    return engine::create<ActContinuousTopUp>();
}

void ActContinuousTopUp::createContinuousTopUp() {
    openPanel();
    m_nToday = CDataMgr::player().nActContinuousDay;
    auto board = addBoard();
    const Halves halves = addWideBoard(board);
    m_pCaseLeft = halves.left.z(1);
    addTexts();

    auto view = add(m_pCaseLeft, make<ClipNode>()).atFraction(0.25f, 0).z(100);
    view->setClipRect({{}, kViewSize});
    auto strip = addNode(view);
    createContents(strip);
    // The pager is given the number of cards, so createContents() has to run first.
    m_pager.attach(strip, std::ssize(m_vecCards), kCardPitch, m_nToday);
    // createContents() leaves each card small and grey, so the one that the pager rests on is lit
    // here. Without any day there is no card to index.
    if (!m_vecCards.empty()) place(m_vecCards[m_pager.page()].card).color(kWhite).scale(1);

    addPanelMenu(board).z(2);
    for (const bool next : {false, true}) {
        auto arrow = addButton(m_pMenu, "arrow.png", "", [this, next](Node*) { NextPageSpec(next); });
        // Both arrows share one picture; the negative x scale mirrors it for the next button.
        arrow.at(halves.size.point(next ? 0.87f : -0.87f, -0.2f)).scale(next ? -0.8f : 0.8f, 0.8f);
        arrow.tag(next ? kNextButton : kPreviousButton);
    }
    addButton(m_pMenu, "X.png", "", [this](Node*) { closeInputBox(); })
        .anchor(1, 1)
        .at(halves.size.point(1.05f, edition.isTeVi() ? 0.35f : 0.4f))
        .tag(kCloseButton);
}

void ActContinuousTopUp::addTexts() {
    Node* caseLeft = m_pCaseLeft;
    addSprite(caseLeft, "actContinuous_tit.png").atFraction(1, edition.isTeVi() ? 0.78f : 0.85f);

    const int paid = continuous::paidToday();
    const int required = continuous::dailyRequirement();
    auto plate = addSprite(caseLeft, "actContinuous_case.png").atFraction(1.5f, 0.6f);
    addText(plate, format(localText("ActContinuousTopUp_02"), paid, required), "Arial", 25)
        .centered()
        .color(paid < required ? kRed : kYellow);
    addText(caseLeft, twoLines(localText("ActContinuousTopUp_01")), "Arial", 25).atFraction(0.6f, 0.6f).color(kYellow);
}

void ActContinuousTopUp::createContents(Node* strip) {
    // Today's payment only tints the caption of the claim buttons. The button stays usable when
    // too little was paid, and refreshCard() decides whether it shows.
    const bool paidEnough = continuous::paidToday() >= money::multiply(continuous::kDailyYuan, gameConfig().rmbRate);
    m_vecCards.clear();
    for (int day = 0; day < std::ssize(CDataMgr::instance().m_vecContinuousDay); ++day) {
        // Day 0 stands in the middle of the view and day 2 stands 2 * 220 = 440 to its right, so
        // moving the strip by whole pitches brings another card to the middle.
        auto card = addSprite(strip, "actContinuous_borad.png").at(kViewSize.center() + Vec2(kCardPitch * day, 0));
        card.scale(kSideCardScale).color(kInactive);
        // A long caption is narrowed to stay on its card.
        const auto addCaption = [&](const std::string& text, float height) {
            addText(card, text, "Arial", 20)
                .atFraction(0.5f, height)
                .scale(1.3f)
                .fitWidth(0.9f * card->width())
                .color(kYellow);
        };
        // Without a date for the day, the card goes without this caption.
        if (const auto date = continuous::dateOfDay(CDataMgr::player().strActContinuousStart, day)) {
            addCaption(format(localText("ActContinuousTopUp_03"), date->month, date->day), 0.9f);
        }
        addCaption(localText(day % 2 == 0 ? "ActContinuousTopUp_05" : "ActContinuousTopUp_06"), 0.3f);

        // The button and both icons share one place on the card, which works because refreshCard()
        // shows just one of them.
        const auto atFoot = [&](auto node) { return node.anchor(0.5f, 1).at(card->point(0.5f, 0.15f)); };
        auto button = addButton(addMenu(card), "button2.png", "ui_btn_get.png", [this, day](Node*) { claim(day); });
        button.z(100).tag(kFirstClaimButton + day)->setBtnNameColor(paidEnough ? kWhite : kInactive);
        m_vecCards.push_back({card, atFoot(button), atFoot(addSprite(card, "ico_alreadGet.png")).color(kInactive),
                              atFoot(addSprite(card, "ico_dosNotGet.png")).color(kInactive)});
        // refreshCard() looks the card up by its day, so the card must be in m_vecCards before
        // this call.
        refreshCard(day);
    }
}

void ActContinuousTopUp::refreshCard(int day) {
    const stActContinuousTopUpType& entry = CDataMgr::instance().m_vecContinuousDay[day];
    const bool claimed = entry.claimed != 0;
    // Whether today is paid for is left to the server.
    const bool claimable = entry.paid >= continuous::kDailyYuan || day == m_nToday;

    const stSlideBlock& block = m_vecCards[day];
    // Exactly one of the three is visible. A claimed day shows claimedIcon whatever was paid;
    // today, unclaimed, shows the button even with paid at 0; another unclaimed day below
    // kDailyYuan shows notGotIcon.
    block.claimedIcon->setVisible(claimed);
    block.claimButton->setVisible(!claimed && claimable);
    block.notGotIcon->setVisible(!claimed && !claimable);
}

bool ActContinuousTopUp::touchBegan(const Touch& touch) {
    m_pager.touchBegan(touch.location);
    return ActivityPanel::touchBegan(touch);
}

void ActContinuousTopUp::touchEnded(const Touch& touch) {
    ActivityPanel::touchEnded(touch);
    // Once the panel is closed m_vecCards is empty, and a turn would index cards that are gone.
    if (const auto next = m_pager.touchEnded(touch.location); next && isOpen()) NextPageSpec(*next);
}

void ActContinuousTopUp::NextPageSpec(bool next) {
    // Read before turn() moves the pager on, or the card being left could not be found again.
    const int left = m_pager.page();
    if (!m_pager.turn(next)) return;
    const auto restyle = [this](int day, Color tint, float scale) {
        Node* card = m_vecCards[day].card;
        // On quick turns the card may still be scaling from the last one; that action would pull
        // against the new one.
        card->stopAllActions();
        place(card).color(tint).run(scaleTo(SwipePager::kTurnSeconds, scale));
    };
    restyle(left, kInactive, kSideCardScale);
    restyle(m_pager.page(), kWhite, 1);
}

void ActContinuousTopUp::claim(int day) {
    // The same day may be asked again, as when its answer was lost.
    if (m_claimedDay && day != *m_claimedDay) return;
    m_claimedDay = day;
    const int activity = CSceneManager::getSingletonPtr()->setActivityID(kActivityContinuousTopUp, false);
    // Days count from 0 here and from 1 in the message, so the first card sends "1".
    CJniMgr::sendNetMsg(kMsgContinuousClaim, format(R"({"A1":"%d", "A2":"%d"})", activity, day + 1), 1);
}

void ActContinuousTopUp::setCardState(bool success) {
    // Taking the day out frees the next claim, and a repeated answer finds none and grants
    // nothing.
    const auto day = std::exchange(m_claimedDay, std::nullopt);
    if (!success) {
        closeInputBox();
        CShopLayer::open(CShopLayer::kDiamondList);
    } else if (day && continuous::grantDay(*day)) {
        // The dialog may have closed while the answer was under way. The day is granted all the
        // same, but there is no card to redraw.
        if (*day < std::ssize(m_vecCards)) refreshCard(*day);
        ClassicalMode::getSingletonPtr()->actCTBtnState();
    }
}

void ActContinuousTopUp::endClaim() {
    m_claimedDay.reset();
}

void ActContinuousTopUp::closeInputBox() {
    if (!isOpen()) return;
    closePanel();
    m_vecCards.clear();
    ClassicalMode::getSingletonPtr()->actCTBtnState();
    ClassicalMode::getSingletonPtr()->setCovered(false);
}
