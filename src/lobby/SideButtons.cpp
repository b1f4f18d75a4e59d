// The activity buttons down the right side of the lobby and the pack buttons down its left.

#include <algorithm>

#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "lobby/ClassicalMode.h"
#include "lobby/Offers.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr float kPackColumnX = 0.1f;  // of the window's width
constexpr float kEdgeMargin = 4;

}  // namespace

float ClassicalMode::packColumnX(Node* button, float swollen) const {
    // On a window no wider than 3 : 2 the column stands over the left room card, its captions over the card's title
    // and its coupons: it comes no further in than the card's left edge, and no nearer the window's edge than lets a
    // swelling button stay whole.
    const float r = Convertor::m_fEqualRatio;
    // The room cards must exist before any pack button is placed, since the last card is measured
    // here.
    const float cardLeft = m_vLevelBtns[kRoomCount - 1].sprite->worldBounds().minX();
    const float column = std::min(kPackColumnX * Convertor::m_curSize.width, cardLeft);
    // With r = 1, a window 1000 wide, a card starting at 40 and a button 100 wide at swollen 1,
    // the column is min(100, 40) = 40, and the edge rule raises it to 50 + 4 = 54.
    return std::max(column, button->width() * swollen * r / 2 + kEdgeMargin * r);
}

// These scales leave out the fit ratio, so the pulse suits a sprite whose parent already carries
// it, as the activity buttons and the right half of the top bar do.
Action ClassicalMode::badgePulse() {
    return forever(pulse(1.45f, 1.25f, 1));
}

// Fans the slots out from the middle in steps of 17% of the window's height: index 0 gives 0, 1
// one step up, 2 one step down, 3 two up, 4 two down.
float ClassicalMode::getHeightSize(int index) {
    const int steps = index % 2 == 1 ? (index + 1) / 2 : -(index / 2);
    return static_cast<float>(static_cast<double>(Convertor::m_curSize.height) * 0.17 * steps);
}

void ClassicalMode::buildSideButtons() {
    auto menu = addMenu(m_pBottomRoot).z(5);
    buildActivityColumn(menu);
    buildPackButtons(menu);
    if (hasDailyPackButtons()) buildDailyPackButtons(menu);
}

void ClassicalMode::buildActivityColumn(Node* menu) {
    const auto addActivity = [&](const char* name, ButtonTag tag, enActivityType type) {
        const float height = getHeightSize(CDataMgr::instance().GetVecIndex(type));
        auto button = addLobbyButton(menu, name, tag).at(Convertor::m_curSize.point(0.95f, 0.5f) + Vec2(0, height));
        return button.scale(Convertor::m_fEqualRatio).hidden();
    };
    // A badge starts hidden with its pulse already running, so showing it later takes only a
    // change of visibility.
    const auto addBadge = [](Node* button) -> Node* {
        return addSprite(button, "ui_one.png").atFraction(0.8f, 0.8f).z(1).hidden().run(badgePulse());
    };
    m_pTopUpButton = addActivity("ui_topup.png", kTopUpButton, kActivityTopUp);
    m_pRebateButton = addActivity("ui_rebate.png", kRebateButton, kActivityRebate);
    m_pContinuousButton = addActivity("actContinuous_ico.png", kContinuousButton, kActivityContinuousTopUp);
    m_pMoneyTreeButton = addActivity("MoneyTree_Icon.png", kMoneyTreeButton, kActivityMoneyTree);
    m_pTopUpBadge = addBadge(m_pTopUpButton);
    m_pRebateBadge = addBadge(m_pRebateButton);
    m_pContinuousBadge = addBadge(m_pContinuousButton);
    m_pMoneyTreeBadge = addBadge(m_pMoneyTreeButton);

    // All four buttons were created hidden. These two follow the open flag in the activity table;
    // the top-up and money tree buttons stay hidden when this function ends.
    const CSceneManager* level = CSceneManager::getSingletonPtr();
    m_pRebateButton->setVisible(level->isActivityType(kActivityRebate));
    m_pContinuousButton->setVisible(level->isActivityType(kActivityContinuousTopUp));
}

void ClassicalMode::buildPackButtons(Node* menu) {
    const float r = Convertor::m_fEqualRatio;
    const auto addPack = [&](const char* name, ButtonTag tag, float height) {
        auto button = addLobbyButton(menu, name, tag);
        // The swell factor is 1 because the pulse below peaks at r, the button's full fitted
        // width.
        return button.at(packColumnX(button, 1), height * Convertor::m_curSize.height)
            .scale(0.8f * r)
            .run(forever(pulse(0.8f * r, r, 1)));
    };
    if (isFirstPackOnSale()) {
        // Where the two daily packs stand, the middle one would cover this button at its own height.
        m_pScPackButton = addPack("ScPackBtn.png", kFirstPackButton, hasDailyPackButtons() ? 0.25f : 0.7f);
        // The ring hangs on the root and not on the button, so it turns without swelling along.
        // Its place is copied once: code that moves the button must move the ring too.
        m_pScPackRing = addSprite(m_pBottomRoot, "CallMinRing.png")
                            .at(m_pScPackButton->position())
                            .scale(0.4f * r)
                            .z(-1)
                            .run(spin(3, -360));
    }
    if (sellsMonthCard()) m_pMonthCardButton = addPack("monthCardPackIcon.png", kMonthCardButton, 0.5f);
}

void ClassicalMode::buildDailyPackButtons(Node* menu) {
    const float r = Convertor::m_fEqualRatio;
    const auto addPack = [&](const char* name, ButtonTag tag, float height) {
        auto button = addLobbyButton(menu, name, tag);
        // The pulse peaks at 0.4 r here, so the edge needs less room: a button 300 wide at r = 1
        // asks for 60 + 4 = 64.
        return button.at(packColumnX(button, 0.4f), height * Convertor::m_curSize.height)
            .scale(0.35f * r)
            .run(forever(pulse(0.35f * r, 0.4f * r, 1)));
    };
    const auto addCountdown = [&](Node* button, float height) {
        // The label takes its x from the button, as packColumnX() may have shifted it, but hangs
        // on the root and so keeps a steady size.
        return addLabel(m_pBottomRoot, "00:00:00", font::kBlueTime)
            .at(button->x(), height * Convertor::m_curSize.height)
            .scale(0.8f * r);
    };
    m_pBwButton = addPack("BwPackTit.png", kBwPackButton, 0.45f);
    m_pWzButton = addPack("WzPackTit.png", kWzPackButton, 0.65f);
    m_pBwTimeLabel = addCountdown(m_pBwButton, 0.38f);
    m_pWzTimeLabel = addCountdown(m_pWzButton, 0.58f);
    setZblibShow();
}
